// Archive maintenance on SQLite archives made by sqlite3: the conversion page's folder checks, a
// conversion run twice from a folder with an apostrophe, a conversion that fails after emptying the
// patients, and compacting, also when the folder or the file is locked.
#include "LauncherFixture.h"

#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"
#include "programs/suite/ArchiveMaintenance.h"
#include "programs/suite/ProgressStrip.h"
#include "support/ActiveWindow.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>

namespace {

// Runs the sqlite3 command line tool and returns its standard output, trimmed, with one line for
// each row. The arguments go as a list and not through a shell, so apostrophes in the path or the
// SQL need no extra quoting, and one call can hold several statements. A nonzero exit marks the
// test as failed with the tool's own message, but the caller still goes on.
QString Sqlite(const QString& database, const QString& sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), { database, sql });
    sqlite.waitForFinished(30000);
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

// Tests take this hash before and after a compaction that must fail; equal hashes mean the
// archive's bytes did not change.
QByteArray Digest(const QString& path) { return QCryptographicHash::hash(ZelkTest::ReadAll(path), QCryptographicHash::Sha256); }

// Gives each test two archives with different contents: the new one holds two "Earlier" patients
// and a case file reading "new", the old one Rossi and D'Amico and a case file reading "old".
// Whatever is found in the new archive afterwards therefore tells whether a conversion replaced it
// or left it alone.
class ArchiveMaintenanceTest : public LauncherFixture {
protected:
    void SetUp() override
    {
        LauncherFixture::SetUp();
        m_new = m_dir.FilePath(QStringLiteral("archive"));
        // The apostrophe would end a quoted SQL string early if this path were put into one
        // unescaped, so conversions from this folder cover that case too.
        m_old = m_dir.FilePath(QStringLiteral("Corvane Applications 2006 d'Anna"));
        QDir().mkpath(m_new + QStringLiteral("/Database"));
        QDir().mkpath(m_new + QStringLiteral("/Projects/Rossi"));
        // Same relative path as the old archive's file, so copying the case folders has to
        // overwrite an existing file.
        m_dir.WriteFile(QStringLiteral("archive/Projects/Rossi/Casi.ini"), "new");
        // NOT NULL on Cognome is the rule the failing conversions break; the old archive's table
        // has no such constraint and accepts a patient without surname.
        Sqlite(m_new + QStringLiteral("/Database/Data.mdb"),
            QStringLiteral("CREATE TABLE Pazienti (idPaziente INTEGER PRIMARY KEY, Cognome TEXT NOT NULL, Nome TEXT, Nascita TEXT, "
                           "Sesso TEXT, Note TEXT, Directory TEXT);"
                           "INSERT INTO Pazienti (Cognome, Nome) VALUES ('Earlier', 'One'), ('Earlier', 'Two');"));
        QDir().mkpath(m_old + QStringLiteral("/Database"));
        QDir().mkpath(m_old + QStringLiteral("/Projects/Rossi"));
        m_dir.WriteFile(QStringLiteral("Corvane Applications 2006 d'Anna/Projects/Rossi/Casi.ini"), "old");
        // The old archive spreads a patient over two tables that share idPaziente. D'Amico puts an
        // apostrophe into the data as well as into the folder's name.
        Sqlite(m_old + QStringLiteral("/Database/Corvane_arc_2006.mdb"),
            QStringLiteral("CREATE TABLE TB_Pazienti (idPaziente INTEGER, Cognome TEXT, Nome TEXT, DataDiNascita TEXT, Sesso TEXT);"
                           "CREATE TABLE TB_AnagraficaColl (idPaziente INTEGER, Note TEXT, Directory TEXT);"
                           "INSERT INTO TB_Pazienti VALUES (1, 'Rossi', 'Maria', '1990-02-01', 'F'), (2, 'D''Amico', 'Luca', '1985-07-12', 'M');"
                           "INSERT INTO TB_AnagraficaColl VALUES (1, 'note', 'Rossi'), (2, '', 'DAmico');"));
    }

