#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <Qt>

#include <memory>

class QWidget;
class QWindow;

namespace ZelkTest {

// How long a test waits for the effect of its input before it checks it: long enough for a loaded
// machine, and a passing wait ends as soon as the effect is there.
constexpr int kEffectWaitMs = 20000;

// Runs the event loop until the condition holds or the time is up; the checks that follow say what
// is missing.
template <typename Condition>
void WaitForEffect(Condition condition, int timeoutMs = kEffectWaitMs)
{
    (void)QTest::qWaitFor(condition, timeoutMs);
}

// Input sent through the window system (key and mouse clicks on a window, shortcuts) reaches only
// the exposed, active window. Shows the widget's top-level window when it is hidden, waits until
// it is exposed, asks for the focus and waits until it is the active window. Under xcb without a
// window manager nothing gives a new window the focus; on the offscreen platform it comes with the
// next turn of the event loop; on a loaded machine either can take seconds. The failure names the
// window and the step it never reached.
::testing::AssertionResult ShowActive(QWidget* widget, int timeoutMs = kEffectWaitMs);
template <typename Window>
::testing::AssertionResult ShowActive(const std::unique_ptr<Window>& window, int timeoutMs = kEffectWaitMs)
{
    return ShowActive(window.get(), timeoutMs);
}

// Sends a key click to the widget's top-level window, as a key press arrives from the window
// system, once that window is exposed and active.
::testing::AssertionResult ClickKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace ZelkTest
