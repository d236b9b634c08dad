#pragma once

#include <QObject>

class QWidget;

namespace Zelk::Components {

// The hover rule of the small floating windows: half transparent at rest, nearly opaque while the
// pointer is over the window. Installed as an event filter owned by the window.
class FloatingOpacity : public QObject {
public:
    static constexpr double kRestingOpacity = 0.5;
    static constexpr double kHoverOpacity = 0.9;

    // Only the hover rule; the window keeps its flags and its present opacity.
    static void Install(QWidget* window);
    // A top-level window that stays above the others, at rest opacity, with the hover rule.
    static void MakeFloating(QWidget* window);
    // The main window's keyboard shortcuts work while the floating window has the focus too: its
    // actions with a shortcut are added to the window (each once; the window owns none of them).
    static void ShareShortcuts(QWidget* window, const QWidget* mainWindow);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FloatingOpacity(QWidget* window);
};

} // namespace Zelk::Components
