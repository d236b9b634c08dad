// Checking a loopback update site and installing from the updater's window, and installing from the
// folder of redistributable files, the way the user presses the buttons.
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/ProgramLog.h"
#include "programs/older/SettingsFolder.h"
#include "programs/older/SignedList.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdaterTexts.h"
#include "programs/suite/Installer.h"
#include "programs/suite/UpdaterWindow.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/UpdateRoads.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"
#include "utils/net/UpdatePackage.h"
#include "zelk/utils/FileUtils.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The box of a check that finds nothing due, in the window's language.
QString NothingDue(const QString& language)
{
    // The match is on the exact code "IT"; a language of "EN", of another code or left empty gives
    // the English sentence.
    return language == QLatin1String("IT") ? QStringLiteral("Non sono presenti aggiornamenti da installare.")
                                           : QStringLiteral("There are no updates to install.");
}

// Runs the system's zip program inside the folder, so the entries carry names relative to it:
// "news.htm", not the path of the temporary folder. The result is false when the program cannot be
// started, takes longer than 30 seconds or ends with a non-zero code. Given an archive that exists
// already, zip adds to it and keeps the old entries, so a caller that wants a fresh archive
// removes the old one first.
bool Zip(const QString& folder, const QString& archive, const QStringList& files)
{
    QProcess zip;
    zip.setWorkingDirectory(folder);
    zip.start(QStringLiteral("zip"), QStringList { QStringLiteral("-q"), archive } + files);
    // The exit code means something only once the process has ended, hence the order of the two
    // conditions.
    return zip.waitForFinished(30000) && zip.exitCode() == 0;
}

// Every file below the folder with its contents' digest, every folder by its name; the updater's own
// records (the backup journal, which opens a set for each installation, and the day log) left out.
QStringList FolderState(const QString& folder)
{
    QStringList state;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String("AU_Backup.ini") || it.fileName().endsWith(QLatin1String(".log")))
            continue;
        // One entry per path, such as "news.htm " followed by the digest in hex, or "Byx_EN
        // folder". Comparing two such lists therefore shows an added, removed or changed file, but
        // not one rewritten with the same bytes.
        state << QDir(folder).relativeFilePath(path) + QLatin1Char(' ')
                + (it.fileInfo().isDir() ? QStringLiteral("folder")
                                         : QString::fromLatin1(QCryptographicHash::hash(ZelkTest::ReadAll(path), QCryptographicHash::Sha256).toHex()));
    }
    // QDirIterator promises no order, so without sorting two readings of an unchanged folder could
    // compare as different.
    state.sort();
    return state;
}

// Gives each test a running HTTPS server on the loopback address, a site folder it serves under
// /files/, and a program folder with older files and an AutomaticUpdate.ini that names this
// server. The tests then build an UpdaterWindow from m_context, press its buttons, and look at the
// window's texts, the recorded dialogs and the files on disk.
class WebUpdateWindowTest : public ZelkTest::TlsServerTest {
protected:
    // The order matters. The server starts first because its port goes into the settings file; the
    // packages are made before the list because the list carries keys computed from them; and
    // Prepare comes last because it fills the context from the finished program folder. A failed
    // ASSERT here makes GoogleTest skip the test body.
    void SetUp() override
    {
        ASSERT_TRUE(s_ready);
        // The server gets two folders: the one it serves files from and the one for its record,
        // where tests look for requests.log to learn what was really asked for.
        m_server = std::make_unique<ZelkTest::PythonServer>(ZelkTest::NetScript(QStringLiteral("https_server.py")),
            QStringList { QStringLiteral("--record"), m_record.Path(), QStringLiteral("--files"), m_files.Path() }
                + ZelkTest::CertificateArguments(s_certs->Path(), QStringLiteral("server")));
        ASSERT_TRUE(m_server->Start()) << m_server->Error().toStdString();
        m_root.WriteFile(QStringLiteral("package/news.htm"), "fresh news");
        m_root.WriteFile(QStringLiteral("package/manual.htm"), "fresh manual");
        ASSERT_TRUE(Zip(m_root.FilePath(QStringLiteral("package")), m_files.FilePath(QStringLiteral("news.zip")), { QStringLiteral("news.htm") }));
        ASSERT_TRUE(Zip(m_root.FilePath(QStringLiteral("package")), m_files.FilePath(QStringLiteral("manual.zip")), { QStringLiteral("manual.htm") }));
        // These bytes are no archive, which does no harm: Data is of type File, and such an object
        // is reported but not replaced.
        m_files.WriteFile(QStringLiteral("data.zip"), "never unpacked");
        // The keys are computed from the archive's bytes at the moment of the call. A test that
        // changes a package afterwards without renewing the list gets a package that no longer
        // agrees with it.
        const auto keys = [this](const char* zip) { return ZelkTest::PackageListKeys(m_files.FilePath(QString::fromLatin1(zip))); };
        // Four objects cover the different outcomes. News has status 1 and a newer version, so it
        // is offered; Data has status 1 but is a plain file; Tool has status 2 and Manual status
        // 0, so a web check passes over both. Manual belongs to the group hlp and is still taken
        // when installing from the folder of redistributable files. No tool.zip is made, since
        // nothing here gets as far as fetching it.
        m_files.WriteFile(QStringLiteral("InfoAU.txt"),
            "[Objects]\r\n00=News\r\n01=Data\r\n02=Tool\r\n03=Manual\r\n"
            "[News]\r\nStatus=1\r\nGroup=bin\r\nLabel=News page\r\nRealName=news.htm\r\nType=TextHtml\r\nActions=Update\r\nUpgradeVersion=2\r\nZipFile=news.zip\r\nSize=700\r\n"
                + keys("news.zip")
                + "[Data]\r\nStatus=1\r\nGroup=bin\r\nLabel=Data\r\nRealName=data.txt\r\nType=File\r\nActions=Update\r\nZipFile=data.zip\r\nSize=5\r\n"
                + keys("data.zip")
                + "[Tool]\r\nStatus=2\r\nGroup=bin\r\nLabel=Tool\r\nRealName=tool\r\nType=Application\r\nActions=New\r\nZipFile=tool.zip\r\n"
                  "[Manual]\r\nStatus=0\r\nGroup=hlp\r\nLabel=Manual\r\nRealName=manual.htm\r\nPath=Byx_EN\\\r\nType=TextHtml\r\nActions=Update\r\nUpgradeVersion=1.00.00\r\nZipFile=manual.zip\r\n"
                + keys("manual.zip"));
        // The installed copies differ in content from the packaged ones, so a test can tell by the
        // bytes alone whether a file was replaced. None of them has a version recorded, which is
        // why reports show an empty installed version for News page.
        m_root.WriteFile(QStringLiteral("program/news.htm"), "old news");
        m_root.WriteFile(QStringLiteral("program/data.txt"), "data");
        m_root.WriteFile(QStringLiteral("program/Byx_EN/manual.htm"), "old manual");
        QDir().mkpath(m_root.FilePath(QStringLiteral("redist")));
        // RedistFolder names the parent: the window keeps the set itself in a folder AU_Redist
        // below it. The port is known only now that the server runs.
        m_root.WriteFile(QStringLiteral("program/AutomaticUpdate.ini"),
            QStringLiteral("[Opzioni]\r\nRedistFolder=%1/\r\n[Siti]\r\n0=https://127.0.0.1:%2/files/\r\n")
                .arg(m_root.FilePath(QStringLiteral("redist"))).arg(m_server->Port()).toLocal8Bit());
        QString error;
        // Settings that matter to Prepare have to be on disk before this call. A test that changes
        // the site afterwards calls Prepare again, or the context keeps the former address. The
        // language is set after it, so that the expected texts do not depend on the one Prepare
        // chose.
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_root.FilePath(QStringLiteral("program")), QString(), m_context, error));
        m_context.language = QStringLiteral("EN");
    }

    // Opens a page by clicking the button of the window's column that has this index. It gives no
    // sign when there is no such button, so a test that depends on the page has to notice by what
    // it finds there, or ask CurrentPage as the packaged-copy test does.
    void ClickColumn(Suite::UpdaterWindow& window, int index)
    {
        for (auto* button : window.findChildren<Older::IconToolButton*>())
            if (button->Index() == index) {
                // The pointer is brought to the button before the click, as a hand would do, and
                // both events use the same point in the middle of it.
                QTest::mouseMove(button, button->rect().center());
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
            }
    }

    // Clicks a button only if a user could: it must exist, be visible and be enabled. Qt ignores a
    // click on a disabled button without any error, so without this test a case would go on as if
    // the work had been done. True means that the click was delivered, not that the work
    // succeeded. Tests read reports, dialogs and files directly afterwards, so they count on the
    // work being finished when the click returns.
    bool Press(Suite::UpdaterWindow& window, const char* name)
    {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    // Reads the summary of the web page. The window has two more text boxes that tests read by
    // name: txtMonitorConnessione for what happened with the connection and the packages, and
    // txtMonitor for an installation from the redistributable folder. A message expected in one is
    // not to be looked for here.
    QString Report(Suite::UpdaterWindow& window)
    {
        return window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitorReport"))->toPlainText();
    }

    // Members are destroyed in reverse order of declaration, so the server object goes before the
    // folders whose paths it was given. Keep the folders declared first.
    ZelkTest::TempDir m_files, m_record, m_root;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    // Tests set its language, and call Prepare on it again where needed, before they construct the
    // window that is to show the result.
    Suite::UpdaterContext m_context;
    // Records the boxes the program would show and gives the prepared answers. The lists grow
    // until they are cleared, so a test with several steps either clears them or counts on: the
    // second warning is then expected at size 2.
    FakeUserDialogs m_dialogs;
};

} // namespace