    // Sorting makes the text independent of the order in which rows were inserted: after a good
    // conversion it is "D'Amico,Luca", a line break, then "Rossi,Maria".
    QString Patients() const { return Sqlite(m_new + QStringLiteral("/Database/Data.mdb"), QStringLiteral("SELECT Cognome || ',' || Nome FROM Pazienti ORDER BY Cognome, Nome")); }

    // The conversion page unlocked (No to "stop?") with both folders typed in.
    void OpenConversionPage(Suite::LauncherWindow& window, const QString& oldFolder, const QString& newFolder)
    {
        ClickColumn(window, Suite::LauncherWindow::ConversionPage);
        // The answer must be queued before the press, because the question comes up while the
        // press is being handled.
        m_dialogs.yesQueue = { false };
        ASSERT_TRUE(Press(window, "cmdConvert5"));
        for (const auto& [name, text] : { std::make_pair("txtArchiviVecchi", oldFolder), std::make_pair("txtArchiviNuovi", newFolder) }) {
            QLineEdit* field = window.findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_TRUE(field->isEnabled());
            // The field may already hold a folder, as the new archive's does from the start;
            // without the selection the typed path would be added to that text.
            field->selectAll();
            QTest::keyClicks(field, text);
        }
    }

    // A real archive whose pages were overwritten in the middle: the header still reads as SQLite.
    void Damage(const QString& database)
    {
        // 200 blobs of 1000 random bytes bring the file to more than 200,000 bytes, so the stretch
        // overwritten below lies well inside it.
        Sqlite(database, QStringLiteral("CREATE TABLE Bulk (x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                                        "INSERT INTO Bulk SELECT randomblob(1000) FROM n;"));
        QFile file(database);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The write covers bytes 12288 to 94207. The SQLite header, in the first 100 bytes, stays
        // intact and the file keeps its length, so the damage shows only when the pages behind are
        // read.
        file.seek(4096 * 3);
        file.write(QByteArray(4096 * 20, '\xA5'));
    }

    QString m_new, m_old;
};

} // namespace

TEST_F(ArchiveMaintenanceTest, TheFolderChecksTellEachMissingItem)
{
    // The old archive keeps its database and lacks only Projects, so its part of the report has to
    // name that one item. The new folder does not exist at all, so its part has to name both the
    // folder and the archive file.
    QDir(m_old + QStringLiteral("/Projects")).removeRecursively();
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::ConversionPage);
    EXPECT_FALSE(window.findChild<QLineEdit*>(QStringLiteral("txtArchiviVecchi"))->isEnabled()) << "locked until asked";
    OpenConversionPage(window, m_old, m_dir.FilePath(QStringLiteral("nowhere")));
    const QString report = window.findChild<QPlainTextEdit*>(QStringLiteral("txtReport"))->toPlainText();
    // Matching from the start of the report also proves that the old archive's part comes first
    // and that no other item is listed before Projects.
    EXPECT_TRUE(report.startsWith(QStringLiteral("Position of old archives Corvane\n  - ") + m_old + QStringLiteral("/Projects non trovata\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Position of New archives Corvane\n  - ") + m_dir.FilePath(QStringLiteral("nowhere")) + QStringLiteral(" non trovata\n  - Archivio ")))
        << report.toStdString();
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("txtArchiviVecchiStatus"))->text(), QStringLiteral("Warning. Archive position is not correct"));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdConvert0"))->isEnabled());

    QDir().mkpath(m_old + QStringLiteral("/Projects"));
    // Projects came back on disk without any field changing, and only the new folder's text is set
    // here. The old folder's status must still turn correct, so a change in one field has to check
    // both folders again. An empty Projects folder is enough for the check.
    window.findChild<QLineEdit*>(QStringLiteral("txtArchiviNuovi"))->setText(m_new);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("txtArchiviVecchiStatus"))->text(), QStringLiteral("Archive position is correct"));
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("cmdConvert0"))->isEnabled());
}

