// The launcher's window the way the user works it: the help page first, the column's pages, the
// flags that relabel the window, the login switch, the folder keys written after every page button,
// and the help link that refreshes and starts the updater.
#include "support/ActiveWindow.h"
#include "LauncherFixture.h"

#include "programs/older/QtTexts.h"
#include "programs/suite/ConfigurationsWindow.h"
#include "support/PictureInk.h"
#include "support/UpdateRoads.h"
#include "zelk/utils/HelpWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

TEST_F(LauncherFixture, TheWindowOpensOnTheGuideOfItsLanguage)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    EXPECT_EQ(window.CurrentPage(), Suite::LauncherWindow::HelpPage);
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
    EXPECT_TRUE(browser->source().toString().endsWith(QStringLiteral("Byx_EN/2010_GuidaUtilityManager.htm"))) << browser->source().toString().toStdString();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Guide EN")));
}

TEST_F(LauncherFixture, F1AndCtrlHOpenTheGuideInTheHelpWindow)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    for (const auto& key : { std::make_pair(Qt::Key_F1, Qt::KeyboardModifiers(Qt::NoModifier)),
             std::make_pair(Qt::Key_H, Qt::KeyboardModifiers(Qt::ControlModifier)) }) {
        ASSERT_TRUE(ZelkTest::ClickKey(&window, key.first, key.second));
        ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() && Zelk::Utils::HelpWindow::Current()->isVisible(); });
        Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
        ASSERT_NE(help, nullptr) << key.first;
        EXPECT_TRUE(help->Browser()->toPlainText().contains(QStringLiteral("Guide EN"))) << key.first;
        help->close();
        ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() == nullptr; });
    }
}

TEST_F(LauncherFixture, TheColumnShowsEachPageAndTheUpdateButtonTakesNoClick)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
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
    // Each button shows the theme's picture beside its caption, the disabled one too, faded.
    for (auto* button : window.findChildren<Older::IconToolButton*>())
        EXPECT_GT(ZelkTest::PictureInk(*button, button->isEnabled() ? 60 : 15), 8) << qPrintable(button->Caption()) << ": no picture";
    ClickColumn(window, Suite::LauncherWindow::kCloseButton);
    EXPECT_FALSE(window.isVisible());
}

// The question boxes' Yes and No are in the language of the window, also after a flag changed it.
TEST_F(LauncherFixture, TheQuestionBoxesAnswerInTheWindowsLanguage)
{
    Older::QtTexts::Install(); // as the program does as it starts
    m_context.language = QStringLiteral("IT");
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    const auto answers = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Suitelaunch"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text() + QLatin1Char('/') + box.button(QMessageBox::No)->text();
    };
    EXPECT_EQ(answers(), QStringLiteral("&S\u00ec/&No"));
    ClickColumn(window, Suite::LauncherWindow::OptionsPage);
    ASSERT_TRUE(Press(window, "imgFlags1"));
    EXPECT_EQ(answers(), QStringLiteral("&Yes/&No"));
    ASSERT_TRUE(Press(window, "imgFlags0"));
    EXPECT_EQ(answers(), QStringLiteral("&S\u00ec/&No"));
}

TEST_F(LauncherFixture, TheFlagsRelabelTheWindowAndWriteTheLanguage)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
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
    // Both flags show their pictures: the Italian tricolour and the blue of the Union flag.
    const auto colours = [&](const char* name) {
        auto* flag = window.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_TRUE(flag && flag->isVisible()) << name;
        const QImage shown = flag ? flag->grab().toImage() : QImage();
        int green = 0, red = 0, blue = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor p(shown.pixel(x, y));
                green += p.green() > 120 && p.red() < 60 && p.blue() < 110;
                red += p.red() > 170 && p.green() < 80 && p.blue() < 90;
                blue += p.blue() > 80 && p.red() < 40 && p.green() < 60;
            }
        return std::make_tuple(green, red, blue);
    };
    const auto [itGreen, itRed, itBlue] = colours("imgFlags0");
    EXPECT_GT(itGreen, 100);
    EXPECT_GT(itRed, 100);
    EXPECT_EQ(itBlue, 0);
    const auto [enGreen, enRed, enBlue] = colours("imgFlags1");
    EXPECT_EQ(enGreen, 0);
    EXPECT_GT(enRed, 20);
    EXPECT_GT(enBlue, 200);
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("imgFlags1"))->toolTip(), QStringLiteral("English"));
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(window, c.flag));
        // The flags stay where the user clicked them.
        EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("imgFlags0"))->isVisible());
        EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("imgFlags1"))->isVisible());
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
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::OptionsPage);
    auto* box = window.findChild<QCheckBox*>(QStringLiteral("chkSicurezza"));
    EXPECT_FALSE(box->isChecked()) << "no setting shows it clear";
    EXPECT_EQ(box->text(), QStringLiteral("Enable login form"));
    for (const char* stored : { "1", "0" }) {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        EXPECT_EQ(Suite::LauncherWindow::ReadLoginSwitch(), QString::fromLatin1(stored));
    }
}