// Follows one update from the check to the installed file, then checks a second list in the same
// window to see that the former offer does not linger.
TEST_F(WebUpdateWindowTest, CheckShowsTheSummaryAndUpdateInstallsWithABackup)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    // Before a check nothing has been chosen, so there is nothing to apply.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    ASSERT_TRUE(Press(window, "cmdVerify"));
    const QString report = Report(window);
    // The figures come from News alone, with Size=700. At 8 bits a byte that is 5600 kbit: 5600 /
    // 56 = 100 seconds, shown as 1' 40", and 5600 / 640 = 8.75 seconds, shown as 0' 9". Data's
    // Size=5 is not added, because Data is not going to be fetched. The two spaces after
    // "versione" surround the empty installed version.
    EXPECT_TRUE(report.startsWith(QStringLiteral(
        "Aggiornamento di News page dalla versione  alla versione 2\n\nDownload size: 700kBytes\nEstimated download time:\n"
        " - 1' 40\" (56 kbit)\n - 0' 9\" (640 kbit)\n")))
        << report.toStdString();
    // Data has status 1, so it is compared and listed, although it is not due.
    EXPECT_TRUE(report.contains(QStringLiteral("Into server: Data ")));
    EXPECT_FALSE(report.contains(QStringLiteral("Tool"))) << "an object not offered is not checked";
    EXPECT_FALSE(report.contains(QStringLiteral("Manual")));

    ASSERT_TRUE(Press(window, "cmdApply"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("fresh news"));
    EXPECT_TRUE(Report(window).contains(QStringLiteral("Aggiornamento di News page effettuato"))) << Report(window).toStdString();
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("data.txt")), QByteArray("data"));
    // One object was replaced, so one file is expected here. The test with a tampered package
    // counts the same folder and expects none.
    EXPECT_EQ(QDir(m_context.backupFolder).entryList(QDir::Files).size(), 1);
    // An applied offer is used up: the button stays disabled until a later check finds something.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());

    // A list with a plain file alone has nothing due: a plain file is never replaced.
    m_files.WriteFile(QStringLiteral("InfoAU.txt"), "[Objects]\r\n00=Data\r\n[Data]\r\nStatus=1\r\nRealName=data.txt\r\nType=File\r\nActions=Update\r\n");
    ASSERT_TRUE(Press(window, "cmdVerify"));
    // The count is taken over the whole test, so it also shows that neither the first check nor
    // the installation brought up an information box.
    EXPECT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
}

// In the window's language, with the connection's own reason after the program's words.
TEST_F(WebUpdateWindowTest, AFailedListFetchIsToldAndFindsNothing)
{
    // The context already holds the address of this server, so the checks below go to a port where
    // nothing answers any more.
    m_server->Stop();
    const struct {
        const char* language;
        // The escape in the Italian words below stands for an accented letter that takes two bytes
        // in UTF-8. That is why the words are read back with fromUtf8 and not with fromLatin1,
        // which would give two wrong characters.
        const char* words;
    } cases[] = { { "EN", "The package list could not be fetched: " },
        { "IT", "Non \u00e8 stato possibile scaricare l'elenco dei pacchetti: " } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        m_dialogs.warnings.clear();
        m_context.language = QLatin1String(c.language);
        // A new window for each language, built after the language is set in the context.
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        ASSERT_TRUE(Press(window, "cmdVerify"));
        // Exactly one box: the failure is told once. The size has to be asserted before first()
        // below, which must not be called on an empty list.
        ASSERT_EQ(m_dialogs.warnings.size(), 1);
        const QString words = QString::fromUtf8(c.words);
        const QString& shown = m_dialogs.warnings.first();
        const int at = shown.indexOf(words);
        EXPECT_GE(at, 0) << shown.toStdString();
        // The words end in a colon and a space, and the text must go on after them. The English
        // words are 39 characters long, so if they stand at position 0 the box must hold at least
        // 40 characters.
        EXPECT_GT(shown.size(), at + words.size()) << "the reason follows";
        EXPECT_TRUE(m_dialogs.informations.isEmpty()) << "not reported as no updates";
        EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    }
}

// Downloads the set, adds the help package by hand and installs with the server stopped. Both News
// and Manual must then arrive, though Manual has status 0 in the list and a web check would pass
// over it.
TEST_F(WebUpdateWindowTest, InstallingFromTheRedistributableFolderTakesHelpOfAnyStatus)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    ASSERT_TRUE(Press(window, "cmdDownload"));
    // The download goes into AU_Redist below the RedistFolder of the settings, and keeps the
    // package's name on the site.
    ASSERT_TRUE(QFileInfo::exists(m_root.FilePath(QStringLiteral("redist/AU_Redist/news.zip"))));
    // The help package is not offered (status 0), so the folder lacks it until it is put there.
    ASSERT_FALSE(QFileInfo::exists(m_root.FilePath(QStringLiteral("redist/AU_Redist/manual.zip"))));
    // The copied package is the very file the list's keys were computed from, so it passes the
    // same comparison as a downloaded one.
    QFile::copy(m_files.FilePath(QStringLiteral("manual.zip")), m_root.FilePath(QStringLiteral("redist/AU_Redist/manual.zip")));
    // With the site gone, whatever is installed from here on can only come from the folder.
    m_server->Stop();
    ASSERT_TRUE(Press(window, "cmdInstallRedist"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("fresh news"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("Byx_EN/manual.htm")), QByteArray("fresh manual"));
    const QString monitor = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitor"))->toPlainText();
    // The newline after Manual is part of what is looked for: it shows that the list of updated
    // objects ends there and that Data is not in it.
    EXPECT_TRUE(monitor.contains(QStringLiteral("Applicazioni aggiornate: News page, Manual\n"))) << monitor.toStdString();
    // Timed lines in the order they happened: the start first, the end last.
    const QStringList lines = monitor.split(QLatin1Char('\n'));
    // A line begins with its time, and the first one must start with the digit 0.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("0"))) << monitor.toStdString();
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("Inizio Aggiornamento software --------------------------------------------")))
        << monitor.toStdString();
    // The text must not end in a newline, or the last piece of the split would be empty and this
    // would fail.
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("Aggiornamento concluso --------------------------------------------")))
        << monitor.toStdString();
    // The time is the part before the first space. Equal times are accepted, smaller ones are not:
    // 0.1, 0.1, 0.3 passes and 0.3, 0.1 fails. Text that is no number reads as 0, so an untimed
    // line fails as soon as a time above 0 has come before it.
    double previous = 0;
    for (const QString& line : lines) {
        const double at = line.section(QLatin1Char(' '), 0, 0).toDouble();
        EXPECT_GE(at, previous) << line.toStdString();
        previous = at;
    }
}

// Uses one window for two checks, a good one and then an unreadable list. The report of the first
// has to be there before the second, or its absence at the end would prove nothing.
TEST_F(WebUpdateWindowTest, AListThatIsNoListIsToldAndClearsTheReport)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    ASSERT_TRUE(Report(window).contains(QStringLiteral("News page")));
    // The site now answers with bytes that are no package list.
    QByteArray noise(2048, '\0');
    // The bytes follow a formula and not a random generator, so each run tests the same input. The
    // first values are 7, 138 and 16 (131 + 7 = 138; 262 + 7 = 269, and 269 - 253 = 16), with many
    // above 127, which is outside plain ASCII.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 131 + 7) % 253);
    m_files.WriteFile(QStringLiteral("InfoAU.txt"), noise);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.first().contains(QStringLiteral("InfoAU.txt could not be read"))) << m_dialogs.warnings.first().toStdString();
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << "not reported as no updates";
    // A null QString compares equal to an empty one, so this asks for an empty text box.
    EXPECT_EQ(Report(window), QString()) << "the earlier check's report is gone";
    // The reason is also kept in the connection's text box, where it stays readable after the
    // warning has been closed.
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitorConnessione"))->toPlainText().contains(
        QStringLiteral("could not be read")));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
}

// Follows the label that names the folder being read through its three states: no folder yet, a
// folder with a list, and a newly typed folder. The label is found once and read again later, so
// it must be the same object that the window updates.
TEST_F(WebUpdateWindowTest, TheRedistributablePageShowsAndChecksTheFolderItReads)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    auto* read = window.findChild<QLabel*>(QStringLiteral("lblRedistRead"));
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->isVisible());
    const QString redist = QDir::toNativeSeparators(m_root.FilePath(QStringLiteral("redist/AU_Redist")));
    // The settings name redist, which SetUp made, but AU_Redist below it comes only with the first
    // download. The label shows the lower folder, because that is the one an installation would
    // read.
    EXPECT_EQ(read->text(), QStringLiteral("Folder read: ") + redist + QStringLiteral(" - does not exist: download the files or choose another folder"));
    ASSERT_TRUE(Press(window, "cmdDownload"));
    // The same label has changed without the page being opened again. The list is called
    // InfoAU.txt on the site and Action.aup in the folder.
    EXPECT_EQ(read->text(), QStringLiteral("Folder read: ") + redist + QStringLiteral(" - holds the package list Action.aup"));

    // The user types a folder that holds the files themselves: the page shows the folder it reads below
    // it, and installing says which folder is missing.
    const QString flat = m_root.FilePath(QStringLiteral("flat"));
    QDir().mkpath(flat);
    // The list is put directly into the chosen folder, one level too high, as a user might do who
    // copies the files by hand.
    QFile::copy(m_root.FilePath(QStringLiteral("redist/AU_Redist/Action.aup")), flat + QStringLiteral("/Action.aup"));
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("txtRedistFolder"));
    field->setFocus();
    // Selecting the old path first makes the typed one replace it; otherwise the characters would
    // be added to what stands in the field.
    field->selectAll();
    QTest::keyClicks(field, flat);
    QTest::keyClick(field, Qt::Key_Return);
    // Return has stored the folder in the settings file exactly as typed, without the closing
    // slash that SetUp had written.
    EXPECT_EQ(Older::IniFile::Read(m_context.programFolder + QStringLiteral("AutomaticUpdate.ini"), QStringLiteral("Opzioni"),
                  QStringLiteral("RedistFolder")),
        flat);
    EXPECT_TRUE(read->text().startsWith(QStringLiteral("Folder read: ") + QDir::toNativeSeparators(flat + QStringLiteral("/AU_Redist")) + QStringLiteral(" - does not exist")))
        << read->text().toStdString();
    // The press itself goes through: the button stays enabled although the folder is absent, and
    // the warning is what tells the user.
    ASSERT_TRUE(Press(window, "cmdInstallRedist"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.first().endsWith(QDir::toNativeSeparators(flat + QStringLiteral("/AU_Redist"))))
        << m_dialogs.warnings.first().toStdString();

    // A list there that is no list is told as such, and nothing is installed.
    QDir().mkpath(flat + QStringLiteral("/AU_Redist"));
    // Now the folder exists and holds a file of the right name, so the message must come from
    // reading its content and not from its absence.
    m_root.WriteFile(QStringLiteral("flat/AU_Redist/Action.aup"), "not a list at all");
    ASSERT_TRUE(Press(window, "cmdInstallRedist"));
    // The warnings were not cleared, so 2 means one more box for this press.
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    EXPECT_TRUE(m_dialogs.warnings.last().contains(QStringLiteral("could not be read"))) << m_dialogs.warnings.last().toStdString();
    // The page installed before is untouched by both attempts.
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("old news"));
}