// A flag chosen on the options page reaches the conversion page's check at once: its status and its
// report speak the new language without a restart.
TEST_F(ArchiveMaintenanceTest, AnotherLanguageReachesTheFolderCheckAtOnce)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    // The old folder is in order here, so the report begins with the new archive's heading; the
    // startsWith check below relies on that.
    OpenConversionPage(window, m_old, m_dir.FilePath(QStringLiteral("nowhere")));
    auto* status = window.findChild<QLabel*>(QStringLiteral("txtArchiviNuoviStatus"));
    auto* report = window.findChild<QPlainTextEdit*>(QStringLiteral("txtReport"));
    ASSERT_EQ(status->text(), QStringLiteral("Warning. Archive position is not correct"));
    // The window starts in English, so Italian comes first: each of the two flags then causes a
    // real change, and the second pass proves the way back.
    for (const auto& [flag, wrong, header] : { std::make_tuple("imgFlags0", "Attenzione! Posizione archivi NON corretta", "Posizione cartella nuovi archivi Corvane"),
             std::make_tuple("imgFlags1", "Warning. Archive position is not correct", "Position of New archives Corvane") }) {
        ClickColumn(window, Suite::LauncherWindow::OptionsPage);
        ASSERT_TRUE(Press(window, flag));
        ClickColumn(window, Suite::LauncherWindow::ConversionPage);
        // Nothing is typed again after the flag is chosen, so the new words can only come from the
        // page redoing its check by itself.
        EXPECT_EQ(status->text(), QString::fromUtf8(wrong)) << flag;
        EXPECT_TRUE(report->toPlainText().startsWith(QString::fromUtf8(header))) << flag << report->toPlainText().toStdString();
    }
}

// The old archives go by default into the user's archive, the one Byx opens (the program folder is
// the system's once installed): the archive the settings name, else Byx's own in the documents
// folder, also after "Predefined position".
TEST_F(ArchiveMaintenanceTest, TheNewArchiveIsTheUsersArchiveUnlessChosen)
{
    {
        // This window lives only inside the braces. It is gone before the settings file is
        // written, and the second window, built afterwards, starts from the new value.
        Suite::LauncherWindow window(m_context);
        QLineEdit* newField = window.findChild<QLineEdit*>(QStringLiteral("txtArchiviNuovi"));
        EXPECT_EQ(newField->text(), Older::SettingsFolder::DefaultArchiveFolder());
        EXPECT_NE(newField->text(), m_context.programFolder);
    }
    Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), m_new);
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::ConversionPage);
    m_dialogs.yesQueue = { false };
    ASSERT_TRUE(Press(window, "cmdConvert5"));
    QLineEdit* newField = window.findChild<QLineEdit*>(QStringLiteral("txtArchiviNuovi"));
    EXPECT_EQ(newField->text(), m_new);
    newField->selectAll();
    QTest::keyClicks(newField, m_dir.FilePath(QStringLiteral("elsewhere")));
    // The typed "elsewhere" has to give way to the folder named in the settings, not to the
    // default folder the first window showed.
    ASSERT_TRUE(Press(window, "cmdConvert3"));
    EXPECT_EQ(newField->text(), m_new);
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("txtArchiviNuoviStatus"))->text(), QStringLiteral("Archive position is correct"));
    // Only the old folder typed, the conversion lands in the user's archive.
    QLineEdit* oldField = window.findChild<QLineEdit*>(QStringLiteral("txtArchiviVecchi"));
    oldField->selectAll();
    QTest::keyClicks(oldField, m_old);
    // This yes answers the warning that data in the destination folder will be overwritten.
    m_dialogs.yesQueue = { true };
    ASSERT_TRUE(Press(window, "cmdConvert0"));
    // The two "Earlier" patients are gone: a conversion replaces the patients of the new archive
    // and does not add to them.
    EXPECT_EQ(Patients(), QStringLiteral("D'Amico,Luca\nRossi,Maria"));
}

