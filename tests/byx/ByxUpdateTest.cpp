// The arch-diagram program's update check against a loopback HTTPS server with the test CA: which
// versions are offered (numbers compared, not texts), the line it writes, the beta folder only for a
// user who accepts betas, and the questions and download window in the program's language.
#include "programs/Byx/ByxUpdate.h"
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/Options.h"
#include "programs/older/DownloadWindow.h"
#include "programs/older/IniFile.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/LanguageTable.h"

#include "zelk/Version.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "utils/net/PythonServer.h"
#include "utils/net/TlsServerTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Byx::ByxUpdate;
using Outcome = Byx::ByxUpdate::Outcome;

// Reply puts this marker in front of its fields, so the rows of the tables below spell just the
// part that follows it.
const QString kMarker = QLatin1String(Older::UpdateService::kDefaultMarker);

// Runs each test against its own HTTPS server and its own ini file. A test writes the service's
// answer with Reply, runs one or more checks with Check, then compares what was collected: the
// lines and colours, the programs started, the dialogs and the requests the server logged. Check
// appends to these lists without clearing them, so a test that loops over rows clears those it
// compares row by row and leaves the others to add up for one look at the end.
class ByxUpdateTest : public ZelkTest::TlsServerTest {
protected:
    void SetUp() override
    {
        // The certificates come from the base class's shared setup; s_certs is dereferenced next,
        // so the test has to stop here if that setup failed.
        ASSERT_TRUE(s_ready);
        // The server comes before the ini file because its port is known once it runs, and both
        // update addresses are built from that port. It logs its requests into m_record and serves
        // m_files under /files/.
        m_server = ZelkTest::StartHttpsServer(
            s_certs->Path(), QStringLiteral("server"), m_record.Path(), m_files.Path());
        ASSERT_TRUE(m_server);
        const QString base = QStringLiteral("https://127.0.0.1:%1/files/").arg(m_server->Port());
        Older::IniFile::Write(IniPath(), QStringLiteral("Aggiornamenti"), QStringLiteral("ByxStabile"), base);
        // Unlike the stable address, this one has no slash at its end. The beta test still expects
        // a request for /files/beta/version.3.php, so the check has to put the slash in itself.
        Older::IniFile::Write(IniPath(), QStringLiteral("Aggiornamenti"), QStringLiteral("ByxBeta"),
            base + QStringLiteral("beta"));
    }
    // The language is shared by the whole process. Without this reset an Italian row would leave
    // its language to the next test, and OfferedVersionsAndTheirLine relies on English without
    // setting it.
    void TearDown() override { Older::LanguageTable::SetCode(QStringLiteral("EN")); }

    QString IniPath() const { return m_settings.FilePath(QStringLiteral("Byx.ini")); }
    // Replaces the answer served from now on: the file has a fixed name, so a second call
    // overwrites the first and the next Check reads the new fields.
    void Reply(const QString& fields)
    {
        m_files.WriteFile(QStringLiteral("version.3.php"), (kMarker + fields).toLatin1());
    }
    // Builds a new ByxUpdate for every call, so nothing held in the object passes from one check
    // to the next; what does carry over is the ini file, m_options and the collected lists. The
    // parent window is null, and fromPackage is false unless a test asks for a packaged copy.
    Outcome Check(const Older::UpdateCheck::Version& installed, bool beta, bool force, bool fromPackage = false)
    {
        ByxUpdate update(IniPath(), m_settings.Path(), installed);
        update.fromPackage = fromPackage;
        // Takes the place of launching the setup program: the name is noted and success is
        // returned. An empty m_started therefore proves that no check got as far as starting
        // something.
        update.startProgram = [this](const QString& program) {
            m_started << program;
            return true;
        };
        return update.check_update(
            nullptr, m_options, beta, force, [this](const QString& text, const QColor& colour) {
                // Text and colour are appended together, so the entries at the same index belong
                // to the same line as long as a test clears both lists.
                m_lines << text;
                m_colours << colour;
            });
    }
    // Gives the logged requests in the order they came in, such as "GET /files/version.3.php". A
    // log that cannot be opened gives an empty list, the same as no request at all, and the empty
    // part after the last line break is dropped.
    QStringList Requests() const
    {
        QFile log(m_record.FilePath(QStringLiteral("requests.log")));
        return log.open(QIODevice::ReadOnly)
            ? QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            : QStringList();
    }

