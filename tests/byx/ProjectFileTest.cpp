/*
 * Checks saving a project record to a database file in its case folder and loading it back,
 * through real files in a temporary directory. A save fills a temporary file from a template, puts
 * the previous database aside under the next free number and leaves the new one as Byx.mdb; a load
 * picks one of these files by its suffix. Drawn objects travel outside the record, in the
 * process-wide Elementi singleton, so the fixture empties that before each test. Dialogs are
 * faked, which lets the tests count messages instead of waiting for a user.
 */
#include "programs/Byx/Elementi.h"
#include "programs/Byx/Elemento.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectKeys.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/older/ErrorReport.h"

#include "support/FakeUserDialogs.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using Byx::ProjectDatabase;
using Byx::ProjectFile;
using Byx::ProjectKey;
using Byx::ProjectKeys;
using Byx::ProjectRecord;

// A case folder with a template beside it.
class ProjectFileTest : public ::testing::Test {
protected:
    // The singleton outlives a test, so objects left by an earlier one would be written by the
    // next save. The case folder starts without a database: tests create one with a save or by
    // copying the template.
    void SetUp() override
    {
        Byx::Elementi::Instance().Clear();
        ASSERT_TRUE(ProjectDatabase::CreateTemplate(m_dir.FilePath(QStringLiteral("Byx.new"))));
        QDir(m_dir.Path()).mkdir(QStringLiteral("case"));
        m_folder = m_dir.FilePath(QStringLiteral("case"));
    }
    QString Template() const { return m_dir.FilePath(QStringLiteral("Byx.new")); }
    QString Database() const { return QDir(m_folder).filePath(QStringLiteral("Byx.mdb")); }

    // Every field set to a value of its own, derived from the key's position.
    static void Fill(ProjectRecord& record)
    {
        int n = 0;
        // ProjectKeys hands out pointers into the record, so writing through key.value fills the
        // record itself. The field kind must match the pointed-to type, as the casts are
        // unchecked.
        for (const ProjectKey& key : ProjectKeys(record)) {
            ++n;
            switch (key.field) {
            case ProjectKey::Field::Float:
                *static_cast<float*>(key.value) = n + 0.25f;
                break;
            // Stays between 2 and 301, which fits 16 bits and avoids 0 and 1, the values a key
            // that was not read back could show. For n = 300 the result is 2.
            case ProjectKey::Field::Int16:
                *static_cast<int16_t*>(key.value) = static_cast<int16_t>(n % 300 + 2);
                break;
            case ProjectKey::Field::Int32:
            // Both kinds are held as a 32-bit integer and differ only in how they are stored. From
            // n = 33 on the value, 33000, no longer fits 16 bits, so a narrowing on the way would
            // show.
            case ProjectKey::Field::IdText:
                *static_cast<int32_t*>(key.value) = n * 1000;
                break;
            // The apostrophe would end a badly quoted SQL string, and the accented letter would be
            // damaged by a wrong text encoding.
            case ProjectKey::Field::Text:
                *static_cast<QString*>(key.value) = QStringLiteral("text %1 l'arco \u00e8").arg(n);
                break;
            case ProjectKey::Field::Date:
            case ProjectKey::Field::DateText:
                *static_cast<QDate*>(key.value) = QDate(2000, 1, 1).addDays(n);
                break;
            }
        }
        // Inside the ranges the load keeps.
        record.occ.distanzaArchi = -2.f;
        // These assignments come after the loop, which writes to the same record. A value the load
        // clamps would not compare equal: MissingKeysLoadDefaultsAndClamps stores 5 for
        // Occ.DistanzaArchi and gets 1.5.
        record.occ.offsetCanino = 4.f;
        record.versioneNum = 1;
    }

    // Holds the template, with the case folder one level below it, so a listing of m_folder shows
    // only what saves put there.
    ZelkTest::TempDir m_dir;
    QString m_folder;
    FakeUserDialogs m_dialogs;
};

