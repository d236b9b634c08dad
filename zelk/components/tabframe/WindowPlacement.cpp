/*
 * Works out where a top-level window goes and moves it there. The placing methods compute a wished
 * top left corner from an anchor widget and hand it to At, which pulls it back inside the anchor's
 * screen. Sizes come from Frame, which also copes with a window not shown yet.
 */
#include "zelk/components/tabframe/WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QVariant>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Zelk::Components {

QRect WindowPlacement::Frame(const QWidget* window)
{
    // A window shown before keeps the size of its title bar and borders.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    // A hidden window may not have been laid out yet, so its size is raised to its hint and
    // minimum: 100 x 30 with a hint of 240 x 80 counts as 240 x 80.
    const QSize size = window->isVisible() ? window->size()
                                           : window->size().expandedTo(window->sizeHint()).expandedTo(window->minimumSize());
    return QRect(window->pos(), size + frame);
}

QRect WindowPlacement::ScreenArea(const QWidget* anchor)
{
    // Without an anchor the primary screen serves; with no screen at all the area is empty and At
    // does not clamp.
    QScreen* screen = anchor && anchor->window() ? anchor->window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void WindowPlacement::At(QWidget* window, const QPoint& topLeft, const QWidget* anchor)
{
    if (!window)
        return;
    const QRect area = ScreenArea(anchor);
    const QSize size = Frame(window).size();
    QPoint place = topLeft;
    // QRect::right() is left + width - 1, hence the + 1. In an area from x 0 to 1919, a window 400
    // wide wished at 1700 goes to 1520.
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
    const QRect over(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const QSize size = Frame(window).size();
    At(window,
        QPoint(over.left() + (over.width() - size.width()) / 2,
            over.top() + std::max(0, (over.height() - size.height()) / 2)),
        anchor);
}

void WindowPlacement::OnFirstShow(QWidget* window, const QWidget* mainWindow)
{
    static const char* const kPlaced = "zelkWindowPlaced";
    if (!window || !mainWindow || window->property(kPlaced).toBool())
        return;
    // The mark is a property of the window itself, so it lasts exactly as long as the window does.
    window->setProperty(kPlaced, true);
    const auto* frame = qobject_cast<const QMainWindow*>(mainWindow);
    const QWidget* views = frame && frame->centralWidget() ? frame->centralWidget() : mainWindow;
    constexpr int kInset = 25;
    At(window, views->mapToGlobal(QPoint(kInset, kInset)), mainWindow);
}

void WindowPlacement::InBottomCornerAwayFrom(QWidget* window, const QWidget* anchor, const QPoint& spot)
{
    if (!window || !anchor)
        return;
    constexpr int kMargin = 10;
    const QSize size = Frame(window).size();
    // With an anchor 1000 wide and a window 300 wide, a spot at x 200 gives x 690 and one at 700
    // gives x 10.
    const bool spotOnTheLeft = spot.x() < anchor->width() / 2;
    const int x = spotOnTheLeft ? anchor->width() - size.width() - kMargin : kMargin;
    const int y = anchor->height() - size.height() - kMargin;
    At(window, anchor->mapToGlobal(QPoint(x, y)), anchor);
}

} // namespace Zelk::Components
