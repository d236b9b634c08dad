/*
 * Project files are checked here from both ends: a Progetto is filled in memory and saved to a
 * .qerdan SQLite file, then a second Progetto loads it, or command-line tools and direct SQL
 * inspect or damage it. The fixture gives each test its own settings and project folders plus fake
 * dialogs that record messages and supply the Yes or No answer. The settings must be written
 * before a Progetto is built on them, and pathProgetto must be set before a load. The remaining
 * tests cover failed saves, name clashes, point list text, the import from another program, fuzzer
 * seeds and the analysis clock.
 */
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/older/DesktopDatabase.h"

#include "ProjectReaderFuzzTarget.h"

#include "support/FakeUserDialogs.h"
#include "support/LockedFolder.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <clocale>

namespace {

using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::Progetto;

// Gives an empty string when the tool cannot be started or runs longer than 30 seconds. Exit code
// and error output are not looked at, so a tool that fails shows up as a mismatch with the
// expected text.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// An unreadable file and an empty one both give an empty array, so a comparison of two results
// proves something only when the content is known not to be empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data files in a settings folder of the test's own, and a project folder beside it.
class ProjectFileTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test starts without its
    // data files or its project folder.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Qerdan::QerdanDataFiles::WriteAll(m_settings.Path(), error)) << qPrintable(error);
        m_folder = QDir(m_files.Path()).filePath(QStringLiteral("case"));
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
    // Ends in a slash because the tests join file names straight onto it, as in Settings() +
    // "Qerdan.cfg".
    QString Settings() const { return m_settings.Path() + QLatin1Char('/'); }