TEST_F(ProjectFileTest, EveryKeyWrittenAndReadBack)
{
    ProjectRecord saved;
    Fill(saved);
    saved.caso.path = m_folder;
    // The first argument is the object's type and the second its view. The objects are not put in
    // the saved record; the save takes them from the singleton.
    Byx::Elemento* note = Byx::Elementi::Instance().Add(9, 3);
    note->idOggetto = 1;
    note->coloreLinea = 0x00FFFF;
    note->coloreInterno = 0x112233;
    note->coloreTesto = 0xFF0000;
    note->spessore = 2;
    note->text = QStringLiteral("l'apostrofo");
    note->SetElencoPunti(QStringLiteral("1;2;3;4"));
    Byx::Elemento* arrow = Byx::Elementi::Instance().Add(3, 4);
    arrow->coloreLinea = 65280;
    arrow->SetFontSize(10);
    ASSERT_TRUE(ProjectFile::Save(saved, Template()));
    EXPECT_TRUE(QFileInfo::exists(Database()));
    // The temporary file has to be gone once a save succeeds.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("Byx.tmp"))));

    ProjectRecord loaded;
    // The load finds its folder through caso.path, so this must be set before the call.
    loaded.caso.path = m_folder;
    // The second argument is the file suffix: "mdb" reads Byx.mdb, the current database, and
    // "0001" reads the backup Byx.0001.
    ProjectFile::Load(loaded, QStringLiteral("mdb"));
    const auto savedKeys = ProjectKeys(saved);
    const auto loadedKeys = ProjectKeys(loaded);
    // Both lists are walked with one index, so equal sizes are required before the loop.
    ASSERT_EQ(savedKeys.size(), loadedKeys.size());
    QSet<QString> names;
    for (std::size_t i = 0; i < savedKeys.size(); ++i) {
        const ProjectKey& a = savedKeys[i];
        const ProjectKey& b = loadedKeys[i];
        SCOPED_TRACE(a.key.toStdString());
        // Names are compared in lower case because RecordLoad ignores case: two keys differing
        // only in case would read the same value. Keys that are not loaded are checked too, since
        // this stands before the continue.
        EXPECT_FALSE(names.contains(a.key.toLower()));
        names.insert(a.key.toLower());
        if (!a.load)
            continue;
        switch (a.field) {
        case ProjectKey::Field::Float:
            EXPECT_FLOAT_EQ(*static_cast<float*>(b.value), *static_cast<float*>(a.value));
            break;
        case ProjectKey::Field::Int16:
            EXPECT_EQ(*static_cast<int16_t*>(b.value), *static_cast<int16_t*>(a.value));
            break;
        case ProjectKey::Field::Int32:
        case ProjectKey::Field::IdText:
            EXPECT_EQ(*static_cast<int32_t*>(b.value), *static_cast<int32_t*>(a.value));
            break;
        case ProjectKey::Field::Text:
            EXPECT_EQ(*static_cast<QString*>(b.value), *static_cast<QString*>(a.value));
            break;
        case ProjectKey::Field::Date:
        case ProjectKey::Field::DateText:
            EXPECT_EQ(*static_cast<QDate*>(b.value), *static_cast<QDate*>(a.value));
            break;
        }
    }
    // Pins the spelling of the names, including where numbers are padded: Par(04) but Arco(8).
    // Values are found by name, so a changed spelling would make databases already written load
    // defaults.
    for (const char* key : {"Dente11.Mis", "Dente48.P2n.Y", "Dente28.Enabled", "Misura00.Des", "Misura09.P2.Y",
             "Misura3D05.Vis", "Model3D.P(41).Z", "Model3D.Par(04).mY", "Occ.Arco(8).Y", "Occ.OffCanP(3).X",
             "Model3D.OffCanP(0).Y", "Allinea.AllPInf3.Y", "picSup.h", "Nota.Lavoro", "Paziente.Nascita"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(key).toLower())) << key;
    ASSERT_EQ(loaded.oggetti.size(), 2u);
    EXPECT_EQ(loaded.oggetti[0].text, QStringLiteral("l'apostrofo"));
    EXPECT_EQ(loaded.oggetti[0].coloreLinea, 0x00FFFFu);
    EXPECT_EQ(loaded.oggetti[0].elencoPunti, QStringLiteral("1;2;3;4"));
    EXPECT_EQ(loaded.oggetti[1].tipo, 3);
    EXPECT_EQ(loaded.oggetti[1].fontSize, 10);
    // The two objects added before the save are still in the singleton when the load runs. A load
    // that appended its own would leave four.
    EXPECT_EQ(Byx::Elementi::Instance().Count(), 2);
    EXPECT_EQ(loaded.oggetti[1].coloreLinea, 65280u);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(ProjectFileTest, RecordLoadRulesForKeysAndDefaults)
{
    // A copy of the template is an empty database, so only the keys saved below exist.
    QFile::copy(Template(), Database());
    ProjectDatabase db;
    ASSERT_TRUE(db.Open(Database()));
    // The first argument selects the kind of value: 1 goes with floats, 0 with text and 2 with
    // dates.
    db.RecordSave(1, QStringLiteral("Misura03.P1.Y"), 12.5f);
    db.RecordSave(0, QStringLiteral("Caso.Caption"), QStringLiteral("l'arco d'Italia"));
    db.RecordSave(1, QStringLiteral("Twice"), 1.f);
    // Saving a name again does not replace its value: the load below still returns 1, not 2.
    db.RecordSave(1, QStringLiteral("Twice"), 2.f);
    EXPECT_FLOAT_EQ(db.RecordLoad(1, QStringLiteral("Misura03.P1.y"), 0.f).toFloat(), 12.5f);
    EXPECT_EQ(db.RecordLoad(0, QStringLiteral("caso.caption"), QString()).toString(), QStringLiteral("l'arco d'Italia"));
    EXPECT_FLOAT_EQ(db.RecordLoad(1, QStringLiteral("Twice"), 0.f).toFloat(), 1.f);
    // The caller's default counts for a missing float only. Missing text comes back empty and a
    // missing date invalid, whatever default is passed, and none of these is recorded as a load
    // error.
    EXPECT_FLOAT_EQ(db.RecordLoad(1, QStringLiteral("Missing"), 7.f).toFloat(), 7.f);
    EXPECT_EQ(db.RecordLoad(0, QStringLiteral("Missing"), QStringLiteral("x")).toString(), QString());
    EXPECT_EQ(db.RecordLoad(3, QStringLiteral("Missing"), QStringLiteral("x")).toString(), QString());
    EXPECT_FALSE(db.RecordLoad(2, QStringLiteral("Missing"), QDate(2020, 1, 1)).toDate().isValid());
    EXPECT_TRUE(db.LoadErrors().isEmpty());
    EXPECT_TRUE(m_dialogs.informations.isEmpty());
    // 7 is no valid kind, which gives one information message.
    db.RecordSave(7, QStringLiteral("Bad"), 1);
    EXPECT_EQ(m_dialogs.informations.size(), 1);
}

TEST_F(ProjectFileTest, BrokenTableReportedOnceAtTheEnd)
{
    QFile::copy(Template(), Database());
    {
        // The inner scope closes this connection before the load opens the same file.
        ProjectDatabase db;
        ASSERT_TRUE(db.Open(Database()));
        QString error;
        ASSERT_TRUE(db.Database().Execute(QStringLiteral("DROP TABLE [Note]"), {}, error));
        ASSERT_TRUE(db.Database().Execute(QStringLiteral("DROP TABLE Oggetti"), {}, error));
    }
    // Handling is a static switch, so it is turned off again right after the load to keep it from
    // reaching other tests.
    Older::ErrorReport::SetHandlingOn(true);
    QStringList reports;
    // Runs for each dialog that is about to be accepted, so the length of the list is the number
    // of reports shown.
    m_dialogs.beforeAccept = [&](QDialog*) { reports << QStringLiteral("report"); };
    ProjectRecord loaded;
    loaded.caso.path = m_folder;
    // Starts with one object, so the empty list expected below shows that the load cleared it.
    loaded.oggetti.push_back({});
    ProjectFile::Load(loaded, QStringLiteral("mdb"));
    Older::ErrorReport::SetHandlingOn(false);
    EXPECT_EQ(reports.size(), 1);
    // No table of objects: no objects, no message of its own.
    EXPECT_TRUE(loaded.oggetti.empty());
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
}

TEST_F(ProjectFileTest, MissingKeysLoadDefaultsAndClamps)
{
    QFile::copy(Template(), Database());
    {
        ProjectDatabase db;
        ASSERT_TRUE(db.Open(Database()));
        db.RecordSave(1, QStringLiteral("Occ.DistanzaArchi"), 5.f);
        db.RecordSave(1, QStringLiteral("Occ.Arco(1).X"), 10.f);
        db.RecordSave(1, QStringLiteral("Occ.Arco(2).X"), 30.f);
        db.RecordSave(1, QStringLiteral("Occ.AllInf.X"), 9.f);
    }
    ProjectRecord loaded;
    loaded.caso.path = m_folder;
    ProjectFile::Load(loaded, QStringLiteral("mdb"));
    EXPECT_FLOAT_EQ(loaded.occ.distanzaArchi, 1.5f);
    // No row exists for this key, so 1.5 is the default here, while DistanzaArchi reaches 1.5 by
    // being clamped from 5.
    EXPECT_FLOAT_EQ(loaded.occ.offsetCanino, 1.5f);
    // Arco(5) and Arco(6) have no rows either, yet the load gives them 5 and -5 and not a plain
    // zero.
    EXPECT_FLOAT_EQ(loaded.occ.arco[5].x, 5.f);
    EXPECT_FLOAT_EQ(loaded.occ.arco[6].x, -5.f);
    EXPECT_EQ(loaded.dente[11].enabled, 1);
    EXPECT_FLOAT_EQ(loaded.dente[11].mis, 0.f);
    // Written before the version key existed.
    EXPECT_FLOAT_EQ(loaded.occ.allInf.x, 0.f);
}

TEST_F(ProjectFileTest, SavesKeepNumberedVersionsAndConcludedIsRefused)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    // The first save finds no database to put aside, the second turns save 0 into Byx.0000 and the
    // third turns save 1 into Byx.0001. The next free number is therefore 0002, and backup 0001
    // holds completatoAl 1.
    for (int i = 0; i < 3; ++i) {
        record.completatoAl = static_cast<int16_t>(i);
        record.modificato = true;
        ASSERT_TRUE(ProjectFile::Save(record, Template()));
        EXPECT_FALSE(record.modificato);
    }
    EXPECT_EQ(ProjectFile::NextRevision(m_folder), QStringLiteral("Byx.0002"));
    ProjectRecord old;
    old.caso.path = m_folder;
    ProjectFile::Load(old, QStringLiteral("0001"));
    EXPECT_EQ(old.completatoAl, 1);
    EXPECT_EQ(ProjectFile::LoadCompletatoAl(m_folder), 2);

    // The whole file is compared later, so even a rewrite with equal values could be noticed.
    const QByteArray before = [&] {
        QFile f(Database());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    record.concluso = true;
    EXPECT_FALSE(ProjectFile::Save(record, Template()));
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals.value(0).endsWith(QStringLiteral("Project finished")));
    QFile f(Database());
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
    // The refusal comes before any backup is made, so the next number stays free.
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("Byx.0002"))));
}

