#pragma once

class QRect;
class QScrollBar;
class QWidget;

namespace Byx {

// The scrolling of the older drawing controls: a viewport with a surface inside it, a vertical bar at
// the viewport's right edge and a horizontal one under it. A surface larger than the viewport starts
// centred, with bars as long as the viewport that move it; a smaller one leaves its bar disabled.
class ScrollSurfaceLayout {
public:
    // Places the viewport in area (less the bars), the bars beside it, the surface at (0, 0), and sets
    // the bars' ranges; each bar's value starts at half its maximum.
    static void Apply(const QRect& area, QWidget* viewport, QWidget* surface, QScrollBar* vertical,
        QScrollBar* horizontal);
    // A control's tool strip across its top, stripHeight high, and the scrolling area under it.
    static void ApplyBelowStrip(QWidget* control, QWidget* strip, int stripHeight, QWidget* viewport,
        QWidget* surface, QScrollBar* vertical, QScrollBar* horizontal);
    // The surface at minus the bars' values, as a moved bar places it.
    static void Follow(QWidget* surface, const QScrollBar* vertical, const QScrollBar* horizontal);
    // Connects both bars so that moving one places the surface.
    static void Connect(QWidget* surface, QScrollBar* vertical, QScrollBar* horizontal);
};

} // namespace Byx