    // Three units, a vector sum, a couple replacement and a bracket set with two wires.
    void Fill(Progetto& project)
    {
        project.NewProject();
        project.cartellaProgetto = m_folder;
        project.nome = QStringLiteral("Class II case");
        project.note = QStringLiteral("upper arch");
        project.scalaImmagine = 5.905512f;
        project.vettoriScala = 0.5f;
        project.assiCentroX = 120.5f;
        project.assiCentroY = 80.25f;
        project.assiRotazione = 0.1f;
        project.dataCreazione = QDate(2024, 3, 5);
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(200, 180, 160));
        project.picture = picture;
        // The values move with i so that swapped or shared records show up. The last unit, i = 2,
        // gets the name "Tooth 13", root length 18, traslaX 3, ruota 0.1, and is the only passive
        // one.
        for (int i = 0; i < 3; ++i) {
            Oggetto* unit = project.Add(Oggetto::kUnit);
            unit->nome = QStringLiteral("Tooth %1").arg(11 + i);
            unit->lunghezzaRadice = 16.f + i;
            unit->traslaX = 1.5f * i;
            unit->traslaY = -2.f;
            unit->ruota = 0.05f * i;
            unit->forza = 100.f;
            unit->coloreLinea = 0x00FF0000;
            unit->passivo = i == 2;
            // The round trip expects the elements keyed "Bracket" and "CentroResistenza" as items
            // 1 and 2 of the unit, ahead of the curve.
            unit->SetBracket(30.f + i, 40.5f);
            unit->SetCentroResistenza(35.f + i, 90.25f);
            Elemento* curve = unit->Add(Elemento::kCurve);
            curve->StartPoint(10, 10);
            curve->NewPoint(20.5f, 30.25f);
            curve->MoveLastPoint(25, 35);
            // Neither 0.1 nor 44.4 has an exact binary form, so the stored text needs enough
            // digits to give back the very same float.
            curve->NewPoint(0.1f, 44.4f);
        }
        Oggetto* sum = project.Add(Oggetto::kVectorSum);
        sum->nome = QStringLiteral("Vector Sum");
        // Item() counts from 1, so this ties the sum to the first unit, and the round trip
        // compares that key after loading.
        sum->keyOgg = project.Item(1)->key;
        sum->Add(Elemento::kVector)->CreaVettore(10, 10, 60, 10);
        sum->Add(Elemento::kVector)->CreaVettore(10, 10, 10, -40);
        Elemento* moment = sum->Add(Elemento::kMoment);
        moment->StartPoint(50, 50);
        moment->momento = 100.f;
        moment->ruota = -1.f;
        Oggetto* couple = project.Add(Oggetto::kCoupleReplacement);
        couple->nome = QStringLiteral("Couple Replacement");
        couple->Add(Elemento::kVector)->CreaVettore(0, 0, 30, 30);
        couple->Add(Elemento::kLine)->CreaVettore(5, 5, 25, 5);
        Oggetto& brackets = project.QerdanBracket();
        // The pointers a and b are used again after more elements are added, so Add must not move
        // the elements that already exist.
        Elemento* a = brackets.Add(Elemento::kBracket);
        a->StartPoint(100, 100);
        a->nome = QStringLiteral("13");
        Elemento* b = brackets.Add(Elemento::kBracket);
        b->StartPoint(140, 104);
        b->nome = QStringLiteral("12");
        for (int i = 0; i < 2; ++i) {
            Elemento* wire = brackets.Add(Elemento::kWire);
            wire->bra1 = a;
            wire->bra2 = b;
            // The second value is 3 for the first wire and 4 for the other. The test with damaged
            // files relies on this to pick a single wire with Filo_WS = 3.
            wire->filo = { QStringLiteral(".016 NiTi"), 3 + i, 500 };
            // Four points as x;y pairs, starting on bracket a at 100;100 and ending on bracket b
            // at 140;104.
            wire->SetElencoPunti(QStringLiteral("100;100;110;101;120;102;140;104"));
        }
    }

    // The bracket pointers of a wire are not compared, because the two elements belong to
    // different projects and point into their own objects. The caller checks them against the
    // loaded bracket set instead.
    static void ExpectSameElement(const Elemento& a, const Elemento& b)
    {
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.tipo, b.tipo);
        EXPECT_EQ(a.nome, b.nome);
        EXPECT_EQ(a.visible, b.visible);
        EXPECT_EQ(a.coloreLinea, b.coloreLinea);
        EXPECT_EQ(a.spessore, b.spessore);
        // Compared exactly, unlike momento and ruota below, which may differ by a few units in the
        // last place. The point text must therefore lose nothing.
        EXPECT_EQ(a.Points(), b.Points()) << qPrintable(a.ElencoPunti()) << " / " << qPrintable(b.ElencoPunti());
        EXPECT_EQ(a.filo, b.filo);
        EXPECT_FLOAT_EQ(a.momento, b.momento);
        EXPECT_FLOAT_EQ(a.ruota, b.ruota);
    }

    ZelkTest::TempDir m_settings;
    ZelkTest::TempDir m_files;
    QString m_folder;
    // Collects the messages by severity in criticals, warnings and informations, and answers
    // questions with nextYes, so a save or load never waits for a person.
    FakeUserDialogs m_dialogs;
};