TEST_F(ProjectFileTest, CompletatoAlOfFolders)
{
    ZelkTest::TempDir other;
    // An empty folder gives 0, and one holding only Project.IN3 gives -1. Once a database is saved
    // beside that file, the database's value is the one returned.
    EXPECT_EQ(ProjectFile::LoadCompletatoAl(other.Path()), 0);
    other.WriteFile(QStringLiteral("Project.IN3"), "old");
    EXPECT_EQ(ProjectFile::LoadCompletatoAl(other.Path()), -1);
    ProjectRecord record;
    record.caso.path = other.Path();
    record.completatoAl = 4;
    ASSERT_TRUE(ProjectFile::Save(record, Template()));
    EXPECT_EQ(ProjectFile::LoadCompletatoAl(other.Path()), 4);
}

TEST_F(ProjectFileTest, SqliteShellListsTheTables)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    ASSERT_TRUE(ProjectFile::Save(record, Template()));
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {Database(), QStringLiteral(".tables")});
    // This also fails when the sqlite3 program cannot be started, so the shell must be on the
    // path.
    ASSERT_TRUE(shell.waitForFinished(30000));
    // The shell lays the names out in padded columns, so any run of whitespace separates them.
    const QStringList tables = QString::fromUtf8(shell.readAllStandardOutput()).split(QRegExp(QStringLiteral("\\s+")),
        Qt::SkipEmptyParts);
    EXPECT_EQ(tables, (QStringList{"Date", "Note", "Oggetti", "Single", "Testo"}));
}

