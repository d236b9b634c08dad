/*
 * Pulls windows into the free area of their screen. An event filter on the application watches for
 * show events and passes the window to Keep, which calls Resize with the size it has; Resize can
 * also be called directly with another size. The size is cut down first and the position worked
 * out from the result, so a window too large for the screen ends at the area's top left corner.
 */
#include "programs/older/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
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

// Fits each window as it opens, before the window system maps it.
class OpeningWindows : public QObject {
public:
    using QObject::QObject;

protected:
    // Returns false on each path, so the widget still gets its event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous show is a window given back from the task bar, where it was.
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        switch (window->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::Desktop:
            return false;
        default:
            break;
        }
        if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            ScreenFit::Keep(window);
        return false;
    }
};

} // namespace

void ScreenFit::KeepWindowsOnScreen()
{
    // The filter is the application's child, and the QPointer turns null when it is deleted. A
    // second call adds no second filter, and a call before the application exists does nothing.
    static QPointer<OpeningWindows> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (application && !installed) {
        installed = new OpeningWindows(application);
        application->installEventFilter(installed);
    }
}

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
    // QRect's right() is the last column inside, hence the + 1. With an area from 0 of width 1920,
    // a window of 800 and a frame of 8, the largest x is 1112, so 1500 becomes 1112. The std::max
    // keeps the upper bound from falling below the lower, which std::clamp requires.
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