TEST_F(LauncherFixture, TheInstallationsSwitchShowsOnAndCannotBeCleared)
{
    ZelkTest::TempDir system;
    QDir().mkpath(system.FilePath(QStringLiteral("TByx")));
    system.WriteFile(QStringLiteral("TByx/Byx.ini"), "[Sicurezza]\r\nLogin=1\r\n");
    const QByteArray oldDirs = qgetenv("XDG_CONFIG_DIRS");
    qputenv("XDG_CONFIG_DIRS", system.Path().toLocal8Bit());
    Suite::LauncherWindow::WriteLoginSwitch(QStringLiteral("0"));
    {
        Suite::LauncherWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::LauncherWindow::OptionsPage);
        auto* box = window.findChild<QCheckBox*>(QStringLiteral("chkSicurezza"));
        ZelkTest::WaitForEffect([&] { return bool(box->isVisible()); });
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        EXPECT_TRUE(box->isChecked());
        EXPECT_EQ(Suite::LauncherWindow::ReadLoginSwitch(), QStringLiteral("0")) << "the user's own switch is left as it was";
    }
    qputenv("XDG_CONFIG_DIRS", oldDirs);
}

TEST_F(LauncherFixture, BothFolderKeysAreWrittenAfterEveryPageButton)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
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
    // The folder dialog's title as the user reads it, without a mnemonic marker.
    ASSERT_FALSE(m_dialogs.captions.isEmpty());
    for (const QString& caption : m_dialogs.captions)
        EXPECT_EQ(caption, QStringLiteral("Selezionare una cartella"));
}

// The guide pages shipped beside the program: the window opens on the guide of its language, whose
// "Program Update" link leads to the update page with its two ways to the updater.
TEST_F(LauncherFixture, TheShippedGuideLeadsToTheUpdatePage)
{
    const QString bin = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath() + QLatin1Char('/');
    ASSERT_TRUE(QFileInfo::exists(bin + QStringLiteral("Byx_EN/2010_GuidaUtilityManager.htm"))) << bin.toStdString();
    m_context.programFolder = bin;
    for (const char* language : { "EN", "IT" }) {
        SCOPED_TRACE(language);
        m_context.language = QString::fromLatin1(language);
        Suite::LauncherWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
        EXPECT_TRUE(browser->source().toString().endsWith(QStringLiteral("Byx_%1/2010_GuidaUtilityManager.htm").arg(m_context.language)));
        EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Suitelaunch")));
        EXPECT_TRUE(browser->toPlainText().contains(m_context.language == QLatin1String("EN") ? QStringLiteral("Program Update") : QStringLiteral("Aggiornamento programmi")));
        ClickFirstLink(browser);
        ZelkTest::WaitForEffect([&] { return bool(browser->source().toString().endsWith(QStringLiteral("Byx_%1/2020_Aggiornamento.htm").arg(m_context.language))); });
        ASSERT_TRUE(browser->source().toString().endsWith(QStringLiteral("Byx_%1/2020_Aggiornamento.htm").arg(m_context.language)));
        const QString page = browser->toHtml();
        EXPECT_TRUE(page.contains(QStringLiteral("action.file.ridistribuibili")));
        EXPECT_TRUE(page.contains(QStringLiteral("01TestConnessioneOK")));
        EXPECT_EQ(window.CurrentPage(), Suite::LauncherWindow::HelpPage);
    }
}