TEST_F(ProjectFileTest, OriginalEngineFileIsRefusedWithAMessage)
{
    QByteArray jet(4096, '\0');
    // The signature is 15 characters long and replaces 15 bytes from offset 4, so the file keeps
    // its 4096 bytes.
    jet.replace(4, 15, "Standard Jet DB");
    QFile file(Database());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jet);
    file.close();
    ProjectRecord loaded;
    loaded.caso.path = m_folder;
    loaded.completatoAl = 3;
    ProjectFile::Load(loaded, QStringLiteral("mdb"));
    // A refused file leaves the value set before the load in place.
    EXPECT_EQ(loaded.completatoAl, 3);
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals[0].contains(Database()));
    EXPECT_TRUE(m_dialogs.criticals[0].contains(QStringLiteral("original desktop format")));
}

} // namespace

// The fixture lives in the unnamed namespace closed above, but stays visible in the rest of this
// source file.
TEST_F(ProjectFileTest, SavingWithProgressShowsTheStatusWindowUntilTheTimerClosesIt)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    // Without progress no window appears.
    ASSERT_TRUE(ProjectFile::Save(record, Template()));
    EXPECT_EQ(Byx::StatusWindow::Current(), nullptr);

    ASSERT_TRUE(ProjectFile::Save(record, Template(), true));
    Byx::StatusWindow* status = Byx::StatusWindow::Current();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->Text(), QStringLiteral("Saving ..."));
    QProgressBar* bar = status->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), bar->maximum()) << "every stage reported";
    EXPECT_TRUE(Byx::StatusWindow::CloseTimer()->isActive());
    EXPECT_EQ(Byx::StatusWindow::CloseTimer()->interval(), 2000);
    // qWaitFor runs the event loop, without which the timer could not fire. Ten seconds leave
    // ample room for the 2000 ms interval.
    EXPECT_TRUE(QTest::qWaitFor([] { return Byx::StatusWindow::Current() == nullptr; }, 10000));
}