TEST_F(ProjectFileTest, RoundTripKeepsEveryField)
{
    Progetto saved(Settings());
    Fill(saved);
    QString error;
    ASSERT_TRUE(saved.SaveProject(nullptr, error)) << qPrintable(error);
    // The path is kept without an extension. The tests add ".qerdan" for the project and ".bak"
    // for its backup.
    EXPECT_EQ(saved.pathProgetto, m_folder + QStringLiteral("/Class II case"));

    Progetto read(Settings());
    read.pathProgetto = saved.pathProgetto;
    ASSERT_TRUE(read.LoadProject(nullptr, error)) << qPrintable(error);
    EXPECT_TRUE(read.Warnings().isEmpty()) << qPrintable(read.Warnings().join('\n'));
    EXPECT_EQ(read.nome, saved.nome);
    EXPECT_EQ(read.note, saved.note);
    EXPECT_EQ(read.dataCreazione, QDate(2024, 3, 5));
    EXPECT_EQ(read.dataUltimaModifica, QDate::currentDate());
    EXPECT_FLOAT_EQ(read.scalaImmagine, saved.scalaImmagine);
    EXPECT_FLOAT_EQ(read.vettoriScala, saved.vettoriScala);
    EXPECT_FLOAT_EQ(read.assiCentroX, saved.assiCentroX);
    EXPECT_FLOAT_EQ(read.assiCentroY, saved.assiCentroY);
    EXPECT_FLOAT_EQ(read.assiRotazione, saved.assiRotazione);
    // Only the size can be compared, since the picture is stored as JPEG, which does not keep the
    // pixels exactly.
    EXPECT_EQ(read.picture.size(), saved.picture.size());
    // ASSERT and not EXPECT, because the loop below dereferences the items of both projects by the
    // same index.
    ASSERT_EQ(read.Count(), saved.Count());
    for (int i = 1; i <= saved.Count(); ++i) {
        const Oggetto& a = *saved.Item(i);
        const Oggetto& b = *read.Item(i);
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.keyOgg, b.keyOgg);
        EXPECT_EQ(a.tipo, b.tipo);
        EXPECT_EQ(a.nome, b.nome);
        EXPECT_EQ(a.visible, b.visible);
        EXPECT_EQ(a.editable, b.editable);
        EXPECT_EQ(a.passivo, b.passivo);
        EXPECT_EQ(a.coloreLinea, b.coloreLinea);
        EXPECT_FLOAT_EQ(a.lunghezzaRadice, b.lunghezzaRadice);
        EXPECT_FLOAT_EQ(a.traslaX, b.traslaX);
        EXPECT_FLOAT_EQ(a.traslaY, b.traslaY);
        EXPECT_FLOAT_EQ(a.ruota, b.ruota);
        EXPECT_FLOAT_EQ(a.forza, b.forza);
        ASSERT_EQ(a.Count(), b.Count()) << qPrintable(a.nome);
        for (int e = 1; e <= a.Count(); ++e)
            ExpectSameElement(*a.Item(e), *b.Item(e));
    }
    EXPECT_EQ(read.Item(1)->Item(1)->key, QStringLiteral("Bracket"));
    EXPECT_EQ(read.Item(1)->Item(2)->key, QStringLiteral("CentroResistenza"));
    const Oggetto& brackets = read.QerdanBracket();
    // Two brackets followed by two wires, in the order in which Fill added them.
    ASSERT_EQ(brackets.Count(), 4);
    for (int e = 1; e <= 4; ++e)
        ExpectSameElement(*saved.QerdanBracket().Item(e), *brackets.Item(e));
    EXPECT_EQ(brackets.Item(3)->bra1, brackets.Item(1)); // joined to the loaded brackets
    EXPECT_EQ(brackets.Item(4)->bra2, brackets.Item(2));
}