// The help window F1 on the launcher opens, once it is active; null when none comes.
static Zelk::Utils::HelpWindow* HelpByF1(Suite::LauncherWindow& window)
{
    if (!ZelkTest::ClickKey(&window, Qt::Key_F1))
        return nullptr;
    ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() && Zelk::Utils::HelpWindow::Current()->isVisible(); });
    Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
    return help && ZelkTest::ShowActive(help) ? help : nullptr;
}

// A program folder holding the built guide's pages of one language, with the package's marker or without.
// With no pages named, every page of the language's help folder.
static bool CopyShippedPages(ZelkTest::TempDir& program, const char* language, QStringList pages, bool packaged)
{
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const QString folder = QStringLiteral("Byx_") + QLatin1String(language);
    if (!QDir().mkpath(program.FilePath(folder)))
        return false;
    if (pages.isEmpty())
        pages = QDir(bin.filePath(folder)).entryList({ QStringLiteral("*.htm") }, QDir::Files);
    for (const QString& page : pages) {
        const QString name = folder + QLatin1Char('/') + page;
        if (!QFile::copy(bin.filePath(name), program.FilePath(name))) {
            ADD_FAILURE() << "cannot copy " << name.toStdString();
            return false;
        }
    }
    if (packaged)
        program.WriteFile(QStringLiteral("installed-from-package"), "vexa-suite\n");
    return true;
}

// The shipped update page as a packaged copy shows it, reached from the guide's link: the package
// manager only, no settings file beside the program; a copy of its own keeps the administrator's file.
TEST_F(LauncherFixture, APackagedCopysGuideNamesThePackageManagerOnly)
{
    for (const bool packaged : { true, false }) {
        for (const char* language : { "EN", "IT" }) {
            SCOPED_TRACE(std::string(language) + (packaged ? " packaged" : " own copy"));
            ZelkTest::TempDir program;
            ASSERT_TRUE(CopyShippedPages(program, language, { QStringLiteral("2010_GuidaUtilityManager.htm"), QStringLiteral("2020_Aggiornamento.htm") }, packaged));
            m_context.programFolder = program.Path() + QLatin1Char('/');
            m_context.language = QString::fromLatin1(language);
            Suite::LauncherWindow window(m_context);
            ASSERT_TRUE(ZelkTest::ShowActive(&window));
            auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
            ClickFirstLink(browser);
            ZelkTest::WaitForEffect([&] { return bool(browser->source().toString().endsWith(QStringLiteral("2020_Aggiornamento.htm"))); });
            ASSERT_TRUE(browser->source().toString().endsWith(QStringLiteral("2020_Aggiornamento.htm")));
            const QString shown = browser->toPlainText();
            const QString manager = m_context.language == QLatin1String("EN") ? QStringLiteral("package manager")
                                                                              : QStringLiteral("gestore dei pacchetti");
            EXPECT_EQ(shown.contains(manager), packaged) << shown.toStdString();
            EXPECT_EQ(shown.contains(QStringLiteral("AutomaticUpdate.ini")), !packaged) << shown.toStdString();
            EXPECT_TRUE(browser->toHtml().contains(QStringLiteral("01TestConnessioneOK"))) << "the link stays";
        }
    }
}

