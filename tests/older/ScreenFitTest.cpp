// Windows of the older programs open wholly on their screen: a place kept while it is on the screen,
// pulled onto it where it is not, a size the screen cannot hold made smaller.
#include "programs/older/ScreenFit.h"

#include "support/ActiveWindow.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ScreenFitTest, AWindowOpensWhollyOnItsScreenAndKeepsAPlaceThatIsOnIt)
{
    Older::ScreenFit::KeepWindowsOnScreen();
    const QRect area = QWidget().screen()->availableGeometry();
    const struct {
        const char* name;
        QRect asked;
        bool placeKept;
    } cases[] = {
        { "a place on the screen", QRect(area.topLeft() + QPoint(40, 30), QSize(200, 150)), true },
        { "past the right and bottom edges", QRect(area.center(), area.size() / 2 + QSize(40, 40)), false },
        { "left of and above the screen", QRect(area.topLeft() - QPoint(300, 200), QSize(200, 150)), false },
        { "larger than the screen", QRect(area.topLeft(), area.size() + QSize(200, 100)), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(c.asked);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ZelkTest::kEffectWaitMs));
        EXPECT_TRUE(area.contains(window.frameGeometry()));
        if (c.placeKept) {
            EXPECT_EQ(window.geometry(), c.asked);
        } else {
            EXPECT_EQ(window.width(), std::min(c.asked.width(), area.width() - Older::ScreenFit::Frame(&window).width()));
        }
    }
}

} // namespace