TEST_F(ProjectFileTest, TheFileHasTheTablesAndAJpegOfQualityNinety)
{
    Progetto project(Settings());
    Fill(project);
    // One letter more than the record keeps: the file name carries all 61, while NomeProgetto is
    // cut to 60.
    project.nome = QString(61, QLatin1Char('n'));
    QString error;
    ASSERT_TRUE(project.SaveProject(nullptr, error)) << qPrintable(error);
    const QString file = project.pathProgetto + QStringLiteral(".qerdan");
    EXPECT_TRUE(QFile::exists(file)); // the whole name goes into the file name
    // The sqlite3 tool pads the table names into columns with a varying number of spaces, hence
    // the split on runs of white space.
    EXPECT_EQ(RunTool(QStringLiteral("sqlite3"), { file, QStringLiteral(".tables") }).split(QRegExp(QStringLiteral("\\s+"))),
        QStringList({ QStringLiteral("Elementi"), QStringLiteral("Oggetti"), QStringLiteral("Progetto") }));
    const auto columns = [&](const char* table) {
        return RunTool(QStringLiteral("sqlite3"),
            { file, QStringLiteral("SELECT group_concat(name, ' ') FROM pragma_table_info('%1')").arg(QLatin1String(table)) });
    };
    EXPECT_EQ(columns("Progetto"),
        QStringLiteral("NomeProgetto DataCreazione DataUltimaModifica Note ScalaImmagine VettoriScala assi_centro_x "
                       "assi_centro_y assi_rotazione Immagine"));
    EXPECT_EQ(columns("Oggetti"),
        QStringLiteral("idOggetto KeyOgg Tipo NomeOggetto Visibile Editabile Colore LunghezzaRadice Passivo TraslaX "
                       "TraslaY Forza rotazione"));
    EXPECT_EQ(columns("Elementi"),
        QStringLiteral("idElemento idoggetto Tipo Nome Visibile ColoreLinea Spessore ElencoPunti rifBra1 rifBra2 "
                       "Filo_Nome Filo_WS FiloMy Forza Momento Ruota"));
    EXPECT_EQ(RunTool(QStringLiteral("sqlite3"), { file, QStringLiteral("SELECT length(NomeProgetto) FROM Progetto") }),
        QStringLiteral("60"));
    // The bracket set is the last object record, with an empty name.
    EXPECT_EQ(RunTool(QStringLiteral("sqlite3"), { file, QStringLiteral("SELECT count(*) FROM Oggetti WHERE NomeOggetto = ''") }),
        QStringLiteral("1"));

    // The picture is fetched through a query because the text output of the sqlite3 tool does not
    // suit binary data. Written to a file of its own, it can be judged by identify, where %m is
    // the format and %Q the quality.
    Older::DesktopDatabase database;
    ASSERT_TRUE(database.Open(file, error));
    QSqlQuery query(database.Connection());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT Immagine FROM Progetto")) && query.next());
    const QString jpeg = m_files.WriteFile(QStringLiteral("stored.bin"), query.value(0).toByteArray());
    EXPECT_EQ(RunTool(QStringLiteral("identify"), { QStringLiteral("-format"), QStringLiteral("%m %Q"), jpeg }),
        QStringLiteral("JPEG 90"));

    // The path still has 61 letters, so a name of 60 after loading shows that it comes from the
    // record and not from the file name.
    Progetto read(Settings());
    read.pathProgetto = project.pathProgetto;
    ASSERT_TRUE(read.LoadProject(nullptr, error));
    EXPECT_EQ(read.nome, QString(60, QLatin1Char('n')));
}

// The next key must follow the highest number loaded, not the number of objects. With 3_Key and
// 7_Key in the file, counting the two objects would give 3_Key, which is taken; the right answer
// is 8_Key.
TEST_F(ProjectFileTest, LoadedKeysDriveTheCounter)
{
    Progetto project(Settings());
    project.NewProject();
    project.cartellaProgetto = m_folder;
    project.nome = QStringLiteral("keys");
    project.Add(Oggetto::kUnit, QStringLiteral("3_Key"))->nome = QStringLiteral("a");
    project.Add(Oggetto::kUnit, QStringLiteral("7_Key"))->nome = QStringLiteral("b");
    EXPECT_EQ(project.Add(Oggetto::kUnit, QStringLiteral("7_Key")), nullptr); // taken
    QString error;
    ASSERT_TRUE(project.SaveProject(nullptr, error)) << qPrintable(error);
    Progetto read(Settings());
    read.pathProgetto = project.pathProgetto;
    ASSERT_TRUE(read.LoadProject(nullptr, error));
    EXPECT_EQ(read.Add(Oggetto::kUnit)->key, QStringLiteral("8_Key"));
    QComboBox combo;
    // The number is that of the key: 7 selects the object with 7_Key, named "b". No object has 5,
    // so the second call on the same combo box must let go of "b" and show "None".
    read.FillCboOggetti(&combo, 7);
    EXPECT_EQ(combo.currentText(), QStringLiteral("b"));
    read.FillCboOggetti(&combo, 5);
    EXPECT_EQ(combo.currentText(), QStringLiteral("None"));
}

