// A case taken through the stages on the desktop of the run (its size and language chosen by the
// desktop tests, the language stored as the suite's installer does): the main window at each stage,
// the stage dialog, the Bolton, class and superimposed windows and the print settings fit the screen's
// free area and show their texts whole as the user reaches them; no window opens past an edge of the
// screen.
#include "StageFixture.h"

#include "programs/Byx_old/windows/SuperimposedWindow.h"

#include "support/TempDir.h"
#include "support/WholeWindow.h"

#include <cstdlib>
#include <memory>

using namespace ByxOld;

namespace {

class ByxOldStageWindowsOnTheDesktop : public ByxOldTest::ByxOldTeethFixture {
protected:
    void SetUp() override
    {
        if (!std::getenv("ZELK_DESKTOP_RUN"))
            GTEST_SKIP() << "run by the desktop tests only";
        m_italian = StoreDesktopLanguage(m_config);
        m_onScreen = std::make_unique<ZelkTest::WindowsOnScreenWatch>();
        ByxOldTeethFixture::SetUp();
    }
    void TearDown() override
    {
        ByxOldTeethFixture::TearDown();
        m_onScreen.reset();
        TextTable::SetOffset(0);
    }

    // The window and the others shown beside it, as the user sees them now.
    static void ExpectAllWhole(QWidget* window)
    {
        ASSERT_TRUE(ZelkTest::ShowActive(window));
        ZelkTest::ExpectWholeWithOthers(window);
    }

    ZelkTest::TempDir m_config;
    bool m_italian = true;
    std::unique_ptr<ZelkTest::WindowsOnScreenWatch> m_onScreen;
};

} // namespace

TEST_F(ByxOldStageWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    EXPECT_EQ(TextTable::Offset(), m_italian ? 0 : 10000);
    WriteProject("\"OU0\",\"upper.bmp\",\"lower.bmp\",\"xray.jpg\",10\r\n");
    Start();
    {
        SCOPED_TRACE("alignment");
        ExpectAllWhole(&Window());
    }
    DrawBothArchesAndReopen();
    {
        SCOPED_TRACE("displacement");
        ExpectAllWhole(&Window());
    }
    GoOnToWidthStage();
    {
        SCOPED_TRACE("widths");
        ExpectAllWhole(&Window());
    }
    Place();
    {
        SCOPED_TRACE("widths placed");
        ExpectAllWhole(&Window());
    }
    // The windows the bars open as dialogs, each left as the user cancels it.
    const struct {
        const char* bar;
        const char* key;
    } dialogs[] = { { "Toolbar1", "Open" }, { "Toolbar330", "Bolton" }, { "Toolbar330", "Classe" }, { "Toolbar1", "Stampa" } };
    for (const auto& opened : dialogs) {
        SCOPED_TRACE(opened.key);
        bool shown = false;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            shown = true;
            ExpectAllWhole(dialog);
            dialog->reject();
        };
        Press(opened.bar, opened.key);
        m_dialogs.beforeAccept = nullptr;
        EXPECT_TRUE(shown);
    }
    {
        SCOPED_TRACE("superimposed arches");
        Press("Toolbar330", "FinestraArcate");
        ASSERT_NE(m_startup->Superimposed(), nullptr);
        ExpectAllWhole(m_startup->Superimposed());
        // Every key of its bar in sight, none behind the bar's extension arrow.
        auto* bar = m_startup->Superimposed()->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        ASSERT_NE(bar, nullptr);
        for (QAction* action : bar->actions()) {
            QWidget* button = bar->widgetForAction(action);
            ASSERT_NE(button, nullptr) << action->objectName().toStdString();
            EXPECT_TRUE(button->isVisible()) << (action->objectName().isEmpty() ? button->objectName() : action->objectName()).toStdString()
                                             << " is behind the arrow";
        }
        m_startup->Superimposed()->close();
    }
}