    // Declared before m_server on purpose of lifetime: members are destroyed in reverse order, so
    // the server goes first and the folders it serves and logs into are still there until then.
    ZelkTest::TempDir m_files, m_record, m_settings;
    std::unique_ptr<ZelkTest::PythonServer> m_server;
    // Answers questions with nextYes and keeps the texts of the questions, informations and
    // warnings for comparison. Its beforeAccept hook lets a test act on a dialog, here the
    // download window.
    FakeUserDialogs m_dialogs;
    Byx::OptionsRecord m_options;
    QStringList m_lines, m_started;
    QList<QColor> m_colours;
};

// Every question is answered with no, so an offered version ends as Cancelled before any download
// and the package p.zip does not have to exist.
TEST_F(ByxUpdateTest, OfferedVersionsAndTheirLine)
{
    struct Case {
        Older::UpdateCheck::Version installed;
        // The fields are the first number, the rest of the version, the package and the setup
        // program: ";20;1.6;p.zip;setup" offers 20.1.6.
        const char* reply; // after the marker
        bool force;
        Outcome outcome;
        const char* offered; // the version the question names; empty: no question
        const char* line;
    };
    // The first differing number decides, so 21.0.0 is after 20.1.5 although its later numbers are
    // lower. The last row lacks the setup field; such a reply counts as no answer, and even a
    // forced check ends as NotPossible without a question.
    const Case cases[] = {
        { { 20, 1, 5 }, ";20;1.5;p.zip;setup", false, Outcome::UpToDate, "", "This program is updated" },
        { { 20, 1, 5 }, ";20;1.6;p.zip;setup", false, Outcome::Cancelled, "20.1.6",
            "The updates have been canceled" },
        // The whole version: 20.1.5.3 is after 20.1.5, whose reply is therefore no update.
        { { 20, 1, 5, 3 }, ";20;1.5;p.zip;setup", false, Outcome::UpToDate, "", "This program is updated" },
        { { 20, 1, 5, 3 }, ";20;1.5.4;p.zip;setup", false, Outcome::Cancelled, "20.1.5.4", "The updates have been canceled" },
        // Three numbers, not the digits' texts: 1000 is above 200.
        { { 20, 1, 200 }, ";20;1.1000;p.zip;setup", false, Outcome::Cancelled, "20.1.1000",
            "The updates have been canceled" },
        { { 20, 1, 1000 }, ";20;1.200;p.zip;setup", false, Outcome::UpToDate, "", "This program is updated" },
        { { 20, 1, 5 }, ";21;0.0;p.zip;setup", false, Outcome::Cancelled, "21.0.0",
            "The updates have been canceled" },
        { { 20, 1, 5 }, ";20;1.6;p.zip", true, Outcome::NotPossible, "",
            "It's not possible to check for updates" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Reply(QString::fromLatin1(c.reply));
        // Check adds to these lists, so what the previous row left would otherwise be counted for
        // this one.
        m_dialogs.questions.clear();
        m_lines.clear();
        m_colours.clear();
        m_dialogs.nextYes = false;
        EXPECT_EQ(Check(c.installed, false, c.force), c.outcome);
        // The field is an empty text rather than null when no question is expected, so its first
        // character tells the two cases apart.
        if (*c.offered)
            EXPECT_EQ(m_dialogs.questions,
                QStringList {
                    QStringLiteral("Update / New version %1 is available. Do you want to update now?")
                        .arg(QString::fromLatin1(c.offered)) });
        else
            EXPECT_TRUE(m_dialogs.questions.isEmpty());
        EXPECT_EQ(m_lines, QStringList { QString::fromLatin1(c.line) });
        // Exactly one line per check, and a fatal test because the first colour is read next.
        ASSERT_EQ(m_colours.size(), 1);
        // Green belongs to the up-to-date line; a cancelled update and a check that was not
        // possible are both written in red.
        EXPECT_EQ(m_colours[0], c.outcome == Outcome::UpToDate ? QColor(0, 128, 0) : QColor(255, 0, 0));
    }
    // m_started is not cleared between rows, so this covers all of them at once.
    EXPECT_TRUE(m_started.isEmpty());
}

// Byx reads its own version whole (the build's 3.10.2026.0 as major, minor, year and fourth number), so
// the service's reply of that version is no update; forced, the options window's button offers the
// same or an older version as what it is, in the program's language.
TEST_F(ByxUpdateTest, ItsOwnVersionIsReadWholeAndAForcedOfferSaysWhatItIs)
{
    // The version is read from a program file, here the running test program itself, which is why
    // the expected numbers are the build's own macros.
    const Older::UpdateCheck::Version own = ByxUpdate::InstalledVersion(QCoreApplication::applicationFilePath());
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments. The test stops on a mismatch because every row below is built on this
    // version.
    ASSERT_EQ(own.Fields(), (std::vector<quint32> { ZELK_VERSION_MAJOR, ZELK_VERSION_MINOR, ZELK_VERSION_YEAR, ZELK_VERSION_FOURTH }));
    // The reply carries three numbers and leaves the fourth out: for 3.10.2026.0 it is
    // ";3;10.2026;p.zip;setup", and the questions name the version as 3.10.2026.
    const QString ownReply = QStringLiteral(";%1;%2.%3;p.zip;setup").arg(ZELK_VERSION_MAJOR).arg(ZELK_VERSION_MINOR).arg(ZELK_VERSION_YEAR);
    const QString ownText = QStringLiteral("%1.%2.%3").arg(ZELK_VERSION_MAJOR).arg(ZELK_VERSION_MINOR).arg(ZELK_VERSION_YEAR);
    struct Case {
        const char* language;
        QString reply;
        bool force;
        Outcome outcome;
        QString question; // empty: none
    };
    // The same reply gives two results: unforced it is up to date and asks nothing, forced it asks
    // whether to reinstall. The reply 1.0.0 is below the installed version, so the forced question
    // changes to the one about an older version and names both.
    const Case cases[] = {
        { "EN", ownReply, false, Outcome::UpToDate, QString() },
        { "EN", ownReply, true, Outcome::Cancelled,
            QStringLiteral("Update / Version %1 is already installed; reinstall it anyway?").arg(ownText) },
        { "IT", ownReply, true, Outcome::Cancelled,
            QStringLiteral("Aggiorna / ") + QString::fromUtf8("La versione %1 è già installata: reinstallarla comunque?").arg(ownText) },
        { "EN", QStringLiteral(";1;0.0;p.zip;setup"), true, Outcome::Cancelled,
            QStringLiteral("Update / Version 1.0.0 is older than the installed %1; install it anyway?").arg(ownText) },
        { "IT", QStringLiteral(";1;0.0;p.zip;setup"), true, Outcome::Cancelled,
            QStringLiteral("Aggiorna / ")
                + QString::fromUtf8("La versione 1.0.0 è più vecchia di quella installata, %1: installarla comunque?").arg(ownText) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + c.reply.toStdString() + (c.force ? " forced" : ""));
        // Set before the check, since the question is worded in the language in force while the
        // check runs.
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        Reply(c.reply);
        m_dialogs.questions.clear();
        m_dialogs.nextYes = false;
        EXPECT_EQ(Check(own, false, c.force), c.outcome);
        // An empty question in the row stands for no question at all, so it has to become an empty
        // list and not a list holding one empty text.
        EXPECT_EQ(m_dialogs.questions, c.question.isEmpty() ? QStringList() : QStringList { c.question });
    }
    EXPECT_TRUE(m_started.isEmpty());
}

// Installed from the system's package, the program is updated by the package manager: a newer version
// is told of in the line (and in a box when the user asked from the options), nothing is offered,
// fetched, unpacked into the settings folder or started.
TEST_F(ByxUpdateTest, APackagedCopyIsOnlyToldOfTheNewerVersion)
{
    struct Case {
        const char* language;
        const char* reply; // after the marker
        bool force;
        Outcome outcome;
        const char* line;
    };
    // All rows run as installed version 20.1.5. 20.1.6 and 21.0.0 are announced, while 20.1.5 and
    // 20.1.4 leave the copy up to date, also when forced.
    const Case cases[] = {
        { "EN", ";20;1.6;p.zip;setup", false, Outcome::FromPackageManager,
            "Version 20.1.6 is available through the system's package manager" },
        { "IT", ";20;1.6;p.zip;setup", false, Outcome::FromPackageManager,
            "La versione 20.1.6 è disponibile tramite il gestore dei pacchetti del sistema" },
        { "EN", ";21;0.0;p.zip;setup", true, Outcome::FromPackageManager,
            "Version 21.0.0 is available through the system's package manager" },
        // Forced, the installed version is not offered again.
        { "EN", ";20;1.5;p.zip;setup", true, Outcome::UpToDate, "This program is updated" },
        { "EN", ";20;1.4;p.zip;setup", false, Outcome::UpToDate, "This program is updated" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + c.reply);
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        Reply(QString::fromLatin1(c.reply));
        m_dialogs.questions.clear();
        m_dialogs.informations.clear();
        m_lines.clear();
        // Yes is the prepared answer here, unlike in the tests above: if a question were asked
        // after all, the update would go on and leave traces in the request log, the settings
        // folder or m_started.
        m_dialogs.nextYes = true;
        EXPECT_EQ(Check({ 20, 1, 5 }, false, c.force, true), c.outcome);
        // Read as UTF-8 because the Italian line holds an accented letter.
        EXPECT_EQ(m_lines, QStringList { QString::fromUtf8(c.line) });
        EXPECT_TRUE(m_dialogs.questions.isEmpty());
        // A forced check repeats its line in an information box under the update title, and does
        // so for the up-to-date row as well; an unforced one leaves the user undisturbed.
        if (c.force)
            EXPECT_EQ(m_dialogs.informations,
                QStringList { ByxUpdate::Texts().title + QStringLiteral(" / ") + QString::fromUtf8(c.line) });
        else
            EXPECT_TRUE(m_dialogs.informations.isEmpty());
    }
    EXPECT_TRUE(m_started.isEmpty());
    // SetUp wrote Byx.ini into this folder, which is also the one given to ByxUpdate for its work,
    // so any unpacked file or folder would show up as a second entry.
    EXPECT_EQ(QDir(m_settings.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { QStringLiteral("Byx.ini") });
    // Fetching the package would add a line for p.zip to the log; the version file is the one
    // request allowed.
    for (const QString& request : Requests())
        EXPECT_EQ(request, QStringLiteral("GET /files/version.3.php"));
}

// A packaged copy with no update folder set, as the package installs it: the line says where its
// updates come from, in green, and nothing is asked or fetched.
TEST_F(ByxUpdateTest, APackagedCopyWithoutAnUpdateFolderSaysItsUpdatesComeThroughThePackageManager)
{
    // Overwrites the address SetUp wrote with an empty one. The stable key is enough, because the
    // checks below pass false for beta.
    Older::IniFile::Write(IniPath(), QStringLiteral("Aggiornamenti"), QStringLiteral("ByxStabile"), QString());
    const std::pair<const char*, const char*> lines[] = {
        { "EN", "Updates come through the system's package manager" },
        { "IT", "Gli aggiornamenti arrivano tramite il gestore dei pacchetti del sistema" },
    };
    for (const auto& [language, line] : lines) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        m_lines.clear();
        EXPECT_EQ(Check({ 20, 1, 5 }, false, false, true), Outcome::ThroughPackageManager);
        EXPECT_EQ(m_lines, QStringList { QString::fromUtf8(line) });
        EXPECT_EQ(m_colours, (QList<QColor> { QColor(0, 128, 0) }));
        // Cleared at the end of a row, so that the next one again finds exactly one colour; the
        // first row starts with the fixture's empty list.
        m_colours.clear();
    }
    // A copy that updates itself cannot check without a folder, and says so.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    m_lines.clear();
    // The same ini file without the package flag: the empty folder is now a failed check instead
    // of the green line.
    EXPECT_EQ(Check({ 20, 1, 5 }, false, false), Outcome::NotPossible);
    EXPECT_EQ(m_lines, QStringList { QStringLiteral("It's not possible to check for updates") });
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
    // Covers the three checks of this test together: without an address, neither kind of copy
    // contacts the server.
    EXPECT_TRUE(Requests().isEmpty());
}

// Two things have to agree before the beta folder is asked: the caller's beta argument and the
// user's own setting. The three checks take both together once and leave out one of them in the
// other two.
TEST_F(ByxUpdateTest, TheBetaFolderOnlyForAUserWhoTakesBetas)
{
    // The reply equals the installed version, so each check ends as UpToDate after one request.
    // The outcomes are alike; it is the log that shows which folder was asked.
    Reply(QStringLiteral(";20;1.5;p.zip;setup"));
    m_options.sonoUnBetaTester = QStringLiteral("0");
    EXPECT_EQ(Check({ 20, 1, 5 }, true, false), Outcome::UpToDate);
    m_options.sonoUnBetaTester = QStringLiteral("1");
    EXPECT_EQ(Check({ 20, 1, 5 }, true, false), Outcome::UpToDate);
    EXPECT_EQ(Check({ 20, 1, 5 }, false, false), Outcome::UpToDate);
    // The log keeps the order of the checks: setting "0" with beta asks the stable folder, setting
    // "1" with beta the beta folder, and setting "1" without beta the stable folder again.
    EXPECT_EQ(Requests(),
        (QStringList { QStringLiteral("GET /files/version.3.php"),
            QStringLiteral("GET /files/beta/version.3.php"), QStringLiteral("GET /files/version.3.php") }));
}

TEST_F(ByxUpdateTest, QuestionsAndTheDownloadWindowSpeakTheProgramsLanguage)
{
    Older::LanguageTable::SetCode(QStringLiteral("IT"));
    Reply(QStringLiteral(";20;1.6;missing.zip;setup;12;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    m_dialogs.nextYes = true;
    // Filled inside the hook, because the download window is at hand there, and compared after
    // Check has returned.
    QString updateCaption;
    // Called with the download window before it is accepted. The fatal assertions in here leave
    // just this function, not the test; if one fails, updateCaption stays empty and the comparison
    // below fails too.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* window = qobject_cast<Older::DownloadWindow*>(dialog);
        ASSERT_TRUE(window);
        ASSERT_TRUE(ZelkTest::ShowActive(window));
        updateCaption = window->ActionButton(Older::DownloadWindow::ButtonUpdate)->text();
        QTest::mouseClick(window->ActionButton(Older::DownloadWindow::ButtonUpdate), Qt::LeftButton);
    };
    // The package is missing: the download fails and the line stays as it was.
    EXPECT_EQ(Check({ 20, 1, 5 }, false, false), Outcome::DownloadFailed);
    EXPECT_EQ(m_dialogs.questions,
        QStringList { QStringLiteral("Aggiorna / ")
            + QString::fromUtf8("È disponibile la 20.1.6 versione del programma. Vuole aggiornare?") });
    EXPECT_EQ(updateCaption, QStringLiteral("Aggiorna"));
    EXPECT_TRUE(m_lines.isEmpty());
    EXPECT_TRUE(m_started.isEmpty());
    // The failed download is reported in a warning box, while the info line gets no text.
    EXPECT_EQ(m_dialogs.warnings.size(), 1);
}

// A package whose digest is not the one the reply gives is refused, and the user reads why in the
// program's language.
TEST_F(ByxUpdateTest, APackageWithAWrongDigestIsRefusedInTheProgramsLanguage)
{
    Older::LanguageTable::SetCode(QStringLiteral("IT"));
    // The content is 31 bytes long, the same number the reply gives before the digest, so the
    // length agrees and it is the digest that makes the check refuse the package.
    m_files.WriteFile(QStringLiteral("package.zip"), "not the package the reply names");
    Reply(QStringLiteral(";20;1.6;package.zip;setup;31;9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08"));
    m_dialogs.nextYes = true;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* window = qobject_cast<Older::DownloadWindow*>(dialog);
        ASSERT_TRUE(window);
        ASSERT_TRUE(ZelkTest::ShowActive(window));
        QTest::mouseClick(window->ActionButton(Older::DownloadWindow::ButtonUpdate), Qt::LeftButton);
    };
    EXPECT_EQ(Check({ 20, 1, 5 }, false, false), Outcome::DownloadFailed);
    // Fatal, because the text of the first warning is read next.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    // Looks for the message inside the warning rather than comparing the whole text. The address
    // in it holds the server's port, which differs between runs and is filled in here.
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QString::fromUtf8(
        "Impossibile installare l'aggiornamento: https://127.0.0.1:%1/files/package.zip: il pacchetto è rifiutato: "
        "la sua impronta SHA-256 differisce da quella indicata nell'elenco degli aggiornamenti").arg(m_server->Port())))
        << m_dialogs.warnings[0].toStdString();
    EXPECT_TRUE(m_started.isEmpty());
}