// The label must name the settings file by its full path in the system's own notation, and mention
// each of the settings listed below that a user could look for in it.
TEST_F(WebUpdateWindowTest, TheOptionsPageSaysWhereTheSettingsAre)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::OptionsPage);
    auto* file = window.findChild<QLabel*>(QStringLiteral("lblOptionsFile"));
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->isVisible());
    EXPECT_TRUE(file->text().contains(QDir::toNativeSeparators(m_context.programFolder + QStringLiteral("AutomaticUpdate.ini"))))
        << file->text().toStdString();
    for (const char* key : { "[Siti]", "ServerWeb", "AccessType", "Proxy", "RedistFolder", "LogFile", "PublicKey", "README" })
        EXPECT_TRUE(file->text().contains(QString::fromLatin1(key))) << key;
}

// Changes a package after its list was read, in two ways that call for different checks: a flipped
// bit, which leaves the length as it was, and an added byte. The first is tried over the web and
// while downloading the set, the second inside the downloaded set.
TEST_F(WebUpdateWindowTest, ATamperedPackageIsRefusedByNameAndReplacesNothing)
{
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    // Between the check and the installation the package on the site changes, its length kept.
    QByteArray package = ZelkTest::ReadAll(m_files.FilePath(QStringLiteral("news.zip")));
    package[package.size() - 30] = static_cast<char>(package[package.size() - 30] ^ 0x01);
    // One bit of the byte 30 places from the end has been flipped. The archive is as long as the
    // list says, so a comparison of lengths finds nothing and only the digest can tell.
    m_files.WriteFile(QStringLiteral("news.zip"), package);
    ASSERT_TRUE(Press(window, "cmdApply"));
    // The check had already offered News, so the refusal has to come during the installation, when
    // the package has been fetched. The report names the object, and the connection's text box
    // below gives the reason.
    EXPECT_TRUE(Report(window).contains(QStringLiteral("Aggiornamento di News page NON effettuato"))) << Report(window).toStdString();
    const QString monitor = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitorConnessione"))->toPlainText();
    EXPECT_TRUE(monitor.contains(QStringLiteral("/files/news.zip: the package is refused: its SHA-256 digest differs"))) << monitor.toStdString();
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("old news"));
    // The refusal comes before the backup, so no copy of the old page has been made either.
    EXPECT_TRUE(QDir(m_context.backupFolder).entryList(QDir::Files).isEmpty());

    // From the folder of redistributable files: the package there is checked against the list beside it.
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    ASSERT_TRUE(Press(window, "cmdDownload")) << "the set is refused while the site's package is tampered";
    // The refused package is not left in the folder, where a later installation could pick it up.
    EXPECT_FALSE(QFileInfo::exists(m_root.FilePath(QStringLiteral("redist/AU_Redist/news.zip"))));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.first().contains(QStringLiteral("news.zip: the package is refused")));
    // A set that arrived whole and was changed afterwards in its folder.
    package[package.size() - 30] = static_cast<char>(package[package.size() - 30] ^ 0x01);
    // Flipping the same bit a second time restores the original byte, so the package agrees with
    // its list again and the next download succeeds.
    m_files.WriteFile(QStringLiteral("news.zip"), package);
    ASSERT_TRUE(Press(window, "cmdDownload"));
    const QString redistPackage = m_root.FilePath(QStringLiteral("redist/AU_Redist/news.zip"));
    ASSERT_TRUE(QFileInfo::exists(redistPackage));
    // One more byte at the end changes the length, so the reason expected below begins with "it
    // has", not with the digest. Neither the list beside the package nor the site is changed.
    m_root.WriteFile(QStringLiteral("redist/AU_Redist/news.zip"), ZelkTest::ReadAll(redistPackage) + "x");
    ASSERT_TRUE(Press(window, "cmdInstallRedist"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("old news"));
    const QString redistMonitor = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitor"))->toPlainText();
    EXPECT_TRUE(redistMonitor.contains(QDir::toNativeSeparators(redistPackage) + QStringLiteral(": the package is refused: it has ")))
        << redistMonitor.toStdString();
}

// Points the settings at the same server with the scheme http and expects the refusal to name the
// full address of the list.
TEST_F(WebUpdateWindowTest, APlainHttpSiteIsRefusedByName)
{
    const QString site = QStringLiteral("http://127.0.0.1:%1/files/").arg(m_server->Port());
    m_root.WriteFile(QStringLiteral("program/AutomaticUpdate.ini"), (QStringLiteral("[Siti]\r\n0=") + site + QStringLiteral("\r\n")).toLocal8Bit());
    QString error;
    // SetUp's call had filled the context with the HTTPS address, so the context has to be
    // prepared anew from the rewritten file. The language chosen in SetUp may be set differently
    // by it, but the words looked for below are the English ones.
    ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_root.FilePath(QStringLiteral("program")), QString(), m_context, error));
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.first().contains(site + QStringLiteral("InfoAU.txt is not an HTTPS address")))
        << m_dialogs.warnings.first().toStdString();
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    // No request was recorded: the address is turned down for its scheme before anything is asked
    // of the server.
    EXPECT_FALSE(QFileInfo::exists(m_record.FilePath(QStringLiteral("requests.log"))));
}

// Signs the packages and the list, sets the key, and downloads the set. Then the signature of one
// package is taken away and put back, so that the same set is first refused and then installed
// with nothing else changed.
TEST_F(WebUpdateWindowTest, WithAKeySetTheRedistributableSetCarriesItsSignatures)
{
    ZelkTest::TempDir keys;
    // An empty result means that the key could not be made. The private key is found in the same
    // folder as maker.pem.
    const QString publicKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ec"));
    ASSERT_FALSE(publicKey.isEmpty());
    for (const char* zip : { "news.zip", "data.zip", "manual.zip" })
        ASSERT_TRUE(ZelkTest::SignPackage(keys.FilePath(QStringLiteral("maker.pem")), m_files.FilePath(QString::fromLatin1(zip))));
    ASSERT_TRUE(ZelkTest::SignList(keys.FilePath(QStringLiteral("maker.pem")), m_files.FilePath(QStringLiteral("InfoAU.txt")),
        ZelkTest::ListTerms::Current(QStringLiteral("suite"))));
    // The setting holds a file name, which is looked up in the program folder; the key is copied
    // there next. Prepare ran before this setting was written, so the window has to read it from
    // the settings file itself.
    ASSERT_TRUE(Older::IniFile::Write(m_context.programFolder + QStringLiteral("AutomaticUpdate.ini"), QStringLiteral("Opzioni"),
        QStringLiteral("PublicKey"), QFileInfo(publicKey).fileName()));
    QFile::copy(publicKey, m_context.programFolder + QFileInfo(publicKey).fileName());
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::RedistPage);
    ASSERT_TRUE(Press(window, "cmdDownload"));
    // The list's signature is renamed together with the list: InfoAU.txt.sig on the site becomes
    // Action.aup.sig here.
    EXPECT_TRUE(QFileInfo::exists(m_root.FilePath(QStringLiteral("redist/AU_Redist/Action.aup.sig"))));
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    const QString signature = m_root.FilePath(QStringLiteral("redist/AU_Redist/news.zip.sig"));
    ASSERT_TRUE(QFileInfo::exists(signature));
    // Without its signature beside it the package is refused; with it, it installs.
    const QByteArray kept = ZelkTest::ReadAll(signature);
    QFile::remove(signature);
    // Only News loses its signature; the message below must therefore name news.zip.sig, the file
    // that would have to be there.
    ASSERT_TRUE(Press(window, "cmdInstallRedist"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("old news"));
    EXPECT_TRUE(window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitor"))->toPlainText().contains(
        QStringLiteral("news.zip: the package is refused: it has no signature news.zip.sig")));
    // The same bytes go back, and the installation succeeds without a new download. This shows
    // that the absent signature was the sole reason for the refusal.
    m_root.WriteFile(QStringLiteral("redist/AU_Redist/news.zip.sig"), kept);
    ASSERT_TRUE(Press(window, "cmdInstallRedist"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("news.htm")), QByteArray("fresh news"));
}