TEST_F(ProjectFileTest, WithEveryBackupNumberTakenTheDatabaseStays)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    ASSERT_TRUE(ProjectFile::Save(record, Template()));
    QFile current(Database());
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    const QByteArray before = current.readAll();
    current.close();
    // Creates empty files Byx.0000 to Byx.9999; opening for writing is enough to create each, and
    // the temporary QFile closes it at once.
    for (int i = 0; i <= 9999; ++i)
        QFile(QDir(m_folder).filePath(QStringLiteral("Byx.%1").arg(i, 4, 10, QLatin1Char('0')))).open(QIODevice::WriteOnly);
    EXPECT_TRUE(ProjectFile::NextRevision(m_folder).isEmpty());
    // Changes the record, so a save that went through would alter the bytes compared below.
    record.completatoAl = 3;
    EXPECT_FALSE(ProjectFile::Save(record, Template()));
    ASSERT_TRUE(current.open(QIODevice::ReadOnly));
    EXPECT_EQ(current.readAll(), before);
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("Byx."))));
    EXPECT_FALSE(QFileInfo::exists(QDir(m_folder).filePath(QStringLiteral("Byx.tmp"))));
}

TEST_F(ProjectFileTest, ASaveThatFailsMidwayLeavesTheDatabaseAsItWas)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    record.nota.diagnosi = QStringLiteral("first");
    ASSERT_TRUE(ProjectFile::Save(record, Template()));
    const QByteArray before = ZelkTest::ReadAll(Database());
    // Comparing the full listing catches any leftover file, whatever its name.
    const QStringList files = QDir(m_folder).entryList(QDir::Files);
    record.nota.diagnosi = QStringLiteral("second");
    record.modificato = true;
    {
        // The case folder takes no new file: the temporary database cannot be made.
        ZelkTest::LockedFolder locked(m_folder);
        // A skip returns from the whole test, so the broken template part below does not run
        // either.
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        EXPECT_FALSE(ProjectFile::Save(record, Template()));
    }
    // A failed save must keep the modified flag, or the unsaved change would look stored.
    EXPECT_TRUE(record.modificato);
    EXPECT_EQ(ZelkTest::ReadAll(Database()), before);
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), files) << "no backup and no temporary file left";
    // A template that is no database fails after the copy, while the temporary file is written.
    ZelkTest::TempDir other;
    const QString broken = other.WriteFile(QStringLiteral("Byx.new"), "not a database");
    EXPECT_FALSE(ProjectFile::Save(record, broken));
    EXPECT_EQ(ZelkTest::ReadAll(Database()), before);
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files), files);
}