// The first run replaces the "Earlier" patients, the second meets the rows the first one wrote. If
// a run did not empty the table before filling it, the second would leave four rows or fail.
TEST_F(ArchiveMaintenanceTest, ConvertingTwiceLeavesEachOldPatientOnce)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    OpenConversionPage(window, m_old, m_new);
    for (int run = 0; run < 2; ++run) {
        m_dialogs.yesQueue = { true };
        ASSERT_TRUE(Press(window, "cmdConvert0"));
        // value(run) gives an empty string when no message was recorded, so a missing message
        // fails the comparison and does not index past the end of the list.
        EXPECT_EQ(m_dialogs.informations.value(run), window.windowTitle() + QStringLiteral(" / Convertion completed without errors"));
        EXPECT_EQ(Patients(), QStringLiteral("D'Amico,Luca\nRossi,Maria"));
        EXPECT_EQ(ZelkTest::ReadAll(m_new + QStringLiteral("/Projects/Rossi/Casi.ini")), QByteArray("old"));
    }
    // Question 0 is the "stop?" answered in OpenConversionPage, so question 1 is the first run's
    // confirmation.
    EXPECT_TRUE(m_dialogs.questions.value(1).endsWith(QStringLiteral("Any data in the destination folder will be overwritten\rConfirm?")));
}

// The third patient gets a row in both old tables, so joining them by idPaziente still yields it
// and the NULL surname reaches the new table's NOT NULL rule.
TEST_F(ArchiveMaintenanceTest, AFailureAfterEmptyingKeepsTheEarlierPatients)
{
    // A patient without surname breaks the new archive's rule after the earlier rows were deleted.
    Sqlite(m_old + QStringLiteral("/Database/Corvane_arc_2006.mdb"),
        QStringLiteral("INSERT INTO TB_Pazienti VALUES (3, NULL, 'Nobody', '', 'M'); INSERT INTO TB_AnagraficaColl VALUES (3, '', 'Nobody');"));
    QString error;
    EXPECT_FALSE(Suite::ArchiveMaintenance::Convert(m_old, m_new, error));
    EXPECT_TRUE(error.contains(QStringLiteral("the patients are as they were"))) << error.toStdString();
    // The deleted rows are back, so emptying and filling have to succeed or be undone together.
    EXPECT_EQ(Patients(), QStringLiteral("Earlier,One\nEarlier,Two"));
    // Through the window in Italian: the launcher's own words first, then what went wrong.
    m_context.language = QStringLiteral("IT");
    // The language is set before the window is built. OpenConversionPage still works in Italian
    // because it finds widgets by object name and not by their text.
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    OpenConversionPage(window, m_old, m_new);
    m_dialogs.yesQueue = { true };
    ASSERT_TRUE(Press(window, "cmdConvert0"));
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals.first().startsWith(window.windowTitle() + QString::fromUtf8(" / La conversione non è riuscita: ")))
        << m_dialogs.criticals.first().toStdString();
    EXPECT_TRUE(m_dialogs.criticals.first().endsWith(QString::fromUtf8("(i pazienti sono rimasti com'erano)")))
        << m_dialogs.criticals.first().toStdString();
    // The file still reads "new" after both failed conversions, so the case folders must be copied
    // only once the patients are in. Copying first would leave new case files beside the earlier
    // patients.
    EXPECT_EQ(ZelkTest::ReadAll(m_new + QStringLiteral("/Projects/Rossi/Casi.ini")), QByteArray("new")) << "no case folder copied";
}