TEST_F(ProjectFileTest, FailedSavesLeaveTheFileAndItsBackup)
{
    Progetto project(Settings());
    Fill(project);
    QString error;
    ASSERT_TRUE(project.SaveProject(nullptr, error)) << qPrintable(error);
    // A second good save is needed because the backup holds what an earlier save left. The check
    // that backupBefore is not empty confirms that it exists.
    project.note = QStringLiteral("second");
    ASSERT_TRUE(project.SaveProject(nullptr, error)) << qPrintable(error);
    const QString file = project.pathProgetto + QStringLiteral(".qerdan");
    const QString backup = project.pathProgetto + QStringLiteral(".bak");
    const QByteArray before = ReadAll(file);
    const QByteArray backupBefore = ReadAll(backup);
    ASSERT_FALSE(backupBefore.isEmpty());
    project.note = QStringLiteral("third");

    // Makes the save fail when the seam is called with 2, in the middle of writing. The seam is
    // reached through the class and not through one project, so it stays in force until it is
    // cleared, and the next save would meet it too.
    Progetto::WriteFailureSeam() = [](int written) { return written == 2; };
    EXPECT_FALSE(project.SaveProject(nullptr, error));
    Progetto::WriteFailureSeam() = nullptr;
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(ReadAll(backup), backupBefore);
    EXPECT_EQ(m_dialogs.criticals.size(), 1);

    {
        // The folder is locked only within this block, so the files can be read and listed
        // normally afterwards.
        ZelkTest::LockedFolder locked(m_folder);
        // GTEST_SKIP leaves the whole test, so the comparisons after the block do not run either.
        // The failures found before this point still count.
        if (!locked.IsLocked())
            GTEST_SKIP() << "the folder cannot be locked here";
        EXPECT_FALSE(project.SaveProject(nullptr, error));
    }
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(ReadAll(backup), backupBefore);
    // Just the project and its backup: a failed save must leave no temporary file behind.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files).size(), 2);
}

TEST_F(ProjectFileTest, NameCollisionsAskBeforeOverwriting)
{
    Progetto first(Settings());
    Fill(first);
    // Slash and colon cannot stay in the file name. The save changes the project's own name to
    // a_b_c as well and tells the user once.
    first.nome = QStringLiteral("a/b:c");
    QString error;
    ASSERT_TRUE(first.SaveProject(nullptr, error));
    EXPECT_EQ(first.nome, QStringLiteral("a_b_c"));
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations[0].contains(QStringLiteral("replaced by the underscore")));

    // Same folder and same final name as the first project, so this save meets an existing file.
    Progetto second(Settings());
    Fill(second);
    second.nome = QStringLiteral("a_b_c");
    m_dialogs.nextYes = false;
    int dialogs = 0;
    // Runs after each No. The first call leaves the name and the answer alone, so the question
    // comes again and gets a second No; the second call switches the answer to Yes, and the save
    // goes through with dialogs at 2. Returning true lets the save try again.
    second.propertiesDialog = [&] {
        // The user keeps the name twice, then agrees to overwrite.
        if (++dialogs == 2)
            m_dialogs.nextYes = true;
        return true;
    };
    ASSERT_TRUE(second.SaveProject(nullptr, error)); // No, No, then Yes
    EXPECT_EQ(dialogs, 2);
    second.propertiesDialog = nullptr;
    // No propertiesDialog is set here, so a No has nowhere to go for another name and must end the
    // save with false instead of asking forever.
    Progetto third(Settings());
    Fill(third);
    third.nome = QStringLiteral("a_b_c");
    m_dialogs.nextYes = false;
    EXPECT_FALSE(third.SaveProject(nullptr, error));
}