// F1 on a packaged copy: the help window shows the shipped update page, picked from its contents, with
// the package manager only, and its search finds the administrator's file on no page; a copy of its
// own shows and finds it.
TEST_F(LauncherFixture, F1OnAPackagedCopyShowsThePackageManagerOnly)
{
    for (const bool packaged : { true, false }) {
        for (const char* language : { "EN", "IT" }) {
            SCOPED_TRACE(std::string(language) + (packaged ? " packaged" : " own copy"));
            ZelkTest::TempDir program;
            ASSERT_TRUE(CopyShippedPages(program, language,
                { QStringLiteral("2010_GuidaUtilityManager.htm"), QStringLiteral("2020_Aggiornamento.htm"), QStringLiteral("2050_GuidaAU.htm") },
                packaged));
            m_context.programFolder = program.Path() + QLatin1Char('/');
            m_context.language = QString::fromLatin1(language);
            Suite::LauncherWindow window(m_context);
            ASSERT_TRUE(ZelkTest::ShowActive(&window));
            Zelk::Utils::HelpWindow* help = HelpByF1(window);
            ASSERT_NE(help, nullptr);

            QListWidget* contents = help->Contents();
            QListWidgetItem* update = nullptr;
            for (int row = 0; row < contents->count(); ++row)
                if (contents->item(row)->data(Qt::UserRole).toString().endsWith(QStringLiteral("2020_Aggiornamento.htm")))
                    update = contents->item(row);
            ASSERT_NE(update, nullptr);
            contents->scrollToItem(update);
            const QPoint at = contents->visualItemRect(update).center();
            QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            ZelkTest::WaitForEffect([&] { return help->Browser()->source().toString().endsWith(QStringLiteral("2020_Aggiornamento.htm")); });
            ASSERT_TRUE(help->Browser()->source().toString().endsWith(QStringLiteral("2020_Aggiornamento.htm")));
            const QString shown = help->Browser()->toPlainText();
            const QString manager = m_context.language == QLatin1String("EN") ? QStringLiteral("package manager")
                                                                              : QStringLiteral("gestore dei pacchetti");
            EXPECT_EQ(shown.contains(manager), packaged) << shown.toStdString();
            EXPECT_EQ(shown.contains(QStringLiteral("AutomaticUpdate.ini")), !packaged) << shown.toStdString();

            // The search as the user types it, Enter in the field.
            help->SearchField()->setFocus();
            QTest::keyClicks(help->SearchField(), QStringLiteral("AutomaticUpdate.ini"));
            QTest::keyClick(help->SearchField(), Qt::Key_Return);
            EXPECT_EQ(help->SearchResults()->count() == 0, packaged) << help->SearchResults()->count();
            // The field's clear button fades in; an animation still running when its window goes is
            // never freed.
            ZelkTest::WaitForEffect([&] {
                for (QToolButton* button : help->SearchField()->findChildren<QToolButton*>())
                    if (button->property("opacity").isValid() && button->property("opacity").toReal() < 1.0)
                        return false;
                return true;
            });
            help->close();
            ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() == nullptr; });
        }
    }
}