TEST_F(ArchiveMaintenanceTest, CompactingShrinksAndChecksTheArchive)
{
    const QString database = m_new + QStringLiteral("/Database/Data.mdb");
    // About 2 MB is inserted and deleted again. SQLite by default keeps freed pages in the file,
    // so it stays large until it is compacted; what remains is two small patients, far below the
    // half asked for later.
    Sqlite(database, QStringLiteral("CREATE TABLE Bulk (x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                    "INSERT INTO Bulk SELECT randomblob(1000) FROM n; DELETE FROM Bulk;"));
    const qint64 before = QFileInfo(database).size();
    // Byx keeps its archive for the user alone; the compacted one stays so.
    const QFileDevice::Permissions own = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(database, own));
    // A leftover with the temporary copy's name must neither stop the compaction nor survive it.
    m_dir.WriteFile(QStringLiteral("archive/Database/Data.mdb.OLD"), "left by an earlier run");
    Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), m_new + QLatin1Char('/'));
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::ArchivePage);
    m_dialogs.yesQueue = { true };
    ASSERT_TRUE(Press(window, "cmdAction3"));
    // Comparing the whole list proves that exactly one message was shown; if it differs, the
    // recorded errors are printed.
    EXPECT_EQ(m_dialogs.informations, QStringList { QStringLiteral("Suitelaunch / Compacting and Restoring executed successfully") })
        << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(QFileInfo(database).size(), before / 2);
    EXPECT_EQ(QFile::permissions(database), own);
    EXPECT_EQ(Sqlite(database, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(Patients(), QStringLiteral("Earlier,One\nEarlier,Two"));
    EXPECT_FALSE(QFileInfo::exists(database + QStringLiteral(".OLD")));
}

// The shipped settings name no archive: the launcher shows and compacts the one Byx opens on the
// same empty key, the documents folder's "tByx", and leaves the key empty for both.
TEST_F(ArchiveMaintenanceTest, WithNoArchiveSetTheLauncherWorksOnByxsFolder)
{
    // HOME is moved into the test's own folder so that the default archive folder does not lie in
    // the real user's documents. The environment belongs to the whole process, so the earlier
    // value is kept for the last line to put back.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", m_dir.FilePath(QStringLiteral("home")).toLocal8Bit());
    const QString byxFolder = Older::SettingsFolder::DefaultArchiveFolder();
    // Stops before anything is created if the documents folder does not follow HOME.
    ASSERT_TRUE(byxFolder.startsWith(m_dir.FilePath(QStringLiteral("home")))) << byxFolder.toStdString();
    // "Database" is appended directly, so the default folder has to end with a separator.
    ASSERT_TRUE(QDir().mkpath(byxFolder + QStringLiteral("Database")));
    const QString database = byxFolder + QStringLiteral("Database/Data.mdb");
    Sqlite(database, QStringLiteral("CREATE TABLE Pazienti (idPaziente INTEGER PRIMARY KEY, Cognome TEXT); INSERT INTO Pazienti (Cognome) VALUES ('Byx');"
                                    "CREATE TABLE Bulk (x BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                    "INSERT INTO Bulk SELECT randomblob(1000) FROM n; DELETE FROM Bulk;"));
    const qint64 before = QFileInfo(database).size();
    // Writes the key with an empty value, so the launcher has to treat an empty entry as "no
    // archive named" and fall back to the default folder.
    Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), QString());
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::ArchivePage);
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtPathArchivi"))->text(), byxFolder);
    m_dialogs.yesQueue = { true };
    ASSERT_TRUE(Press(window, "cmdAction3"));
    EXPECT_EQ(m_dialogs.informations, QStringList { QStringLiteral("Suitelaunch / Compacting and Restoring executed successfully") })
        << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(QFileInfo(database).size(), before / 2);
    // The page shows the default folder, but neither showing nor compacting it may write that path
    // into the settings.
    EXPECT_EQ(Setting("Archivi", "PathArchivi"), QString()) << "the key stays empty";
    qputenv("HOME", oldHome);
}

TEST_F(ArchiveMaintenanceTest, ADamagedArchiveIsNamedInTheCompactionError)
{
    const QString database = m_new + QStringLiteral("/Database/Data.mdb");
    // An ASSERT inside Damage only leaves Damage; this wrapper ends the test as well, so it does
    // not go on with an intact archive.
    ASSERT_NO_FATAL_FAILURE(Damage(database));
    // Taken after the damage: the failed compaction must leave even the damaged bytes exactly as
    // it found them.
    const QByteArray digest = Digest(database);
    Older::IniFile::Write(m_context.settingsFile, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"), m_new + QLatin1Char('/'));
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    ClickColumn(window, Suite::LauncherWindow::ArchivePage);
    m_dialogs.yesQueue = { true };
    ASSERT_TRUE(Press(window, "cmdAction3"));
    ASSERT_EQ(m_dialogs.criticals.size(), 1) << m_dialogs.informations.join(QLatin1Char('\n')).toStdString();
    const QString shown = m_dialogs.criticals[0];
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Service / "))) << shown.toStdString();
    // The temporary copy's path begins with the database's own path, so finding that path alone
    // would prove little. The colon or space after it shows that the archive itself is named and
    // not the ".OLD" file.
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(database) + QLatin1Char(':')) || shown.contains(QDir::toNativeSeparators(database) + QLatin1Char(' ')))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral(".OLD"))) << "the temporary copy is the program's own: " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("the archive is as it was"))) << shown.toStdString();
    EXPECT_EQ(Digest(database), digest);
    EXPECT_FALSE(QFileInfo::exists(database + QStringLiteral(".OLD")));
}