TEST_F(ProjectFileTest, PointListsReadEitherDecimalSeparator)
{
    Elemento element;
    element.tipo = Elemento::kCurve;
    element.CreaVettore(1.5f, -2.25f, 1000.125f, 0.1f);
    // Gives null when the locale is not installed. The test goes on with the Qt locale alone, and
    // the failure message says which of the two cases ran.
    const char* italian = std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
    // The C library and Qt keep separate locales, and number formatting may follow either, so both
    // are switched to one with a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const QString written = element.ElencoPunti();
    // Put back before the first check, because a failed ASSERT returns at once and would leave the
    // Italian settings to the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(written, QStringLiteral("1.5;-2.25;1000.125;0.1")) << (italian ? "it_IT" : "no it_IT locale");
    Elemento back;
    ASSERT_TRUE(back.SetElencoPunti(written));
    EXPECT_EQ(back.Points(), element.Points());
    // The semicolon separates the numbers, which leaves the comma free as a decimal sign:
    // "1,5;-2,25" is the single point 1.5, -2.25.
    ASSERT_TRUE(back.SetElencoPunti(QStringLiteral("1,5;-2,25;1000,125;0,1")));
    EXPECT_EQ(back.Points(), element.Points());

    Elemento keep;
    keep.SetElencoPunti(QStringLiteral("1;2;3;4"));
    // MaxP is the index of the last point, not the number of points: four numbers make two points,
    // so it is 1.
    EXPECT_EQ(keep.MaxP(), 1);
    // An empty list is accepted but changes nothing. A list with a bad number is refused, also
    // without touching the points, as the text compared below shows.
    EXPECT_TRUE(keep.SetElencoPunti(QString()));
    EXPECT_EQ(keep.MaxP(), 1);
    EXPECT_FALSE(keep.SetElencoPunti(QStringLiteral("1;x;3;4")));
    EXPECT_FALSE(keep.SetElencoPunti(QStringLiteral("1;nan;3;4")));
    EXPECT_EQ(keep.ElencoPunti(), QStringLiteral("1;2;3;4"));
    // A new element already has one point at the origin, so its list is never empty.
    EXPECT_EQ(Elemento().ElencoPunti(), QStringLiteral("0;0"));
}

// Files made by hand from the template, each broken one way.
TEST_F(ProjectFileTest, HostileFilesAreRefusedOrLoadedWithoutTheBrokenPart)
{
    Progetto good(Settings());
    Fill(good);
    QString error;
    ASSERT_TRUE(good.SaveProject(nullptr, error));
    const QString original = good.pathProgetto + QStringLiteral(".qerdan");
    // One way to break a copy of the good file: the statements in sql are run on it, then it is
    // loaded. The warnings field is the number of entries expected in Warnings(), and name only
    // labels a failure.
    struct Case {
        const char* name;
        QStringList sql;
        bool loads;
        int units; // when it loads
        int warnings;
    };
    // One pair plus 20000 more gives 20001 points, or 80003 characters of text.
    const QString hugeList = QStringLiteral("1;2").repeated(1) + QStringLiteral(";1;2").repeated(20000);
    // Two outcomes are expected. Damage to the project record, an object record or the tables
    // refuses the whole file; a single bad element costs one warning, and all three units still
    // load.
    const Case cases[] = {
        { "text in a number column", { QStringLiteral("UPDATE Progetto SET ScalaImmagine = 'ten'") }, false, 0, 0 },
        { "text in an object number", { QStringLiteral("UPDATE Oggetti SET TraslaX = 'far' WHERE idOggetto = 2") }, false,
            0, 0 },
        { "two objects with one id", { QStringLiteral("UPDATE Oggetti SET idOggetto = 1 WHERE idOggetto = 2") }, false, 0,
            0 },
        { "NaN in a point list",
            { QStringLiteral("UPDATE Elementi SET ElencoPunti = 'nan;1;2;3' WHERE Tipo = 2 AND idoggetto = 1") }, true, 3,
            1 },
        { "a huge point list",
            { QStringLiteral("UPDATE Elementi SET ElencoPunti = '%1' WHERE Tipo = 2 AND idoggetto = 2").arg(hugeList) },
            true, 3, 1 },
        { "two bracket points in a unit",
            { QStringLiteral("INSERT INTO Elementi (idoggetto, Tipo, ElencoPunti) VALUES (1, 0, '5;5')") }, true, 3, 1 },
        { "a wire naming no bracket", { QStringLiteral("UPDATE Elementi SET rifBra1 = 999 WHERE Tipo = 8 AND Filo_WS = 3") },
            true, 3, 1 },
        { "an unknown element kind",
            { QStringLiteral("INSERT INTO Elementi (idoggetto, Tipo, ElencoPunti) VALUES (1, 42, '5;5')") }, true, 3, 1 },
        { "no project record", { QStringLiteral("DELETE FROM Progetto") }, false, 0, 0 },
        { "a missing table", { QStringLiteral("DROP TABLE Elementi") }, false, 0, 0 },
    };
    for (const Case& c : cases) {
        const QString base = QDir(m_folder).filePath(QStringLiteral("hostile"));
        // QFile::copy does not overwrite, so the copy damaged by the previous case has to go
        // first.
        QFile::remove(base + QStringLiteral(".qerdan"));
        ASSERT_TRUE(QFile::copy(original, base + QStringLiteral(".qerdan")));
        {
            // The block closes the database before LoadProject opens the same file.
            Older::DesktopDatabase database;
            ASSERT_TRUE(database.Open(base + QStringLiteral(".qerdan"), error));
            for (const QString& sql : c.sql)
                ASSERT_TRUE(database.Execute(sql, {}, error)) << c.name << ": " << qPrintable(error);
        }
        Progetto project(Settings());
        Fill(project); // a project open before, which a refused file must not mix with
        project.pathProgetto = base;
        // The fake dialogs live as long as the test, so the list is emptied to count the messages
        // of this case alone.
        m_dialogs.warnings.clear();
        const bool loaded = project.LoadProject(nullptr, error);
        EXPECT_EQ(loaded, c.loads) << c.name << ": " << qPrintable(error);
        if (loaded) {
            int units = 0;
            for (int i = 1; i <= project.Count(); ++i)
                units += project.Item(i)->tipo == Oggetto::kUnit ? 1 : 0;
            EXPECT_EQ(units, c.units) << c.name;
            EXPECT_EQ(project.Warnings().size(), c.warnings) << c.name << qPrintable(project.Warnings().join('\n'));
        } else {
            EXPECT_EQ(project.Count(), 0) << c.name; // no project open, not even a new one
            EXPECT_TRUE(project.nome.isEmpty()) << c.name;
            EXPECT_TRUE(project.pathProgetto.isEmpty()) << c.name;
            EXPECT_TRUE(error.contains(QStringLiteral("hostile.qerdan"))) << c.name << qPrintable(error);
        }
        // One message box for a refused file or for a load with warnings, and none for a load
        // without them.
        EXPECT_EQ(m_dialogs.warnings.size(), c.warnings > 0 || !c.loads ? 1 : 0) << c.name;
    }
}

