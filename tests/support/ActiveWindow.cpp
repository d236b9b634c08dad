#include "support/ActiveWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace ZelkTest {

namespace {

std::string Describe(const QWidget* window)
{
    std::string text = window->metaObject()->className();
    if (!window->windowTitle().isEmpty())
        text += " \"" + window->windowTitle().toStdString() + "\"";
    return text;
}

std::string Holder()
{
    if (QWidget* active = QApplication::activeWindow())
        return "the active window is " + Describe(active);
    if (QWindow* focus = QGuiApplication::focusWindow())
        return "the focus is on the native window " + focus->objectName().toStdString();
    return "no window of the program is active";
}

bool IsActive(QWidget* window)
{
    return QApplication::activeWindow() == window && window->windowHandle() && window->windowHandle()->isActive();
}

} // namespace

::testing::AssertionResult ShowActive(QWidget* widget, int timeoutMs)
{
    if (!widget)
        return ::testing::AssertionFailure() << "no window to activate";
    QWidget* window = widget->window();
    if (!window->isVisible())
        window->show();
    if (!QTest::qWaitForWindowExposed(window, timeoutMs))
        return ::testing::AssertionFailure() << Describe(window) << " was not exposed within " << timeoutMs << " ms";
    if (IsActive(window))
        return ::testing::AssertionSuccess();
    // A request made while the server still maps the window can be dropped (xcb reports BadMatch
    // for SetInputFocus then); it is asked again until the window has the focus.
    QElapsedTimer timer;
    timer.start();
    qint64 asked = -1000;
    while (!IsActive(window)) {
        if (timer.elapsed() >= timeoutMs)
            return ::testing::AssertionFailure()
                << Describe(window) << " did not become active within " << timeoutMs << " ms; " << Holder();
        if (timer.elapsed() - asked >= 500) {
            // A window hidden and shown again can keep the platform's focus while the application
            // dropped it as the window went: the platform then reports no change, and the widgets
            // learn it from here, as from the activation Qt would have passed on.
            QWindow* handle = window->windowHandle();
            if (handle && handle->isActive() && QApplication::activeWindow() != window)
                QApplication::setActiveWindow(window);
            else
                window->activateWindow();
            asked = timer.elapsed();
        }
        QTest::qWait(10);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ClickKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const ::testing::AssertionResult active = ShowActive(widget);
    if (!active)
        return active;
    QTest::keyClick(widget->window()->windowHandle(), key, modifiers);
    return ::testing::AssertionSuccess();
}

} // namespace ZelkTest
