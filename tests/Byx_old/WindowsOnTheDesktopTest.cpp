// The main window on a case, on the desktop of the run (its size and language chosen by the desktop
// tests): it fits the screen's free area and shows its texts whole, and no window opens past an edge
// of the screen.
#include "CaseFixture.h"

#include "programs/Byx_old/case/Startup.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/windows/HintWindow.h"
#include "programs/Byx_old/windows/MainWindow.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/WholeWindow.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

#include <cstdlib>

using namespace ByxOld;

namespace {

class ByxOldWindowsOnTheDesktop : public CaseFixture {};

} // namespace

TEST_F(ByxOldWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    ZelkTest::WindowsOnScreenWatch onScreen;
    ZelkTest::TempDir config;
    const bool italian = StoreDesktopLanguage(config);
    FakeUserDialogs dialogs;
    Startup startup;
    ASSERT_TRUE(startup.Run(m_handOver));
    EXPECT_EQ(TextTable::Offset(), italian ? 0 : 10000);
    MainWindow* window = startup.Window();
    ASSERT_TRUE(ZelkTest::ShowActive(window));
    ZelkTest::ExpectWholeWithOthers(window);

    // Each stage's hints under its name, the whole name in the title bar beside its buttons.
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    HintWindow hints(window);
    for (int title : { 76, 77, 78, 80, 82, 120 }) {
        const QString name = TextTable::Text(title);
        SCOPED_TRACE(name.toStdString());
        hints.Open_(0, 1, name, true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&hints, ZelkTest::kEffectWaitMs));
        EXPECT_GE(hints.width(), titleFont.horizontalAdvance(name) + 3 * titleFont.height()) << "the name is cut";
        ZelkTest::ExpectWhole(&hints);
        // Room left above the task bar's 30 pixels for a window manager's title bar and edges.
        const QRect area = hints.screen()->geometry();
        EXPECT_LE(hints.frameGeometry().bottom() + 36 + 30, area.bottom() + 1) << "no room for the frame";
    }
    hints.hide();
    dialogs.nextYes = true;
    window->close();
    TextTable::SetOffset(0);
}