TEST_F(ProjectFileTest, AnotherDatabaseIsNoProject)
{
    Progetto project(Settings());
    // The loader adds ".qerdan" itself, which is why the settings file is renamed to that
    // extension before the load.
    project.pathProgetto = Settings() + QStringLiteral("Qerdan");
    QFile::rename(Settings() + QStringLiteral("Qerdan.cfg"), Settings() + QStringLiteral("Qerdan.qerdan"));
    QString error;
    EXPECT_FALSE(project.LoadProject(nullptr, error));
    EXPECT_TRUE(error.contains(QStringLiteral("is not a Qerdan project"))) << qPrintable(error);
    const QString text = m_files.WriteFile(QStringLiteral("text.qerdan"), "no database at all");
    // Chops the seven characters of ".qerdan", since pathProgetto is held without the extension.
    project.pathProgetto = text.chopped(7);
    EXPECT_FALSE(project.LoadProject(nullptr, error));
    EXPECT_TRUE(error.contains(QStringLiteral("text.qerdan"))) << qPrintable(error);
}

TEST_F(ProjectFileTest, EmptyPictureGivesTheBlankPicture)
{
    Progetto project(Settings());
    Fill(project);
    QString error;
    ASSERT_TRUE(project.SaveProject(nullptr, error));
    {
        Older::DesktopDatabase database;
        ASSERT_TRUE(database.Open(project.pathProgetto + QStringLiteral(".qerdan"), error));
        // The statement runs on the saved file, so the record stays valid apart from its picture.
        ASSERT_TRUE(database.Execute(QStringLiteral("UPDATE Progetto SET Immagine = NULL"), {}, error));
    }
    Progetto read(Settings());
    // A red picture of 10 by 10 is already in place. If the load merely left the picture alone,
    // its size would give that away.
    QImage shown(10, 10, QImage::Format_RGB32);
    shown.fill(Qt::red);
    read.picture = shown;
    read.pathProgetto = project.pathProgetto;
    ASSERT_TRUE(read.LoadProject(nullptr, error));
    EXPECT_EQ(read.picture.size(), QSize(Qerdan::QerdanDataFiles::kBlankWidth, Qerdan::QerdanDataFiles::kBlankHeight));
}