// Installs version 3 from a signed list, then offers the same window a series of older, altered or
// oversized lists. After each one the page must still be version 3 and nothing may be ready to
// apply.
TEST_F(WebUpdateWindowTest, AReplayedOrRelabelledListInstallsNothingOlder)
{
    ZelkTest::TempDir keys;
    const QString publicKey = ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("maker"), QStringLiteral("ec"));
    // Two keys are made in one folder, maker and other. Only maker's public half is put beside the
    // program; other serves to sign a list that must not verify.
    ASSERT_FALSE(publicKey.isEmpty() || ZelkTest::MakeSigningKey(keys.Path(), QStringLiteral("other"), QStringLiteral("ec")).isEmpty());
    const QString maker = keys.FilePath(QStringLiteral("maker.pem"));
    QFile::copy(publicKey, m_context.programFolder + QStringLiteral("maker.pub.pem"));
    ASSERT_TRUE(Older::IniFile::Write(m_context.programFolder + QStringLiteral("AutomaticUpdate.ini"), QStringLiteral("Opzioni"),
        QStringLiteral("PublicKey"), QStringLiteral("maker.pub.pem")));
    // Two genuine releases of the page, each package and list signed by the maker.
    const auto release = [&](const char* version, const char* text) {
        // The version is part of the package's name, so both releases stay on the site side by
        // side. A replayed old list still finds its package, and its refusal cannot come from a
        // file that is gone.
        const QString zip = QStringLiteral("news-%1.zip").arg(QString::fromLatin1(version));
        m_root.WriteFile(QStringLiteral("package/news.htm"), text);
        // Inside a lambda that returns a value the ASSERT macros do not compile, because they
        // leave the function with a plain return. EXPECT records the failure and goes on.
        EXPECT_TRUE(Zip(m_root.FilePath(QStringLiteral("package")), m_files.FilePath(zip), { QStringLiteral("news.htm") }));
        EXPECT_TRUE(ZelkTest::SignPackage(maker, m_files.FilePath(zip)));
        return "[Objects]\r\n00=News\r\n[News]\r\nStatus=1\r\nGroup=bin\r\nLabel=News page\r\nRealName=news.htm\r\nType=TextHtml\r\n"
               "Actions=Update\r\nUpgradeVersion="
            + QByteArray(version) + "\r\nZipFile=" + zip.toLatin1() + "\r\nSize=1\r\n" + ZelkTest::PackageListKeys(m_files.FilePath(zip));
    };
    const QByteArray oldList = release("2.00.00", "news of version 2");
    m_files.WriteFile(QStringLiteral("InfoAU.txt"), oldList);
    ASSERT_TRUE(ZelkTest::SignList(maker, m_files.FilePath(QStringLiteral("InfoAU.txt")), ZelkTest::ListTerms::Current(QStringLiteral("suite"), 2)));
    // The signature is read before the next list is signed, because signing writes to the same
    // InfoAU.txt.sig.
    const QByteArray oldSignature = ZelkTest::ReadAll(m_files.FilePath(QStringLiteral("InfoAU.txt.sig")));
    m_files.WriteFile(QStringLiteral("InfoAU.txt"), release("3.00.00", "news of version 3"));
    ASSERT_TRUE(ZelkTest::SignList(maker, m_files.FilePath(QStringLiteral("InfoAU.txt")), ZelkTest::ListTerms::Current(QStringLiteral("suite"))));

    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    ASSERT_TRUE(Press(window, "cmdApply"));
    const QString page = m_context.programFolder + QStringLiteral("news.htm");
    // The later cases mean something only if the newer release really is installed and its list
    // has been taken; hence ASSERT and not EXPECT.
    ASSERT_EQ(ZelkTest::ReadAll(page), QByteArray("news of version 3")) << Report(window).toStdString();

    struct Case {
        const char* what;
        QByteArray list;
        const char* signer; // "old": the old list's signature; empty: none
        const char* warning; // empty: checked, nothing due
    };
    // The replacement looks for the whole "UpgradeVersion=2.00.00", so the package name
    // news-2.00.00.zip in the same list is left alone. The result is the genuine old package under
    // a higher number. The old list itself does not change, since QByteArray copies before
    // writing.
    QByteArray relabelled = oldList;
    relabelled.replace("UpgradeVersion=2.00.00", "UpgradeVersion=99.00.00");
    // Each case is stopped at a different point. For the lengths: 2 << 20 is 2097152 spaces, more
    // than the 1048576 bytes allowed for a list, and the signature of 1 << 20 = 1048576 bytes is
    // far beyond the 16384 allowed for one. In that last case the list itself has an ordinary
    // length.
    const Case cases[] = {
        { "the old list replayed", oldList, "old", "InfoAU.txt: refused: it was issued on " },
        { "the old package relabelled 99, unsigned", relabelled, "", "InfoAU.txt: refused: it has no signature" },
        { "relabelled with the old list's signature", relabelled, "old", "InfoAU.txt: refused: its signature does not verify" },
        { "relabelled and signed by another key", relabelled, "other", "InfoAU.txt: refused: its signature does not verify" },
        { "a list of two megabytes", oldList + QByteArray(2 << 20, ' '), "old", "longer than the 1048576 bytes expected" },
        { "a signature of a megabyte", relabelled, "huge", "InfoAU.txt.sig: longer than the 16384 bytes expected" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_files.WriteFile(QStringLiteral("InfoAU.txt"), c.list);
        // The signature left by the previous case must go, or the unsigned case would be tested
        // with a signature after all.
        QFile::remove(m_files.FilePath(QStringLiteral("InfoAU.txt.sig")));
        // Two of the names are special: "old" puts back the saved signature and "huge" writes a
        // filler. Any other non-empty name is the key file to sign with, and an empty one leaves
        // the list unsigned.
        if (QByteArray(c.signer) == "old")
            m_files.WriteFile(QStringLiteral("InfoAU.txt.sig"), oldSignature);
        else if (QByteArray(c.signer) == "huge")
            m_files.WriteFile(QStringLiteral("InfoAU.txt.sig"), QByteArray(1 << 20, 's'));
        else if (*c.signer) {
            ASSERT_TRUE(ZelkTest::SignList(keys.FilePath(QString::fromLatin1(c.signer) + QStringLiteral(".pem")),
                m_files.FilePath(QStringLiteral("InfoAU.txt")), ZelkTest::ListTerms::Current(QStringLiteral("suite"))));
        }
        // The window and its dialogs serve for all cases, so the boxes of the last one have to be
        // cleared before counting.
        m_dialogs.warnings.clear();
        m_dialogs.informations.clear();
        ASSERT_TRUE(Press(window, "cmdVerify"));
        if (*c.warning) {
            ASSERT_EQ(m_dialogs.warnings.size(), 1);
            EXPECT_TRUE(m_dialogs.warnings.first().contains(QString::fromLatin1(c.warning))) << m_dialogs.warnings.first().toStdString();
        } else {
            EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
        }
        // Asked after each case, so a refused list cannot leave an earlier offer waiting for a
        // click.
        EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
        EXPECT_EQ(ZelkTest::ReadAll(page), QByteArray("news of version 3"));
    }
}

// Writes one PublicKey after another into the settings and compares what the Options page says
// with what a check then does. The values cover an unset key, a file in the folder, paths that
// lead out of it, and names without a file behind them.
TEST_F(WebUpdateWindowTest, TheOptionsPageSaysWhetherSignaturesAreChecked)
{
    const QString ini = m_context.programFolder + QStringLiteral("AutomaticUpdate.ini");
    struct Case {
        const char* key;
        const char* says;
    };
    // The content is not a real key. The page judges the setting by where the file lies, so this
    // is enough for the sentence about a required signature.
    m_root.WriteFile(QStringLiteral("program/keys/maker.pub.pem"), "key");
    // The first argument is the target and the second the link's own name: dangling.pem points to
    // later.pem, which does not exist. The link is there, but no file can be read through it, so
    // it is reported like an absent one.
    ASSERT_TRUE(QFile::link(m_root.FilePath(QStringLiteral("program/keys/later.pem")), m_root.FilePath(QStringLiteral("program/keys/dangling.pem"))));
    const Case cases[] = {
        { "", "No PublicKey is set in" },
        { "keys/maker.pub.pem", "must carry a signature that verifies with the public key" },
        { "/tmp/maker.pub.pem", "lies outside the folder" },
        { "../maker.pub.pem", "lies outside the folder" },
        { "keys/missing.pem", "names no file of the folder" },
        { "keys/dangling.pem", "names no file of the folder" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The settings file is written before the window is built, so each window meets the new
        // value from the start.
        ASSERT_TRUE(Older::IniFile::Write(ini, QStringLiteral("Opzioni"), QStringLiteral("PublicKey"), QString::fromLatin1(c.key)));
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::OptionsPage);
        auto* label = window.findChild<QLabel*>(QStringLiteral("lblSignatures"));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        EXPECT_TRUE(label->text().contains(QString::fromLatin1(c.says))) << label->text().toStdString();
        // A refused key stops the check before anything is fetched.
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        m_dialogs.warnings.clear();
        ASSERT_TRUE(Press(window, "cmdVerify"));
        // For the two kinds of refused key the check must give the same reason as the page. For an
        // unset or an accepted key nothing is asserted about the check here.
        if (QByteArray(c.says) == "lies outside the folder" || QByteArray(c.says) == "names no file of the folder") {
            EXPECT_TRUE(m_dialogs.warnings.value(0).contains(QString::fromLatin1(c.says))) << m_dialogs.warnings.value(0).toStdString();
        }
    }
    // The unsigned check is said in the update log too.
    const QString log = QString::fromUtf8(ZelkTest::ReadAll(Suite::UpdateModule::LogPath(Suite::UpdateOptions(m_context.programFolder))));
    // The log is read once, after all cases. The line looked for comes from the first case, whose
    // check ran without a key.
    EXPECT_TRUE(log.contains(QStringLiteral("No PublicKey is set in"))) << log.toStdString();
}