// The reasons come in the program's language, the engine's English left to the log: a damaged
// archive and one that is no database at all, in Italian and in English.
TEST_F(ArchiveMaintenanceTest, TheCompactionsReasonsAreInTheProgramsLanguage)
{
    const QString database = m_new + QStringLiteral("/Database/Data.mdb");
    ASSERT_NO_FATAL_FAILURE(Damage(database));
    const QString other = m_dir.FilePath(QStringLiteral("text/"));
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("Database")));
    // 8192 letters x have no SQLite header, so this file is no database at all, while the damaged
    // archive still looks like one from its first bytes.
    m_dir.WriteFile(QStringLiteral("text/Database/Data.mdb"), QByteArray(8192, 'x'));
    // The language code is shared by the whole program, so it is kept here and set back at the end
    // for the tests that follow.
    const QString code = Older::LanguageTable::Code();
    const struct {
        const char* language;
        const char* damaged;
        const char* asItWas;
    } languages[] = { { "IT", "è danneggiato", "(l'archivio è rimasto com'era)" }, { "EN", "is damaged", "(the archive is as it was)" } };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        Older::LanguageTable::SetCode(QString::fromLatin1(l.language));
        // Two languages and two files make four compactions, and both kinds of file must be
        // reported with the same "damaged" words.
        for (const QString& folder : { m_new + QLatin1Char('/'), other }) {
            QString error;
            EXPECT_FALSE(Suite::ArchiveMaintenance::Compact(folder, error));
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(folder + QStringLiteral("Database/Data.mdb")))) << qPrintable(error);
            EXPECT_TRUE(error.contains(QString::fromUtf8(l.damaged))) << qPrintable(error);
            EXPECT_TRUE(error.endsWith(QString::fromUtf8(l.asItWas))) << qPrintable(error);
            EXPECT_FALSE(error.contains(QStringLiteral(".OLD"))) << qPrintable(error);
            // These fragments are unwelcome in the English pass too: there the reason has to be
            // the program's own English sentence, not the engine's.
            for (const char* english : { "malformed", "file is not a database", "Unable to", "unable to" })
                EXPECT_FALSE(error.contains(QLatin1String(english))) << qPrintable(error);
        }
    }
    Older::LanguageTable::SetCode(code);
}

