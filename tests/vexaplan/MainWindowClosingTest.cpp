/*
 * Checks what closing a window asks, signals and stores. The layout passes from one window to the
 * next through the store opened by Settings::Instance().OpenStore(), so each test starts with that
 * store empty and the reset flag off, and empties it again at the end. The tests build their own
 * windows in place of the fixture's, so that one can be closed and the next one started from what
 * it left.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "support/TempDir.h"

#include <QAction>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;

namespace {

class MainWindowClosingTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Settings::Instance().SetResetSoftwareGUI(false);
        Settings::Instance().OpenStore()->clear();
    }
    void TearDown() override
    {
        Settings::Instance().OpenStore()->clear();
        MainWindowFixture::TearDown();
    }
    // A shown window of the size, closed again; true when it closed.
    static bool ShowAndClose(MainWindow& window, const QSize& size)
    {
        window.show();
        // Returns false with the window still open when it does not appear in time.
        if (!QTest::qWaitForWindowExposed(&window, ZelkTest::kEffectWaitMs))
            return false;
        window.resize(size);
        // Gives the resize time to take effect, since closing stores the size the window has then.
        QTest::qWait(50);
        return window.close();
    }

};

} // namespace

TEST_F(MainWindowClosingTest, CancelledSaveQuestionWritesNothing)
{
    MainWindow window;
    auto* study = new Zelk::Studies::Study(true);
    window.SetCurrentStudy(study, 0);
    study->Modified();
    m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::Cancel;
    QSignalSpy closed(&window, &MainWindow::CloseClicked);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(window.GetStudy(), study);
    EXPECT_EQ(closed.count(), 0);
    // The first of the three layout keys stands for them all here.
    EXPECT_FALSE(Settings::Instance().OpenStore()->contains(QStringLiteral("geometry")));
}

TEST_F(MainWindowClosingTest, LayoutIsKeptBetweenRunsAndResetSkipsItOnce)
{
    {
        MainWindow first;
        QSignalSpy closed(&first, &MainWindow::CloseClicked);
        ASSERT_TRUE(ShowAndClose(first, QSize(1010, 790)));
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(first.GetStudy(), nullptr);
    }
    const std::unique_ptr<QSettings> store = Settings::Instance().OpenStore();
    for (const char* key : { "geometry", "state", "dockGeometry" })
        EXPECT_FALSE(store->value(QLatin1String(key)).toByteArray().isEmpty()) << key;
    {
        MainWindow second;
        // The size is there before show(), so it was restored while the window was built.
        EXPECT_EQ(second.size(), QSize(1010, 790));
        // The reset saves the settings with its flag before the program would start again.
        second.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, ZelkTest::kEffectWaitMs));
        second.GetAction(MainWindow::Action::ResetSoftwareGUI)->trigger();
        EXPECT_TRUE(second.IsRestartRequested());
    }
    {
        MainWindow third;
        EXPECT_NE(third.size(), QSize(1010, 790));
        ASSERT_TRUE(ShowAndClose(third, QSize(1020, 800)));
    }
    MainWindow fourth;
    // The third window's closing size is back, so the reset skipped the stored layout for one
    // start only.
    EXPECT_EQ(fourth.size(), QSize(1020, 800));
}