// The project's own sentences of the Options page and of a refused installation are in the window's
// language, as the rest of it.
TEST_F(WebUpdateWindowTest, ItsOwnMessagesAreInTheWindowsLanguage)
{
    // Goes through the window's own sentences in both languages, then asks the Installer directly
    // for its reason, without a window.
    const QString ini = m_context.programFolder + QStringLiteral("AutomaticUpdate.ini");
    struct Case {
        const char* language;
        const char* key;
        const char* says;
    };
    m_root.WriteFile(QStringLiteral("program/keys/maker.pub.pem"), "key");
    // The last case goes back to English with the key unset, the same setting as the first one, so
    // only the language differs between the two.
    const Case cases[] = {
        { "IT", "", "Nessuna PublicKey in" },
        { "IT", "keys/maker.pub.pem", "devono avere una firma che la chiave pubblica" },
        { "EN", "", "No PublicKey is set in" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        m_context.language = QString::fromLatin1(c.language);
        ASSERT_TRUE(Older::IniFile::Write(ini, QStringLiteral("Opzioni"), QStringLiteral("PublicKey"), QString::fromLatin1(c.key)));
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::OptionsPage);
        auto* label = window.findChild<QLabel*>(QStringLiteral("lblSignatures"));
        ASSERT_TRUE(label && label->isVisible());
        // The expected words are kept as UTF-8 bytes and have to be converted as such before the
        // comparison.
        EXPECT_TRUE(label->text().contains(QString::fromUtf8(c.says))) << label->text().toStdString();
    }
    // Without its backup folder nothing is installed, and the reason is Italian for an Italian user.
    Suite::UpdaterContext missing = m_context;
    missing.language = QStringLiteral("IT");
    // The change is made on a copy, so the fixture's own context keeps its real backup folder.
    // Nothing makes the folder "gone", and CanInstall must refuse for that alone.
    missing.backupFolder = m_context.programFolder + QStringLiteral("gone/");
    QString error;
    EXPECT_FALSE(Suite::Installer::CanInstall(missing, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Manca la cartella delle copie"))) << error.toStdString();
    m_context.language = QStringLiteral("EN");
}

namespace {

// The site's list signed by the test key for the suite's channel, with the Byx program of the build's
// version 3.10.2026.0 installed beside the updater.
class SignedListWindowTest : public WebUpdateWindowTest {
protected:
    // The base class comes first: it fills m_context, which Ini() needs for the program folder,
    // and writes the settings file to which the key is added here.
    void SetUp() override
    {
        WebUpdateWindowTest::SetUp();
        ASSERT_FALSE(ZelkTest::MakeSigningKey(m_keys.Path(), QStringLiteral("maker"), QStringLiteral("ec")).isEmpty());
        // The key's bytes are kept so that a test can later show that the installed pub.pem is
        // still the same.
        m_key = ZelkTest::ReadAll(m_keys.FilePath(QStringLiteral("maker.pub.pem")));
        m_root.WriteFile(QStringLiteral("program/pub.pem"), m_key);
        ASSERT_TRUE(Older::IniFile::Write(Ini(), QStringLiteral("Opzioni"), QStringLiteral("PublicKey"), QStringLiteral("pub.pem")));
        m_root.WriteFile(QStringLiteral("program/Byx"), "installed Byx");
        // The installed program is only a line of text and cannot tell its version, so the version
        // is written to a text file beside it, Byx.version.
        ASSERT_TRUE(Zelk::Utils::FileUtils::WriteVersionText(m_context.programFolder + QStringLiteral("Byx"), QStringLiteral("3.10.2026.0")));
    }
    QString Ini() const { return m_context.programFolder + QStringLiteral("AutomaticUpdate.ini"); }
    // One object of a package made of the given files (name=text), in a list signed as told.
    void Publish(const char* section, const char* version, const QStringList& files, const ZelkTest::ListTerms& terms)
    {
        // Puts a complete release on the site, in an order that has to be kept: make the files,
        // zip them, sign the package, write the list with the package's keys, sign the list. The
        // list's signature covers those keys, so a later change to either would be refused. The
        // folder is emptied first, so that no file of an earlier call is left in it.
        QDir(m_root.FilePath(QStringLiteral("made"))).removeRecursively();
        QStringList names;
        for (const QString& file : files) {
            // The text is split at the first equals sign only.
            // "AutomaticUpdate.ini=[Opzioni]\r\nPublicKey=\r\n" gives the name AutomaticUpdate.ini
            // and the content "[Opzioni]\r\nPublicKey=\r\n", with its own equals sign kept. A name
            // may hold a folder, as in platforms/libqxcb.so.
            m_root.WriteFile(QStringLiteral("made/") + file.section(QLatin1Char('='), 0, 0), file.section(QLatin1Char('='), 1).toLatin1());
            names << file.section(QLatin1Char('='), 0, 0);
        }
        const QString zip = m_files.FilePath(QStringLiteral("byx.zip"));
        // Zip adds to an archive that exists, so entries of the previous case would otherwise be
        // carried over into this one.
        QFile::remove(zip);
        ASSERT_TRUE(Zip(m_root.FilePath(QStringLiteral("made")), zip, names));
        ASSERT_TRUE(ZelkTest::SignPackage(m_keys.FilePath(QStringLiteral("maker.pem")), zip));
        // Only the section and the version vary. RealName stays Byx for each object, so the
        // installed version compared is that of Byx even when the section is called suiteupdate.
        m_files.WriteFile(QStringLiteral("InfoAU.txt"),
            "[Objects]\r\n00=" + QByteArray(section) + "\r\n[" + section + "]\r\nStatus=1\r\nGroup=bin\r\nLabel=Arch diagrams\r\n"
                "RealName=Byx\r\nType=Application\r\nActions=Update\r\nUpgradeVersion=" + version
                + "\r\nZipFile=byx.zip\r\nSize=1\r\n" + ZelkTest::PackageListKeys(zip));
        ASSERT_TRUE(ZelkTest::SignList(m_keys.FilePath(QStringLiteral("maker.pem")), m_files.FilePath(QStringLiteral("InfoAU.txt")), terms));
    }
    ZelkTest::TempDir m_keys;
    QByteArray m_key;
};

} // namespace

// Lists of the other channel, expired or older than the last one taken are refused by name in the
// window's language; a genuine older list installs nothing; a two-field version installs and is
// written, so it is not due again.
TEST_F(SignedListWindowTest, ListsAreTakenForTheirChannelAndTimeOnly)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The milliseconds are cut off, leaving a time in whole seconds. Cutting can only make a time
    // earlier, so issued(0) never lies ahead of the clock.
    const auto issued = [&now](int daysAgo) { return QDateTime::fromSecsSinceEpoch(now.addDays(-daysAgo).toSecsSinceEpoch(), Qt::UTC); };
    struct Case {
        const char* what;
        const char* version;
        ZelkTest::ListTerms terms;
        bool seenNow; // a list issued now was taken first
        const char* english; // the refusal shown; empty: the list is taken
        const char* italian;
        const char* installed; // the version written beside Byx afterwards
    };
    // Versions are compared field by field as numbers: 3.10.2025 is older than 3.10.2026.0 because
    // 2025 is less than 2026, and 3.11 is newer because 11 is greater than 10, though it has only
    // two fields. The refused lists all offer 3.11, so it is the refusal, and not the version,
    // that keeps them from being installed.
    const Case cases[] = {
        { "an older signed list", "3.10.2025", { QStringLiteral("suite"), issued(0), now.addDays(30) }, false, "", "", "3.10.2026.0" },
        { "a list of another channel", "3.11", { QStringLiteral("byx-stable"), issued(0), now.addDays(30) }, false,
            "InfoAU.txt: refused: it was signed for the channel \"byx-stable\", not for \"suite\"",
            "InfoAU.txt: rifiutato: è firmato per il canale \"byx-stable\", non per \"suite\"", "3.10.2026.0" },
        { "an expired list", "3.11", { QStringLiteral("suite"), issued(40), now.addDays(-1) }, false,
            "InfoAU.txt: refused: it expired on ", "InfoAU.txt: rifiutato: è scaduto il ", "3.10.2026.0" },
        { "a list older than the last one taken", "3.11", { QStringLiteral("suite"), issued(3), now.addDays(30) }, true,
            "InfoAU.txt: refused: it was issued on ", "InfoAU.txt: rifiutato: è stato emesso il ", "3.10.2026.0" },
        { "a two-field version", "3.11", { QStringLiteral("suite"), issued(0), now.addDays(30) }, false, "", "", "3.11" },
    };
    for (const char* language : { "EN", "IT" }) {
        const bool italian = QByteArray(language) == "IT";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            // The record of the newest list taken outlives a window. Without removing it, a list
            // with the fixed issue time of "now" would be older than one taken a moment later in a
            // previous case, and would be refused for the wrong reason.
            QFile::remove(Suite::UpdateOptions::SeenListsFile());
            // The two-field case leaves 3.11 behind, so the version goes back to its starting
            // value before each case.
            ASSERT_TRUE(Zelk::Utils::FileUtils::WriteVersionText(m_context.programFolder + QStringLiteral("Byx"), QStringLiteral("3.10.2026.0")));
            m_context.language = QString::fromLatin1(language);
            Suite::UpdaterWindow window(m_context);
            ASSERT_TRUE(ZelkTest::ShowActive(&window));
            ClickColumn(window, Suite::UpdaterWindow::WebPage);
            m_dialogs.warnings.clear();
            // A list issued now is taken first, and its time is recorded. The list that follows
            // was issued three days ago and has not expired, so its refusal can only come from
            // that record.
            if (c.seenNow) {
                Publish("Byx", "3.10.2026", { QStringLiteral("Byx=new Byx") }, ZelkTest::ListTerms::Current(QStringLiteral("suite")));
                ASSERT_TRUE(Press(window, "cmdVerify"));
                ASSERT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
            }
            Publish("Byx", c.version, { QStringLiteral("Byx=new Byx") }, c.terms);
            m_dialogs.warnings.clear();
            m_dialogs.informations.clear();
            ASSERT_TRUE(Press(window, "cmdVerify"));
            if (*c.english) {
                const QString words = QString::fromUtf8(italian ? "Non \u00e8 stato possibile scaricare l'elenco dei pacchetti: "
                                                                : "The package list could not be fetched: ");
                ASSERT_EQ(m_dialogs.warnings.size(), 1);
                // The address follows directly after the program's words, so the message shows
                // which site sent the list.
                EXPECT_TRUE(m_dialogs.warnings.first().contains(words + QStringLiteral("https://127.0.0.1:")))
                    << m_dialogs.warnings.first().toStdString();
                EXPECT_TRUE(m_dialogs.warnings.first().contains(QString::fromUtf8(italian ? c.italian : c.english)))
                    << m_dialogs.warnings.first().toStdString();
                EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
            } else if (QByteArray(c.installed) == "3.11") {
                ASSERT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
                // Press fails on a disabled button, so this also asserts that 3.11 was found to be
                // due.
                ASSERT_TRUE(Press(window, "cmdApply"));
                EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("Byx")), QByteArray("new Byx"));
                // Checked again, what was installed is not due any more.
                ASSERT_TRUE(Press(window, "cmdVerify"));
                // The second check reads the version file that the installation wrote. Had it kept
                // 3.10.2026.0, the same offer would come back after each update.
                EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
            } else {
                EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
            }
            // The file holds the version as the list gave it, "3.11", with a newline and without
            // fields added to fill it up.
            EXPECT_EQ(ZelkTest::ReadAll(Zelk::Utils::FileUtils::VersionTextPath(m_context.programFolder + QStringLiteral("Byx"))),
                QByteArray(c.installed) + "\n");
            m_root.WriteFile(QStringLiteral("program/Byx"), "installed Byx");
        }
    }
    m_context.language = QStringLiteral("EN");
}