// A copy from the package with its whole shipped help (the launcher's, the updater's and Byx's pages),
// in either language: the guide, each page of the column and every page of the help F1 opens offer no
// update of its own (the redistributable files, a download, the updater's install), only the package
// manager; a copy of its own offers them.
TEST_F(LauncherFixture, APackagedCopyOffersNoOtherUpdateRoad)
{
    for (const bool packaged : { true, false }) {
        for (const char* language : { "EN", "IT" }) {
            SCOPED_TRACE(std::string(language) + (packaged ? " packaged" : " own copy"));
            ZelkTest::TempDir program;
            ASSERT_TRUE(CopyShippedPages(program, language, {}, packaged));
            m_context.programFolder = program.Path() + QLatin1Char('/');
            m_context.language = QString::fromLatin1(language);
            Suite::LauncherWindow window(m_context);
            ASSERT_TRUE(ZelkTest::ShowActive(&window));
            QStringList found;
            const auto look = [&](const QString& where, const QString& text) {
                const QString word = ZelkTest::OtherUpdateRoadIn(text);
                if (!word.isEmpty())
                    found << where + QStringLiteral(": ") + word;
            };
            look(QStringLiteral("the guide"), ZelkTest::ShownTexts(window));
            for (int page : { Suite::LauncherWindow::UpdatePage, Suite::LauncherWindow::ArchivePage, Suite::LauncherWindow::OptionsPage,
                     Suite::LauncherWindow::ConversionPage, Suite::LauncherWindow::HelpPage }) {
                ClickColumn(window, page);
                // The update key shows its page of the guide.
                const int shown = page == Suite::LauncherWindow::UpdatePage ? Suite::LauncherWindow::HelpPage : page;
                ZelkTest::WaitForEffect([&] { return window.CurrentPage() == shown; });
                EXPECT_EQ(window.CurrentPage(), shown);
                look(QStringLiteral("page %1").arg(page), ZelkTest::ShownTexts(window));
            }

            // Every page of the help's contents, as a click there shows it.
            Zelk::Utils::HelpWindow* help = HelpByF1(window);
            ASSERT_NE(help, nullptr);
            QListWidget* contents = help->Contents();
            ASSERT_GT(contents->count(), 20);
            for (int row = 0; row < contents->count(); ++row) {
                QListWidgetItem* item = contents->item(row);
                const QString path = item->data(Qt::UserRole).toString();
                contents->scrollToItem(item);
                QTest::mouseClick(contents->viewport(), Qt::LeftButton, Qt::NoModifier, contents->visualItemRect(item).center());
                ZelkTest::WaitForEffect([&] { return help->Browser()->source() == QUrl::fromLocalFile(path); });
                EXPECT_EQ(help->Browser()->source(), QUrl::fromLocalFile(path));
                look(QFileInfo(path).fileName(), item->text() + QLatin1Char('\n') + help->Browser()->toPlainText());
            }
            help->close();
            ZelkTest::WaitForEffect([] { return Zelk::Utils::HelpWindow::Current() == nullptr; });
            EXPECT_EQ(found.isEmpty(), packaged) << found.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The settings file shipped beside the program: the program's defaults, and nothing of a site, an
// account or a language.
TEST(ShippedSettingsTest, TheShippedByxIniHoldsTheDefaultsAndNoSiteOrPassword)
{
    const QString ini = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Byx.ini");
    ASSERT_TRUE(QFileInfo::exists(ini));
    // No language: the programs start in the desktop's until the user picks one.
    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Opzioni"), QStringLiteral("Lingua"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Language"), QStringLiteral("Set"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Archivi"), QStringLiteral("PathArchivi")), QString());
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(text.contains(QStringLiteral("http"), Qt::CaseInsensitive));
    for (const char* key : { "Password", "UtenteFtp", "HostFtp", "ServerWeb", "Num", "ByxStabile", "QerdanStabile" })
        EXPECT_FALSE(text.contains(QStringLiteral("\n%1=").arg(QLatin1String(key)), Qt::CaseInsensitive)) << key;
}

// The guide shipped beside the program, on which the window opens, names the column's pages by the
// captions the column shows, in each language, and says which archive folder an empty setting means.
TEST_F(LauncherFixture, TheShippedGuideNamesTheColumnsPages)
{
    m_context.programFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/");
    for (const char* language : { "EN", "IT" }) {
        SCOPED_TRACE(language);
        m_context.language = QString::fromLatin1(language);
        Suite::LauncherWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        auto* browser = window.findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QString guide = browser->toPlainText().simplified();
        for (int page : { Suite::LauncherWindow::ArchivePage, Suite::LauncherWindow::ConversionPage, Suite::LauncherWindow::OptionsPage,
                 Suite::LauncherWindow::HelpPage })
            EXPECT_TRUE(guide.contains(ColumnButton(window, page)->Caption())) << ColumnButton(window, page)->Caption().toStdString();
        EXPECT_TRUE(guide.contains(QStringLiteral("tByx"))) << guide.toStdString();
    }
}

namespace {

// What the user reads on the page shown: the texts of the labels, buttons, boxes and the guide, in
// the order the window holds them.
QStringList ShownTexts(Suite::LauncherWindow& window)
{
    QStringList texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text() + QLatin1Char('|') + button->toolTip();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            texts << plain->toPlainText();
        else if (auto* browser = qobject_cast<QTextBrowser*>(widget))
            texts << browser->toPlainText();
    }
    return texts;
}

} // namespace

// After the English flag every page reads as it does in a window opened in English, the checks of
// the import page among them.
TEST_F(LauncherFixture, TheEnglishFlagTurnsEveryPageToEnglish)
{
    const int pages[] = { Suite::LauncherWindow::ArchivePage, Suite::LauncherWindow::OptionsPage, Suite::LauncherWindow::ConversionPage,
        Suite::LauncherWindow::HelpPage };
    std::map<int, QStringList> english;
    {
        Suite::LauncherWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        for (int page : pages) {
            ClickColumn(window, page);
            english[page] = ShownTexts(window);
        }
    }
    m_context.language = QStringLiteral("IT");
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::ConversionPage);
    const QStringList italian = ShownTexts(window);
    ClickColumn(window, Suite::LauncherWindow::OptionsPage);
    ASSERT_TRUE(Press(window, "imgFlags1"));
    for (int page : pages) {
        SCOPED_TRACE(page);
        ClickColumn(window, page);
        const QStringList shown = ShownTexts(window);
        EXPECT_EQ(shown, english[page]);
        if (page == Suite::LauncherWindow::ConversionPage) {
            EXPECT_NE(shown, italian);
        }
    }
}