TEST_F(ProjectFileTest, HandOverFromTheArchDiagramProgram)
{
    ZelkTest::TempDir temporary;
    // The scale is written with a decimal comma and must be read as 5.5, whatever the locale of
    // the machine. The lines end in CR LF, which must not end up in the name.
    temporary.WriteFile(QStringLiteral("Byx2Qerdan.ini"), "[Export]\r\nFileName=Rossi Mario\r\nPxPERmm=5,5\r\n");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(temporary.FilePath(QStringLiteral("Byx2Qerdan.bmp"))));
    Progetto project(Settings());
    project.NewProject();
    QString error;
    ASSERT_TRUE(project.NewProjectExternal(temporary.Path(), error)) << qPrintable(error);
    EXPECT_EQ(project.nome, QStringLiteral("Rossi Mario"));
    EXPECT_FLOAT_EQ(project.scalaImmagine, 5.5f);
    EXPECT_EQ(project.picture.size(), QSize(40, 30));
    EXPECT_TRUE(QFile::exists(temporary.FilePath(QStringLiteral("Byx2Qerdan.ini")))); // left in place
}

TEST_F(ProjectFileTest, FuzzSeedsKeepTheReaderSound)
{
    // The files the fuzzer starts from; with ZELK_FUZZ_SEEDS set they go to its "qerdan" subfolder.
    Progetto project(Settings());
    Fill(project);
    QString error;
    ASSERT_TRUE(project.SaveProject(nullptr, error));
    const QString file = project.pathProgetto + QStringLiteral(".qerdan");
    // A valid project, the bare beginning of a database header, and no bytes at all. The damaged
    // project is added below as the fourth seed.
    std::vector<QByteArray> seeds = { ReadAll(file), QByteArray("SQLite format 3"), QByteArray() };
    {
        Older::DesktopDatabase database;
        ASSERT_TRUE(database.Open(file, error));
        ASSERT_TRUE(database.Execute(QStringLiteral("UPDATE Elementi SET rifBra1 = 77 WHERE Tipo = 8"), {}, error));
        // 1e39 is a well-formed number but lies above the largest float, about 3.4e38, so it tests
        // the range check and not the parsing.
        ASSERT_TRUE(database.Execute(QStringLiteral("UPDATE Elementi SET ElencoPunti = '1e39;2' WHERE Tipo = 4"), {}, error));
    }
    // Read after the block above, once the database is closed and its changes are in the file.
    seeds.push_back(ReadAll(file));
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/qerdan")));
    }
    int index = 0;
    for (const QByteArray& seed : seeds) {
        SCOPED_TRACE(index);
        // True is expected for the broken seeds too, so the result does not mean that the project
        // loaded.
        EXPECT_TRUE(ZelkTest::FuzzProjectReader(reinterpret_cast<const std::uint8_t*>(seed.constData()),
            static_cast<std::size_t>(seed.size())));
        if (!folder.isEmpty()) {
            // The number is the index given to SCOPED_TRACE, so a failure at index 3 belongs to
            // seed-3.qerdan.
            QFile out(folder + QStringLiteral("/qerdan/seed-%1.qerdan").arg(index));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(seed);
        }
        ++index;
    }
}

// Needs no fixture, as nothing is read or written. The first call on a new project must be due at
// once; the second follows directly, well inside the tenth of a second, and must be turned down.
TEST(ProjectAnalysisClockTest, SecondAnalysisWithinATenthIsSkipped)
{
    Progetto project { QString() };
    EXPECT_TRUE(project.AnalysisDue());
    EXPECT_FALSE(project.AnalysisDue());
}

} // namespace