// A list signed with an issue time days ahead of the computer's clock is refused with the reason and
// not kept as the newest taken, so the next honest list is taken and installs.
TEST_F(SignedListWindowTest, AListFromTheFutureIsRefusedAndTheNextHonestOneTaken)
{
    QFile::remove(Suite::UpdateOptions::SeenListsFile());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Two days ahead, well beyond any small difference between clocks. Whole seconds are used so
    // that the text made from this value matches the one in the message.
    const QDateTime ahead = QDateTime::fromSecsSinceEpoch(now.addDays(2).toSecsSinceEpoch(), Qt::UTC);
    Suite::UpdaterWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    Publish("Byx", "3.11", { QStringLiteral("Byx=new Byx") }, { QStringLiteral("suite"), ahead, now.addDays(30) });
    ASSERT_TRUE(Press(window, "cmdVerify"));
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings.first().contains(QStringLiteral("InfoAU.txt: refused: it was issued on %1, later than this computer's clock (")
                                                        .arg(Older::SignedList::TimeText(ahead))))
        << m_dialogs.warnings.first().toStdString();
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    // An invalid time means that nothing was recorded for the channel. Had the future time been
    // kept, an honest list issued today would count as two days too old until the clock had caught
    // up.
    EXPECT_FALSE(Older::SignedList::LastSeen(Suite::UpdateOptions::SeenListsFile(), QStringLiteral("suite")).isValid());

    m_dialogs.warnings.clear();
    // The same version and files as before, signed with a present issue time; the time is the only
    // thing that decides between the two lists.
    Publish("Byx", "3.11", { QStringLiteral("Byx=new Byx") }, ZelkTest::ListTerms::Current(QStringLiteral("suite")));
    ASSERT_TRUE(Press(window, "cmdVerify"));
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Press(window, "cmdApply"));
    EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("Byx")), QByteArray("new Byx"));
}

// A signed package of an object may not write the key, the updater's settings or the updater itself,
// nor anything that would run inside the updater or stop its updates: Qt's configuration, a Qt
// plug-in folder, a library the updater loads, the packaged-copy marker. Such a package is refused
// by the name before anything is backed up or written. The updater's own object may bring the
// updater, never the key; a plug-in of the suite is installed as any file.
TEST_F(SignedListWindowTest, APackageCannotReplaceTheChecksThatVerifyIt)
{
    // An installed updater is needed so that a package bringing another one would have something
    // to replace.
    m_root.WriteFile(QStringLiteral("program/suiteupdate"), "installed updater");
    // The settings are read after SetUp, so they include the PublicKey whose loss would end the
    // checking of signatures.
    const QByteArray settings = ZelkTest::ReadAll(Ini());
    struct Case {
        const char* what;
        const char* section;
        QStringList files;
        const char* refused; // the entry named; empty: installed
    };
    // Most refused packages also hold a harmless new Byx. It must not be installed either: one
    // forbidden entry turns down the whole package. The last two cases are the counterpart,
    // showing that the rule does not stop the updater's own release or an ordinary plug-in and a
    // language file.
    const Case cases[] = {
        { "a package holding the key", "Byx", { QStringLiteral("Byx=new Byx"), QStringLiteral("pub.pem=another key") }, "pub.pem" },
        { "a package holding the updater", "Byx", { QStringLiteral("Byx=new Byx"), QStringLiteral("suiteupdate=another updater") },
            "suiteupdate" },
        { "a package holding the settings", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("AutomaticUpdate.ini=[Opzioni]\r\nPublicKey=\r\n") },
            "AutomaticUpdate.ini" },
        { "a package holding Qt's configuration", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("qt.conf=[Paths]\r\nPlugins=.\r\n") }, "qt.conf" },
        { "a package holding a platform plug-in", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("platforms/libqxcb.so=not Qt's") }, "platforms/libqxcb.so" },
        { "a package holding an image format plug-in", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("imageformats/libqpng.so=not Qt's") }, "imageformats/libqpng.so" },
        { "a package holding an accessibility bridge, a kind this system has none of", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("accessiblebridge/libq.so=not Qt's") }, "accessiblebridge/libq.so" },
        { "a package holding a virtual keyboard plug-in, of a module this system has not", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("virtualkeyboard/libq.so=not Qt's") }, "virtualkeyboard/libq.so" },
        { "a package holding a KDE framework's plug-in", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("kf5/kio/libq.so=not KDE's") }, "kf5/kio/libq.so" },
        { "a package holding a library the updater loads", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("libsqlite3.so.0=not SQLite") }, "libsqlite3.so.0" },
        { "a package holding the packaged-copy marker", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("installed-from-package=vexa-suite\n") }, "installed-from-package" },
        { "the updater's own object holding the key", "suiteupdate",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("pub.pem=another key") }, "pub.pem" },
        { "the updater's own object holding Qt's core library", "suiteupdate",
            { QStringLiteral("suiteupdate=new updater"), QStringLiteral("libQt5Core.so.5=not Qt") }, "libQt5Core.so.5" },
        { "the updater's own object bringing the updater", "suiteupdate",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("suiteupdate=new updater") }, "" },
        { "a package bringing a plug-in of the suite", "Byx",
            { QStringLiteral("Byx=new Byx"), QStringLiteral("libbrackethub.so=new hub"), QStringLiteral("language/Byx_PL.qm=words") }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(Suite::UpdateOptions::SeenListsFile());
        Publish(c.section, "3.11", c.files, ZelkTest::ListTerms::Current(QStringLiteral("suite")));
        // Taken after Publish and before the window, so the comparison covers the check and the
        // installation together.
        const QStringList before = FolderState(m_context.programFolder);
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        // Both presses must go through in the refused cases too: the list and its signatures are
        // in order, and only the package's content, looked at on installing, is objected to.
        ASSERT_TRUE(Press(window, "cmdVerify"));
        ASSERT_TRUE(Press(window, "cmdApply"));
        // Asked in each case, refused or installed: no package of this test may change the key or
        // the settings.
        EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("pub.pem")), m_key);
        EXPECT_EQ(ZelkTest::ReadAll(Ini()), settings);
        if (*c.refused) {
            EXPECT_TRUE(Report(window).contains(QStringLiteral("Aggiornamento di Arch diagrams NON effettuato"))) << Report(window).toStdString();
            const QString monitor = window.findChild<QPlainTextEdit*>(QStringLiteral("txtMonitorConnessione"))->toPlainText();
            // The message names the forbidden entry with its folder, as in "platforms/libqxcb.so",
            // so the maker of the package can find it.
            EXPECT_TRUE(monitor.contains(QStringLiteral("byx.zip: the package is refused: it holds %1, which no package may replace")
                                             .arg(QLatin1String(c.refused))))
                << monitor.toStdString();
            EXPECT_EQ(FolderState(m_context.programFolder), before) << "nothing is written, no backup either";
        } else {
            // Each file of an accepted package must have arrived with its exact bytes, split into
            // name and content as Publish does it.
            for (const QString& file : c.files)
                EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + file.section(QLatin1Char('='), 0, 0)),
                    file.section(QLatin1Char('='), 1).toLatin1());
            m_root.WriteFile(QStringLiteral("program/suiteupdate"), "installed updater");
            m_root.WriteFile(QStringLiteral("program/Byx"), "installed Byx");
        }
        // An accepted package has raised the version to 3.11. Put back to 3.10.2026.0, the next
        // case's 3.11 is due again.
        ASSERT_TRUE(Zelk::Utils::FileUtils::WriteVersionText(m_context.programFolder + QStringLiteral("Byx"), QStringLiteral("3.10.2026.0")));
    }
}

