/*
 * Places windows by their outer size and keeps them within the available area of the anchor's
 * screen; Over works out a centred position and leaves the clamping to At.
 */
#include "zelk/components/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Zelk::Components {

QRect WindowPlacement::Frame(const QWidget* window)
{
    if (window->isVisible())
        return window->frameGeometry();
    // A hidden window may not have been laid out yet, so the largest of its current, hinted and
    // minimum size is used.
    return QRect(window->pos(), window->size().expandedTo(window->sizeHint()).expandedTo(window->minimumSize()));
}

QRect WindowPlacement::ScreenArea(const QWidget* anchor)
{
    QScreen* screen = anchor && anchor->window() ? anchor->window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void WindowPlacement::At(QWidget* window, const QPoint& topLeft, const QWidget* anchor)
{
    if (!window)
        return;
    // On an area 1920 wide starting at 0, a window 400 wide gets a left edge of at most 1520. The
    // 1 is added because QRect::right() is the last column inside.
    const QRect area = ScreenArea(anchor);
    const QSize size = Frame(window).size();
    QPoint place = topLeft;
    if (!area.isEmpty()) {
        // The right and bottom edges first, so a window larger than the screen keeps its title bar.
        place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - size.width())));
        place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - size.height())));
    }
    window->move(place);
}

void WindowPlacement::Over(QWidget* window, const QWidget* anchor)
{
    if (!window || !anchor)
        return;
    // A window taller than the anchor starts at the anchor's top edge instead of above it.
    const QRect over(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QSize size = Frame(window).size();
    At(window,
        QPoint(over.left() + (over.width() - size.width()) / 2,
            over.top() + std::max(0, (over.height() - size.height()) / 2)),
        anchor);
}

} // namespace Zelk::Components
