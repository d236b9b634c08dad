// The launcher on the desktop of the run (its size and language chosen by the desktop tests): each
// page its column opens, and the archive page's configurations window, fit the screen's free area and
// show their texts whole, and so does the help F1 opens; no window opens past an edge of the screen.
#include "LauncherFixture.h"

#include "programs/older/LanguageTable.h"
#include "programs/older/ScreenFit.h"
#include "programs/suite/ConfigurationsWindow.h"

#include "support/ActiveWindow.h"
#include "support/WholeWindow.h"

#include <cstdlib>

namespace {

class LauncherWindowsOnTheDesktop : public LauncherFixture {};

} // namespace

TEST_F(LauncherWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    ZelkTest::WindowsOnScreenWatch onScreen;
    Older::ScreenFit::KeepWindowsOnScreen(); // as the program does as it starts
    m_context.language = Older::LanguageTable::StartCode(QString());
    Older::LanguageTable::SetCode(m_context.language);
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    {
        SCOPED_TRACE("the guide");
        ZelkTest::ExpectWhole(&window);
    }
    ZelkTest::ExpectHelpWhole(&window);
    for (int page : { Suite::LauncherWindow::ArchivePage, Suite::LauncherWindow::OptionsPage, Suite::LauncherWindow::ConversionPage }) {
        SCOPED_TRACE(page);
        Older::IconToolButton* button = ColumnButton(window, page);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        ClickColumn(window, page);
        ZelkTest::WaitForEffect([&] { return window.CurrentPage() == page; });
        ASSERT_EQ(window.CurrentPage(), page);
        ZelkTest::ExpectWhole(&window);
    }

    // The archive page's configurations window, as its button opens it.
    ClickColumn(window, Suite::LauncherWindow::ArchivePage);
    EXPECT_TRUE(WhileModal<Suite::ConfigurationsWindow>([&] { EXPECT_TRUE(Press(window, "cmdAction2")); },
        [&](Suite::ConfigurationsWindow& configurations) {
            SCOPED_TRACE("configurations");
            if (QTest::qWaitForWindowExposed(&configurations, ZelkTest::kEffectWaitMs))
                ZelkTest::ExpectWhole(&configurations);
            else
                ADD_FAILURE() << "the configurations window is not shown";
            configurations.reject();
        }));
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
