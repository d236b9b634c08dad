#include "programs/older/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Older {

namespace {

// Before the window manager has framed the window its frame is not known: a title bar's room.
const QSize kUnframed(8, 36);

const QScreen* ScreenOf(const QWidget* window)
{
    if (const QScreen* screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

} // namespace

void ScreenFit::Resize(QWidget* window, const QSize& wanted)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize frame = Frame(window);
    const QSize room = area.size() - frame;
    const QSize size(std::min(wanted.width(), room.width()), std::min(wanted.height(), room.height()));
    window->resize(size.expandedTo(window->minimumSize().boundedTo(room)));
    const QPoint at = window->pos();
    const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width() - frame.width()));
    const int y = std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height() - frame.height()));
    if (QPoint(x, y) != at)
        window->move(x, y);
}

QSize ScreenFit::Frame(const QWidget* window)
{
    const QSize framed = window->frameGeometry().size() - window->geometry().size();
    return window->isVisible() && !framed.isEmpty() ? framed : kUnframed;
}

void ScreenFit::Keep(QWidget* window)
{
    Resize(window, window->size());
}

} // namespace Older