// A database whose version query is refused is not updated: the report says its version check was not
// possible, in the window's language, and the update log gives the reason.
TEST_F(WebUpdateWindowTest, AVersionQueryThatIsRefusedEndsTheObjectsCheckNotPossible)
{
    // SQLite takes an empty file for an empty database, so the table can be made in it directly.
    m_root.WriteFile(QStringLiteral("program/archive.db"), QByteArray());
    {
        // The block ends before removeDatabase is called, so the connection and its query are gone
        // by then. Qt warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("versions"));
        db.setDatabaseName(m_context.programFolder + QStringLiteral("archive.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Versione (v TEXT)")) && q.exec(QStringLiteral("INSERT INTO Versione VALUES ('1.0')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("versions"));
    // The query asks printf for a text of 2000000000 characters, which would take about two
    // gigabytes if it ran. It must be refused for the function it calls. No db.zip is made, as the
    // object never becomes due.
    m_files.WriteFile(QStringLiteral("InfoAU.txt"),
        "[Objects]\r\n00=Db\r\n[Db]\r\nStatus=1\r\nGroup=bin\r\nLabel=Archive\r\nRealName=archive.db\r\nType=Database\r\n"
        "QueryVersion=SELECT printf('%.*c', 2000000000, 'x') FROM Versione\r\nActions=Update\r\nUpgradeVersion=2.0\r\nZipFile=db.zip\r\n");
    const std::pair<const char*, const char*> cases[] = { { "EN", "Into pc:     Archive version check not possible: " },
        { "IT", "Sul pc:      Archive verifica della versione non possibile: " } };
    for (const auto& [language, line] : cases) {
        SCOPED_TRACE(language);
        m_context.language = QString::fromLatin1(language);
        m_dialogs.informations.clear();
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        ASSERT_TRUE(Press(window, "cmdVerify"));
        // The line goes on with the full path of the database, so a user with several of them
        // knows which one is meant.
        EXPECT_TRUE(Report(window).contains(QString::fromLatin1(line) + m_context.programFolder + QStringLiteral("archive.db: ")))
            << Report(window).toStdString();
        // An object whose version stays unknown for this reason is not offered, and the check ends
        // as one with nothing due.
        EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
    }
    const QString log = QString::fromUtf8(ZelkTest::ReadAll(Suite::UpdateModule::LogPath(Suite::UpdateOptions(m_context.programFolder))));
    // The window gives the short statement and the log the cause, here the name of the function
    // that was not allowed.
    EXPECT_TRUE(log.contains(QStringLiteral("it calls printf(), which a version query does not need"))) << log.toStdString();
    m_context.language = QStringLiteral("EN");
}

// A packaged copy as the package installs it, with no update site set: the check says that its
// updates come through the package manager, not that the administrator's file lacks a site.
TEST_F(WebUpdateWindowTest, APackagedCopyWithoutASiteSaysItsUpdatesComeThroughThePackageManager)
{
    // The marker file alone makes this folder a packaged copy. It is a separate folder, so the
    // settings file with a site that SetUp wrote is not found in it.
    m_root.WriteFile(QStringLiteral("packaged/installed-from-package"), "vexa-suite\n");
    Suite::UpdaterContext context;
    QString error;
    ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_root.FilePath(QStringLiteral("packaged")), QString(), context, error))
        << error.toStdString();
    context.language = QStringLiteral("EN");
    ASSERT_TRUE(context.fromPackage);
    // Confirms the starting point: without a site, the sentence looked for below cannot come from
    // a list that was fetched.
    ASSERT_TRUE(context.baseAddress.isEmpty());

    Suite::UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    const QString told = QStringLiteral("This copy's updates come through the system's package manager.");
    EXPECT_TRUE(Report(window).contains(told)) << Report(window).toStdString();
    // The whole list is compared, so there is exactly one box, and its text is the window's title,
    // " / " and the sentence.
    EXPECT_EQ(m_dialogs.informations, QStringList { window.windowTitle() + QStringLiteral(" / ") + told });
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    // The settings file must not be created by opening the window or checking either.
    EXPECT_FALSE(QFileInfo::exists(m_root.FilePath(QStringLiteral("packaged/AutomaticUpdate.ini"))));
}

// A packaged copy's Options page and its check name the package manager only, in either language:
// no settings file to edit, no public key to miss, and no such warning in the log.
TEST_F(WebUpdateWindowTest, APackagedCopysOptionsNameThePackageManagerOnly)
{
    m_root.WriteFile(QStringLiteral("packaged/installed-from-package"), "vexa-suite\n");
    const QString folder = m_root.FilePath(QStringLiteral("packaged"));
    // Context and window are built anew for each language, while the folder stays the same.
    for (const char* language : { "EN", "IT" }) {
        SCOPED_TRACE(language);
        Suite::UpdaterContext context;
        QString error;
        ASSERT_TRUE(Suite::UpdaterStartup::Prepare(folder, QString(), context, error)) << error.toStdString();
        context.language = QString::fromLatin1(language);
        ASSERT_TRUE(context.fromPackage);
        Suite::UpdaterWindow window(context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::OptionsPage);
        QStringList shown;
        // Labels that are not visible are skipped. They may belong to pages the user has not
        // opened, and their words would upset the search for names that must be absent.
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible())
                shown << label->text();
        const QString page = shown.join(QLatin1Char('\n'));
        // The expected sentence is taken from the program's own texts and completed with the
        // folder, so rewording it there does not break this test.
        EXPECT_TRUE(page.contains(Suite::UpdaterTexts::Get(Suite::UpdaterText::FromPackageManager, context.language)
                                      .arg(QDir::toNativeSeparators(context.programFolder))))
            << page.toStdString();
        for (const char* absent : { "AutomaticUpdate.ini", "PublicKey", "[Siti]" })
            EXPECT_FALSE(page.contains(QString::fromLatin1(absent))) << absent << " in " << page.toStdString();
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        ASSERT_TRUE(Press(window, "cmdVerify"));
        EXPECT_FALSE(Report(window).contains(QStringLiteral("PublicKey"))) << Report(window).toStdString();
        // The shipped guide, as this copy shows it.
        const QString guide = QStringLiteral("Byx_%1/2050_GuidaAU.htm").arg(context.language);
        QDir().mkpath(QFileInfo(m_root.FilePath(QStringLiteral("packaged/") + guide)).path());
        // QFile::copy does not overwrite and returns false if the target exists, so a guide left
        // by an earlier run of the loop is removed first. The folder has to exist as well.
        QFile::remove(m_root.FilePath(QStringLiteral("packaged/") + guide));
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + guide,
            m_root.FilePath(QStringLiteral("packaged/") + guide)));
        // The guide is in place before the page is opened, so the page has it to read.
        ClickColumn(window, Suite::UpdaterWindow::HelpPage);
        auto* browser = window.findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QString help = browser->toPlainText();
        // The text is read as the browser shows it, not from the file, since what matters is what
        // the user of a packaged copy gets to see.
        EXPECT_FALSE(help.contains(QStringLiteral("AutomaticUpdate.ini"))) << help.toStdString();
        EXPECT_TRUE(help.contains(context.language == QLatin1String("EN") ? QStringLiteral("package manager")
                                                                          : QStringLiteral("gestore dei pacchetti")))
            << help.toStdString();
    }
    // The log is looked for in the settings folder and not beside the programs, where a packaged
    // copy writes nothing.
    const QString log = QString::fromUtf8(ZelkTest::ReadAll(QDir(Older::SettingsFolder::Path()).filePath(QStringLiteral("AutomaticUpdate.LOG"))));
    EXPECT_FALSE(log.contains(QStringLiteral("PublicKey"))) << log.toStdString();
}

