#pragma once

class QPoint;
class QRect;
class QWidget;

namespace Zelk::Components {

// Where the program puts a top-level window it opens itself: over or beside the widget it belongs
// to, always whole on that widget's screen, so a new window never lands on the screen's corner
// over the menu bar.
class WindowPlacement {
public:
    // Centred across the anchor; its top not above the anchor's top while the screen has room.
    static void Over(QWidget* window, const QWidget* anchor);
    // Inside the anchor at its bottom, in the corner away from a spot of the anchor's (its own
    // pixels): the views write their text lines at the top, and the spot stays in sight.
    static void InBottomCornerAwayFrom(QWidget* window, const QWidget* anchor, const QPoint& spot);
    // The first time a small tool window comes up: near the top left corner of the main window's
    // views, whole on the screen; later showings keep where the user left it.
    static void OnFirstShow(QWidget* window, const QWidget* mainWindow);
    // The window's top left corner at a point of the screen, pulled back inside the screen.
    static void At(QWidget* window, const QPoint& topLeft, const QWidget* anchor);
    // The window's frame as it will stand: its size before it is first shown.
    static QRect Frame(const QWidget* window);
    // The part of the anchor's screen windows may take.
    static QRect ScreenArea(const QWidget* anchor);
};

} // namespace Zelk::Components