TEST_F(ProjectFileTest, AnOpenedBackupIsSavedAsTheCurrentDatabase)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    for (int i = 0; i < 5; ++i) {
        record.completatoAl = static_cast<int16_t>(i);
        ASSERT_TRUE(ProjectFile::Save(record, Template()));
    }
    // Saves 0 to 3 are the backups 0000 to 0003, save 4 is the current database.
    ProjectRecord opened;
    opened.caso.path = m_folder;
    ProjectFile::Load(opened, QStringLiteral("0003"));
    EXPECT_EQ(opened.completatoAl, 3);
    // A record loaded from a backup still goes to Byx.mdb. The database found there, save 4, moves
    // to 0004, and backup 0003 is not touched.
    ASSERT_TRUE(ProjectFile::Save(opened, Template()));
    EXPECT_EQ(ProjectFile::LoadCompletatoAl(m_folder), 3);
    ProjectRecord kept;
    kept.caso.path = m_folder;
    ProjectFile::Load(kept, QStringLiteral("0004"));
    EXPECT_EQ(kept.completatoAl, 4) << "the database it replaced is the new backup";
    EXPECT_EQ(ProjectFile::NextRevision(m_folder), QStringLiteral("Byx.0005"));
}

TEST_F(ProjectFileTest, EveryDrawnObjectIsOneRowOfItsTable)
{
    ProjectRecord record;
    record.caso.path = m_folder;
    // View 17 appears twice with the same points, so rows that are alike must not be merged.
    for (int view : {16, 17, 17}) {
        Byx::Elemento* object = Byx::Elementi::Instance().Add(Byx::Elemento::Line, view);
        ASSERT_NE(object, nullptr);
        object->StartPoint(10.f, 20.f);
        object->EndPoint(30.f, 40.f);
    }
    ASSERT_TRUE(ProjectFile::Save(record, Template()));
    QProcess shell;
    // Ordering by rowid gives the order of insertion, which has to match the order in which the
    // objects were added.
    shell.start(QStringLiteral("sqlite3"), {Database(), QStringLiteral("SELECT Vista, Tipo, ElencoPunti FROM Oggetti ORDER BY rowid")});
    ASSERT_TRUE(shell.waitForFinished(30000));
    // The shell separates columns with a bar. The start and end points are stored as one list, so
    // (10, 20) and (30, 40) become 10;20;30;40.
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        QStringList({QStringLiteral("16|0|10;20;30;40"), QStringLiteral("17|0|10;20;30;40"), QStringLiteral("17|0|10;20;30;40")}));
    // Leaves the singleton empty for tests that do not use this fixture.
    Byx::Elementi::Instance().Clear();
}