// A copy installed from the system's package (the marker beside the programs, as the package puts
// it): the check tells which newer versions the site offers and that they come through the package
// manager; nothing is fetched, installed or written into the program folder, no backup folder either.
TEST_F(WebUpdateWindowTest, APackagedCopyIsOnlyToldOfTheNewerVersionsAndWritesNothingBesideItself)
{
    // The day log where the program keeps it, in the settings folder.
    Older::ProgramLog::Start(QStringLiteral("suiteupdate"), QStringLiteral("Automatic Update"));
    // Removed before the window is opened, so that its absence at the end shows that it was not
    // made again.
    QDir(m_context.backupFolder).removeRecursively();
    m_root.WriteFile(QStringLiteral("program/installed-from-package"), "vexa-suite\n");
    // The shipped guide beside it.
    const QString guide = QStringLiteral("Byx_EN/2050_GuidaAU.htm");
    ASSERT_TRUE(QDir().mkpath(m_root.FilePath(QStringLiteral("program/Byx_EN"))));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + guide,
        m_root.FilePath(QStringLiteral("program/") + guide)));
    // Unlike FolderState this compares sizes and times of change to the millisecond, so rewriting
    // a file with the same bytes is noticed too. It looks at the top level only; a file added
    // inside a subfolder shows through the time of that folder.
    const auto folderState = [this] {
        QStringList state;
        QDir program(m_root.FilePath(QStringLiteral("program")));
        for (const QFileInfo& file : program.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            state << file.fileName() + QLatin1Char(' ') + QString::number(file.size())
                    + file.lastModified().toString(QStringLiteral(" yyyyMMddhhmmsszzz"));
        return state;
    };
    Suite::UpdaterContext context;
    QString error;
    ASSERT_TRUE(Suite::UpdaterStartup::Prepare(m_root.FilePath(QStringLiteral("program")), QString(), context, error));
    context.language = QStringLiteral("EN");
    EXPECT_TRUE(context.fromPackage);
    // Taken after Prepare, so the comparison at the end covers what the window and its check do.
    const QStringList before = folderState();

    Suite::UpdaterWindow window(context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    ASSERT_TRUE(Press(window, "cmdVerify"));
    const QString report = Report(window);
    EXPECT_TRUE(report.startsWith(QStringLiteral("The newer versions are available through the system's package manager.\n")))
        << report.toStdString();
    // The offers are still listed as in a copy that updates itself; only the sentence before them
    // and the absent buttons differ.
    EXPECT_TRUE(report.contains(QStringLiteral("Aggiornamento di News page dalla versione  alla versione 2")));
    // Neither an update of its own nor the redistributable files are offered.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isVisible());
    Older::IconToolButton* redist = nullptr;
    // The button is looked for among all of the column's buttons and must exist but be hidden.
    // Without the test for null, a button that was renumbered would look like one that is hidden.
    for (auto* button : window.findChildren<Older::IconToolButton*>())
        if (button->Index() == Suite::UpdaterWindow::RedistPage)
            redist = button;
    ASSERT_NE(redist, nullptr);
    EXPECT_FALSE(redist->isVisible());
    // The pages the column opens and the guide, read whole, name no other road.
    for (int page : { Suite::UpdaterWindow::WebPage, Suite::UpdaterWindow::RestorePage, Suite::UpdaterWindow::OptionsPage,
             Suite::UpdaterWindow::HelpPage }) {
        SCOPED_TRACE(page);
        ClickColumn(window, page);
        // ClickColumn does not tell whether it found a button, so the page is confirmed before its
        // texts are judged.
        ASSERT_EQ(window.CurrentPage(), page);
        const QString shown = ZelkTest::ShownTexts(window);
        // An empty result means that no other way of updating was found in the shown texts;
        // otherwise it holds what was found.
        EXPECT_EQ(ZelkTest::OtherUpdateRoadIn(shown), QString()) << shown.toStdString();
    }

    EXPECT_EQ(folderState(), before);
    EXPECT_FALSE(QFileInfo::exists(context.backupFolder));
    EXPECT_EQ(ZelkTest::ReadAll(context.programFolder + QStringLiteral("news.htm")), QByteArray("old news"));
    // Empty parts are skipped because the record ends in a newline. The exact comparison allows
    // one request, for the list, and so rules out a request for a package or a signature.
    const QStringList requests = QString::fromUtf8(ZelkTest::ReadAll(m_record.FilePath(QStringLiteral("requests.log"))))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(requests, QStringList { QStringLiteral("GET /files/InfoAU.txt") }) << "no package is fetched";
}

namespace {

// The section names base0, base1... or, with one, the name itself count times.
QStringList Sections(const char* base, int count, bool one)
{
    // Sections("Db", 3, false) gives Db0, Db1, Db2, and with true it gives Db three times.
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << (one ? QString::fromLatin1(base) : QString::fromLatin1(base) + QString::number(i));
    return names;
}

// A site whose list offers database objects read by a version query that runs for hours on the
// installed database: a self-join of a table of 300 rows, four times over.
class SlowQueryWindowTest : public WebUpdateWindowTest {
protected:
    // The fixture's database is filled once with 300 rows, from 1.1 to 1.300. Joined with itself
    // four times over that makes 300 * 300 * 300 * 300 = 8100000000 combinations, from a file that
    // stays small and is quick to make.
    void SetUp() override
    {
        WebUpdateWindowTest::SetUp();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("slow"));
        db.setDatabaseName(m_context.programFolder + QStringLiteral("archive.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Versione (v TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                                          "INSERT INTO Versione SELECT '1.' || i FROM n")));
        db.close();
        // The handle is emptied before the connection is removed, because Qt warns if a handle to
        // the connection is still held at that moment.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("slow"));
    }
    // The objects' sections under the keys given, in order.
    void PublishSlow(const QStringList& keySections)
    {
        // Writes one numbered key for each name but one section for each different name: 100 times
        // Db gives the keys 00 to 99 and a single [Db]. The program must then notice by itself
        // that all the keys mean the same object.
        QByteArray objects = "[Objects]\r\n", sections;
        QStringList written;
        for (int key = 0; key < keySections.size(); ++key) {
            const QString& section = keySections[key];
            objects += QStringLiteral("%1=%2\r\n").arg(key, 2, 10, QLatin1Char('0')).arg(section).toLatin1();
            if (written.contains(section))
                continue;
            written << section;
            // The maximum over joined texts cannot be known before the last combination has been
            // formed, so the query has no early end and must be stopped from outside.
            sections += "[" + section.toLatin1() + "]\r\nStatus=1\r\nGroup=bin\r\nLabel=" + section.toLatin1()
                + "\r\nRealName=archive.db\r\nType=Database\r\nQueryVersion=SELECT max(a.v || b.v || c.v || d.v) FROM Versione a, "
                  "Versione b, Versione c, Versione d\r\nActions=Update\r\nUpgradeVersion=2.0\r\nZipFile=db.zip\r\n";
        }
        m_files.WriteFile(QStringLiteral("InfoAU.txt"), objects + sections);
    }
};

} // namespace

// The version queries of one check share one deadline, and an object named under every key is
// checked once: the check ends soon after the two seconds, not after two seconds for each.
TEST_F(SlowQueryWindowTest, AllTheQueriesOfACheckEndAtOneDeadline)
{
    // The two cases tell apart two rules: the first would take too long if an object were checked
    // once for each key, the second if each object had two seconds of its own.
    const struct {
        const char* what;
        QStringList sections;
        int stopped; // the objects reported stopped
    } cases[] = {
        { "one object under all 100 keys", Sections("Db", 100, true), 1 },
        { "ten objects", Sections("Db", 10, false), 10 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PublishSlow(c.sections);
        m_dialogs.informations.clear();
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        QElapsedTimer clock;
        // The clock starts after the window is shown, so it measures the press alone, and the
        // press returns when the check is over.
        clock.start();
        ASSERT_TRUE(Press(window, "cmdVerify"));
        // Two seconds for each object would be 20 or 200; the one deadline leaves the overhead only.
        EXPECT_LT(clock.elapsed(), 15000);
        const QString report = Report(window);
        // Objects whose turn comes after the deadline are still reported, which gives 10 lines for
        // ten objects and 1 line for one object under 100 keys.
        EXPECT_EQ(report.count(QStringLiteral("was stopped after 2 seconds")), c.stopped) << report.toStdString();
        EXPECT_EQ(report.count(QStringLiteral("Into server: ")), c.stopped) << report.toStdString();
        EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
    }
}

// While the check runs the window answers: its box offers Cancel, which stops the running query at
// once; nothing is chosen for updating.
TEST_F(SlowQueryWindowTest, TheCheckAnswersCancel)
{
    PublishSlow(Sections("Db", 100, true));
    Suite::UpdaterWindow window(m_context);
    // Far longer than the test: only Cancel can end this check.
    window.SetCheckTimeLimit(3600 * 1000);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::UpdaterWindow::WebPage);
    bool pressedCancel = false;
    QTimer watch;
    // The press below does not return until the check ends, so Cancel has to be pressed from a
    // timer that fires meanwhile. This works only while the check lets events through, and that is
    // the very thing being tested. The timer's early returns wait until the box is visible.
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
        auto* box = window.findChild<QProgressDialog*>(QStringLiteral("frmChecking"));
        if (pressedCancel || !box || !box->isVisible())
            return;
        auto* cancel = box->findChild<QPushButton*>();
        ASSERT_TRUE(cancel);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(box->labelText(), QStringLiteral("Checking the installed versions..."));
        EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdVerify"))->isEnabled()) << "no second check meanwhile";
        // Set before the click, because the click may let further events run, and another tick of
        // the timer must not press a second time.
        pressedCancel = true;
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start(50);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(Press(window, "cmdVerify"));
    watch.stop();
    EXPECT_TRUE(pressedCancel);
    // 600000 milliseconds are ten minutes: generous for a slow machine and still far below the
    // hour at which the deadline would end the check.
    EXPECT_LT(clock.elapsed(), 600000) << "ended by Cancel, not by its deadline";
    EXPECT_TRUE(Report(window).contains(QStringLiteral("Check cancelled: no update was chosen."))) << Report(window).toStdString();
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdApply"))->isEnabled());
    // After the cancelled check the button works again, so the user can start another one.
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("cmdVerify"))->isEnabled());
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << "a cancelled check does not say there is nothing to install";
}

// An installed program whose version cannot be read may be newer than the offer: the report says so,
// the user is asked with No as the default, and only a Yes installs the offer over it.
TEST_F(SignedListWindowTest, AnInstalledVersionThatCannotBeReadIsReplacedOnlyWhenTheUserSaysSo)
{
    // The refusal runs first and must leave the old program in place. In the second round the
    // list, files and prompt are the same, and only the answer differs.
    for (const bool yes : { false, true }) {
        SCOPED_TRACE(yes ? "installed over" : "kept");
        QFile::remove(Suite::UpdateOptions::SeenListsFile());
        m_root.WriteFile(QStringLiteral("program/Byx"), "installed Byx");
        // The last field is a letter and not a number, so the file exists but gives no version to
        // compare.
        m_root.WriteFile(QStringLiteral("program/Byx.version"), "3.10.x\n");
        Publish("Byx", "3.11", { QStringLiteral("Byx=new Byx") }, ZelkTest::ListTerms::Current(QStringLiteral("suite")));
        m_dialogs.defaultNoQuestions.clear();
        m_dialogs.informations.clear();
        // The answer has to be queued before the check, because the question comes up while
        // cmdVerify is being handled.
        m_dialogs.yesQueue = { yes };
        Suite::UpdaterWindow window(m_context);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ClickColumn(window, Suite::UpdaterWindow::WebPage);
        ASSERT_TRUE(Press(window, "cmdVerify"));
        EXPECT_TRUE(Report(window).contains(QStringLiteral("Into pc:     Arch diagrams version check not possible: %1Byx: its installed version cannot be read")
                                                .arg(m_context.programFolder)))
            << Report(window).toStdString();
        // The box recorded here is of the kind that has No as its default, so pressing Enter
        // without reading keeps the installed program.
        ASSERT_EQ(m_dialogs.defaultNoQuestions.size(), 1);
        EXPECT_TRUE(m_dialogs.defaultNoQuestions[0].contains(QStringLiteral(
            "The installed version of Arch diagrams cannot be read, so it is not known whether the offered one is newer.")))
            << m_dialogs.defaultNoQuestions[0].toStdString();
        auto* apply = window.findChild<QPushButton*>(QStringLiteral("cmdApply"));
        // The answer alone decides whether there is something to apply.
        EXPECT_EQ(apply->isEnabled(), yes);
        if (yes) {
            ASSERT_TRUE(Press(window, "cmdApply"));
            EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("Byx")), QByteArray("new Byx"));
            // Installing has replaced the unreadable version with the offered one, so the next
            // check can compare again without asking.
            EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("Byx.version")), QByteArray("3.11\n"));
        } else {
            // After a No nothing is left to do, and the check closes with the same box as one that
            // found nothing newer.
            EXPECT_TRUE(m_dialogs.informations.value(0).contains(NothingDue(m_context.language)));
            EXPECT_EQ(ZelkTest::ReadAll(m_context.programFolder + QStringLiteral("Byx")), QByteArray("installed Byx"));
        }
    }
}