// The main window's info area after the start's check: with no update site set, or a site that
// has no newer version, in both languages. The components and the planning program are in order
// in every row; only a check that ran may call them up to date.
TEST_F(ByxUpdateTest, TheWindowCallsThingsUpToDateOnlyAfterACheckThatRan)
{
    // Declared before the archive and the database so that it is destroyed after them, when the
    // database file inside is no longer in use.
    ZelkTest::TempDir archiveFolder;
    Byx::PatientArchive archive(archiveFolder.Path());
    Older::DesktopDatabase db;
    QString error;
    // Creates the database file that the next line opens, so the order matters.
    ASSERT_TRUE(archive.CreateEmpty(error)) << qPrintable(error);
    ASSERT_TRUE(db.Open(archive.DatabaseFile(), error)) << qPrintable(error);
    Byx::ProjectRecord record;
    // No file of this name is written, so a check that reads it finds no update folder.
    const QString noSite = m_settings.FilePath(QStringLiteral("NoSite.ini"));
    Reply(QStringLiteral(";20;1.5;p.zip;setup"));
    struct Case {
        const char* language;
        bool siteSet;
        const char* updateLine;
        const char* componentsLine;
        const char* programLine;
    };
    const Case cases[] = {
        { "EN", false, "It's not possible to check for updates", "", "" },
        { "IT", false, "Non è possibile verificare gli aggiornamenti", "", "" },
        { "EN", true, "This program is updated", "All components are updated", "Vexaplan program is updated" },
        { "IT", true, "Questo programma è aggiornato", "Tutti i componenti sono aggiornati",
            "Il programma Vexaplan è aggiornato" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.siteSet ? " site" : " no site"));
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        // Made anew for each row and after the language is set, so that no label keeps a text from
        // the row before.
        Byx::MainWindow window(archive, db, record, m_options);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        ByxUpdate update(c.siteSet ? IniPath() : noSite, m_settings.Path(), { 20, 1, 5 });
        // The line goes straight into the window's info label, the way the other tests collect it
        // in m_lines.
        const Outcome outcome = update.check_update(&window, m_options, true, false,
            [&window](const QString& text, const QColor& colour) { window.SetInfoAggiornamenti(text, colour); });
        // UpToDate is the outcome of the rows with a site; without one it is NotPossible, and
        // checked becomes false.
        const bool checked = outcome == Outcome::UpToDate;
        // The first argument says that the components are in order, the second that a check ran.
        // With true and false the label has to stay empty, since being in order is not yet known
        // to be up to date.
        window.ShowComponentState(true, checked);
        window.ShowMainProgramState(true, checked, QString());
        EXPECT_EQ(window.InfoLabel("lbl_info_aggiornamenti")->text(), QString::fromUtf8(c.updateLine));
        EXPECT_EQ(window.InfoLabel("lbl_info_check_components")->text(), QString::fromUtf8(c.componentsLine));
        EXPECT_EQ(window.InfoLabel("lbl_info_vexa_version")->text(), QString::fromUtf8(c.programLine));
        // A finding against the installation is shown whether or not the site answered.
        window.ShowComponentState(false, checked);
        window.ShowMainProgramState(false, checked, QString());
        EXPECT_EQ(window.InfoLabel("lbl_info_check_components")->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));
        EXPECT_FALSE(window.InfoLabel("lbl_info_check_components")->text().isEmpty());
        EXPECT_FALSE(window.InfoLabel("lbl_info_vexa_version")->text().isEmpty());
    }
    EXPECT_TRUE(m_dialogs.questions.isEmpty());
}

} // namespace
