// The launcher's window the way the user works it: the help page first, the column's pages, the
// flags that relabel the window, the login switch, the folder keys written after every page button,
// and the help link that refreshes and starts the updater.
#include "LauncherFixture.h"

#include "programs/suite/ConfigurationsWindow.h"

#include <QCheckBox>
#include <QLineEdit>

TEST_F(LauncherFixture, TheWindowOpensOnTheGuideOfItsLanguage)
{
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.CurrentPage(), Suite::LauncherWindow::HelpPage);
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
    EXPECT_TRUE(browser->source().toString().endsWith(QStringLiteral("Byx_EN/2010_GuidaUtilityManager.htm"))) << browser->source().toString().toStdString();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Guide EN")));
}

TEST_F(LauncherFixture, TheColumnShowsEachPageAndTheUpdateButtonTakesNoClick)
{
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::pair<int, int> cases[] = {
        { Suite::LauncherWindow::ArchivePage, Suite::LauncherWindow::ArchivePage },
        { Suite::LauncherWindow::ConversionPage, Suite::LauncherWindow::ConversionPage },
        { Suite::LauncherWindow::OptionsPage, Suite::LauncherWindow::OptionsPage },
        { Suite::LauncherWindow::UpdatePage, Suite::LauncherWindow::OptionsPage },
        { Suite::LauncherWindow::HelpPage, Suite::LauncherWindow::HelpPage },
    };
    for (const auto& [button, page] : cases) {
        ClickColumn(window, button);
        EXPECT_EQ(window.CurrentPage(), page) << button;
    }
    EXPECT_FALSE(ColumnButton(window, Suite::LauncherWindow::UpdatePage)->isEnabled());
    ClickColumn(window, Suite::LauncherWindow::kCloseButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(LauncherFixture, TheFlagsRelabelTheWindowAndWriteTheLanguage)
{
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ClickColumn(window, Suite::LauncherWindow::OptionsPage);
    const QString title = window.windowTitle();
    struct Case {
        const char* flag;
        const char* close;
        const char* compact;
        const char* lingua;
        const char* set;
    };
    const Case cases[] = {
        { "imgFlags0", "Chiudi gestione utilities", "Compatta il database", "IT", "Italiano" },
        { "imgFlags1", "Close utility manager", "Compact Database", "EN", "English" },
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(window, c.flag));
        EXPECT_EQ(ColumnButton(window, Suite::LauncherWindow::kCloseButton)->Caption(), QString::fromLatin1(c.close));
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("cmdAction3"))->text(), QString::fromLatin1(c.compact));
        EXPECT_EQ(Setting("Opzioni", "Lingua"), QString::fromLatin1(c.lingua));
        EXPECT_EQ(Setting("Language", "Set"), QString::fromLatin1(c.set));
        EXPECT_EQ(window.windowTitle(), title);
    }
}

TEST_F(LauncherFixture, TheLoginBoxStoresTheSwitch)
{
    Suite::LauncherWindow::WriteLoginSwitch(QString());
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ClickColumn(window, Suite::LauncherWindow::OptionsPage);
    auto* box = window.findChild<QCheckBox*>(QStringLiteral("chkSicurezza"));
    EXPECT_FALSE(box->isChecked()) << "no setting shows it clear";
    EXPECT_EQ(box->text(), QStringLiteral("Enable login form"));
    for (const char* stored : { "1", "0" }) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        EXPECT_EQ(Suite::LauncherWindow::ReadLoginSwitch(), QString::fromLatin1(stored));
    }
}

TEST_F(LauncherFixture, BothFolderKeysAreWrittenAfterEveryPageButton)
{
    Suite::LauncherWindow window(m_context);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        int page;
        const char* button;
        QString directory; // the folder dialog's answer, empty for Cancel
        QString archive;   // the keys afterwards
        QString redist;
    };
    const QString program = m_context.programFolder;
    const Case cases[] = {
        { Suite::LauncherWindow::ArchivePage, "cmdAction0", QStringLiteral("/data/archive"), QStringLiteral("/data/archive/"), QString() },
        { Suite::LauncherWindow::ArchivePage, "cmdAction0", QString(), QStringLiteral("/data/archive/"), QString() },
        { Suite::LauncherWindow::OptionsPage, "cmdAction4", QStringLiteral("/data/redist"), QStringLiteral("/data/archive/"), QStringLiteral("/data/redist/") },
        { Suite::LauncherWindow::ArchivePage, "cmdAction1", QString(), program, QStringLiteral("/data/redist/") },
        { Suite::LauncherWindow::ArchivePage, "cmdAction3", QString(), program, QStringLiteral("/data/redist/") },
        { Suite::LauncherWindow::ArchivePage, "cmdAction2", QString(), program, QStringLiteral("/data/redist/") },
    };
    m_dialogs.nextYes = false; // no compaction
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), QStringLiteral("stale")));
        ASSERT_TRUE(Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Opzioni"), QStringLiteral("RedistFolder"), QStringLiteral("stale")));
        m_dialogs.nextDirectory = c.directory;
        ClickColumn(window, c.page);
        WhileModal<Suite::ConfigurationsWindow>([&] { ASSERT_TRUE(Press(window, c.button)); },
            [](Suite::ConfigurationsWindow& configurations) { Press(configurations, "cmdAnnulla"); });
        EXPECT_EQ(Setting("Archivi", "PathArchivi"), c.archive);
        EXPECT_EQ(Setting("Opzioni", "RedistFolder"), c.redist);
    }
}
