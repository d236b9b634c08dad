// The updater on the desktop of the run (its size and language chosen by the desktop tests), started
// with settings that choose no language: each page its column opens fits the screen's free area and
// shows its texts whole, and so does the help F1 opens; no window opens past an edge of the screen.
#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/ScreenFit.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/WholeWindow.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using Suite::UpdaterWindow;

TEST(UpdaterWindowsOnTheDesktop, OnTheDesktopOfThisRun)
{
    if (!std::getenv("ZELK_DESKTOP_RUN"))
        GTEST_SKIP() << "run by the desktop tests only";
    ZelkTest::WindowsOnScreenWatch onScreen;
    Older::ScreenFit::KeepWindowsOnScreen(); // as the program does as it starts
    FakeUserDialogs dialogs;
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\n");
    for (const char* language : { "EN", "IT" })
        dir.WriteFile(QStringLiteral("Byx_%1/2050_GuidaAU.htm").arg(QLatin1String(language)),
            QByteArray("<html><body><p>Guide ") + language + "</p></body></html>");
    Suite::UpdaterContext context;
    QString error;
    ASSERT_TRUE(Suite::UpdaterStartup::Prepare(dir.Path(), dir.FilePath(QStringLiteral("Byx.ini")), context, error))
        << error.toStdString();
    EXPECT_EQ(context.language, Older::LanguageTable::DesktopCode());
    Older::LanguageTable::SetCode(context.language);
    {
        UpdaterWindow window(context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        {
            SCOPED_TRACE("the guide");
            ZelkTest::ExpectWhole(&window);
        }
        ZelkTest::ExpectHelpWhole(&window);
        for (int page : { UpdaterWindow::WebPage, UpdaterWindow::RedistPage, UpdaterWindow::RestorePage,
                 UpdaterWindow::OptionsPage, UpdaterWindow::HelpPage }) {
            SCOPED_TRACE(page);
            Older::IconToolButton* button = nullptr;
            for (auto* each : window.findChildren<Older::IconToolButton*>())
                if (each->Index() == page)
                    button = each;
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible() && button->isEnabled());
            const QPoint middle = button->rect().center();
            QTest::mouseMove(button, middle);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, middle);
            ASSERT_EQ(window.CurrentPage(), page);
            ZelkTest::ExpectWhole(&window);
        }
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
}