TEST_F(ArchiveMaintenanceTest, TheConversionFillsItsProgressStripAndTheFoldersJoinCleanly)
{
    Suite::LauncherWindow window(m_context);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    Suite::ProgressStrip* strip = window.Progress();
    ASSERT_NE(strip, nullptr);
    // A folder written with its separator at the end, as the program folder is: the report joins once.
    OpenConversionPage(window, m_old + QLatin1Char('/'), m_dir.FilePath(QStringLiteral("nowhere/")));
    const QString report = window.findChild<QPlainTextEdit*>(QStringLiteral("txtReport"))->toPlainText();
    EXPECT_TRUE(report.contains(m_dir.FilePath(QStringLiteral("nowhere/Database/Data.mdb")))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("//"))) << report.toStdString();
    EXPECT_FALSE(strip->isVisible()) << "hidden until a conversion runs";

    // The strip stays full at the end.
    QLineEdit* newField = window.findChild<QLineEdit*>(QStringLiteral("txtArchiviNuovi"));
    newField->selectAll();
    QTest::keyClicks(newField, m_new + QLatin1Char('/'));
    m_dialogs.yesQueue = { true };
    ASSERT_TRUE(Press(window, "cmdConvert0"));
    EXPECT_EQ(m_dialogs.informations.value(0), window.windowTitle() + QStringLiteral(" / Convertion completed without errors"))
        << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Patients(), QStringLiteral("D'Amico,Luca\nRossi,Maria"));
    ASSERT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->Fifths(), Suite::ProgressStrip::kSteps);
    const QImage shown = strip->grab().toImage();
    // Two pixels from the right edge at half height is green only if the bar reaches the end; a
    // bar at four fifths would leave this point uncovered.
    const QRgb end = shown.pixel(shown.width() - 2, shown.height() / 2);
    // Rebuilding the colour from its three parts sets the alpha to opaque, so only red, green and
    // blue are compared.
    EXPECT_EQ(qRgb(qRed(end), qGreen(end), qBlue(end)), qRgb(0x00, 0xC0, 0x00)) << "the green bar covers the strip";

    // The steps the strip is told, in order; a failing conversion stops where it failed.
    QList<int> steps;
    QString error;
    ASSERT_TRUE(Suite::ArchiveMaintenance::Convert(m_old, m_new, error, [&](int fifths) { steps << fifths; })) << error.toStdString();
    // The callback is told three values and skips 3 and 4, so a caller must not expect every fifth
    // to be reported.
    EXPECT_EQ(steps, (QList<int> { 1, 2, 5 }));
    // The lambda adds to the same list by reference; without clearing it, the failed run's steps
    // would follow 1, 2, 5.
    steps.clear();
    Sqlite(m_old + QStringLiteral("/Database/Corvane_arc_2006.mdb"),
        QStringLiteral("INSERT INTO TB_Pazienti VALUES (3, NULL, 'Nobody', '', 'M'); INSERT INTO TB_AnagraficaColl VALUES (3, '', 'Nobody');"));
    EXPECT_FALSE(Suite::ArchiveMaintenance::Convert(m_old, m_new, error, [&](int fifths) { steps << fifths; }));
    // The missing surname stops the run while the patients are being converted: 1 was already
    // reported, and 2 must not be told before they are in.
    EXPECT_EQ(steps, QList<int> { 1 });
}

TEST_F(ArchiveMaintenanceTest, ALockedArchiveStaysAsItWas)
{
    const QString database = m_new + QStringLiteral("/Database/Data.mdb");
    const QByteArray digest = Digest(database);
    {
        // The block limits the life of the lock, so the second half tests the busy file alone and
        // not the locked folder again.
        ZelkTest::LockedFolder locked(m_new + QStringLiteral("/Database"));
        // Skipping leaves the whole test, so the part with the busy file does not run either.
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        QString error;
        EXPECT_FALSE(Suite::ArchiveMaintenance::Compact(m_new + QLatin1Char('/'), error));
        // A direct call gives the bare reason, without the window title that the launcher's
        // dialogs put in front.
        EXPECT_TRUE(error.startsWith(QStringLiteral("compacting ") + database)) << error.toStdString();
    }
    EXPECT_EQ(Digest(database), digest);

    // Another program holds the file with a write lock.
    QProcess holder;
    holder.start(QStringLiteral("sqlite3"), { database });
    ASSERT_TRUE(holder.waitForStarted());
    // The insert stays uncommitted inside an exclusive transaction. "held" is printed only after
    // both statements have run, so waiting for that output makes sure the lock is in place before
    // Compact starts.
    holder.write("BEGIN EXCLUSIVE; INSERT INTO Pazienti (Cognome) VALUES ('Held');\n.print held\n");
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    QString error;
    EXPECT_FALSE(Suite::ArchiveMaintenance::Compact(m_new + QLatin1Char('/'), error));
    EXPECT_TRUE(error.contains(QStringLiteral("the file is in use by another program"))) << error.toStdString();
    // The rollback drops the "Held" row, so the file must hash as before. The digest is taken only
    // after sqlite3 has been waited for, when it no longer holds the file.
    holder.write("ROLLBACK;\n.quit\n");
    holder.waitForFinished(10000);
    EXPECT_EQ(Digest(database), digest);
    EXPECT_FALSE(QFileInfo::exists(database + QStringLiteral(".OLD")));
}
