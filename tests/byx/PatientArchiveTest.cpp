// The patient archive: its INI lists, numbering, deletions and duplicates, and the patient, record
// and case windows that fill it, answered through the program's dialogs.
#include "ArchiveFixture.h"
#include "PatientArchiveFuzzTarget.h"

#include "programs/Byx/CaseRecordWindow.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/PatientRecordWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/RecordWindow.h"
#include "programs/Byx/Uctxt.h"
#include "programs/older/DateText.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/FileReason.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"

#include "support/ActiveWindow.h"
#include "support/FuzzFiles.h"
#include "support/FakeUserDialogs.h"
#include "support/FileDialogSteps.h"
#include "support/LockedFolder.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using Byx::PatientArchive;
using Older::IniFile;

namespace {

// Adds one patient folder, "00001", to the archive of the base fixture. The folder has no row in
// the patients table, so tests that need the row insert it themselves, and the first one inserted
// gets id 1.
class PatientArchiveTest : public ArchiveFixture {
protected:
    void SetUp() override
    {
        // The base comes first because the patient's path is taken from the archive it prepares.
        ArchiveFixture::SetUp();
        m_patient = m_archive.PatientFolder(QStringLiteral("00001"));
        QDir().mkpath(m_patient);
    }

    // Reduces the entries to their section names, in list order, so that one comparison checks
    // content, order and count.
    QStringList Sections(const std::vector<Byx::RecordEntry>& records)
    {
        QStringList sections;
        for (const auto& r : records)
            sections << r.section;
        return sections;
    }

    QString m_patient;
};

} // namespace

// Writes six sections, of which Radio00002 and Radio00004 have an empty date, and expects only the
// other four back. The remaining ones also differ in their kind, which is then turned into the
// text shown to the user.
TEST_F(PatientArchiveTest, RecordsWithoutADateAreNoRecords)
{
    const QString ini = QDir(m_patient).filePath(QStringLiteral("Radio.ini"));
    IniFile::Write(ini, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("5"));
    // Starts at 0 and includes 5, the number the counter gives, so both ends of the range are
    // covered. Radio00003 gets no "Oggetto" at all, to stand for a record with no kind.
    for (int n = 0; n <= 5; ++n) {
        const QString section = QStringLiteral("Radio%1").arg(n, 5, 10, QLatin1Char('0'));
        IniFile::Write(ini, section, QStringLiteral("Data"), n == 2 || n == 4 ? QString() : QStringLiteral("01/02/2003"));
        if (n != 3)
            IniFile::Write(ini, section, QStringLiteral("Oggetto"), n == 5 ? QStringLiteral("3DModel_STL") : QStringLiteral("3DModel"));
    }
    const auto records = PatientArchive::ListRecords(m_patient);
    EXPECT_EQ(Sections(records), (QStringList{"Radio00000", "Radio00001", "Radio00003", "Radio00005"}));
    // Positions no longer match numbers once two records are left out: index 2 is Radio00003, with
    // the empty kind, and index 3 is Radio00005, with the STL kind.
    EXPECT_EQ(PatientArchive::RecordKindText(records[2].oggetto), QStringLiteral("Solid Models"));
    EXPECT_EQ(PatientArchive::RecordKindText(records[3].oggetto), QStringLiteral("STL Digital Models"));
    EXPECT_EQ(PatientArchive::RecordKindText(records[0].oggetto), QStringLiteral("Qvrt Digital Models"));
    // A kind the program does not know is shown as it is written.
    EXPECT_EQ(PatientArchive::RecordKindText(QStringLiteral("Other")), QStringLiteral("Other"));
    // A patient folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(PatientArchive::ListRecords(m_dir.FilePath(QStringLiteral("nowhere"))).empty());
}

// Numbers come from a counter kept in the list file, not from the entries present, so deleting the
// highest one does not free its number. This is checked for records directly and for cases through
// their window.
TEST_F(PatientArchiveTest, NumbersAreNeverGivenTwice)
{
    QString error;
    for (int i = 0; i < 3; ++i)
        PatientArchive::TakeNextRecordNumber(m_patient);
    // The three calls above handed out 1, 2 and 3. With 3 deleted, a count of what is left would
    // offer it again; the counter goes on to 4.
    ASSERT_TRUE(PatientArchive::DeleteRecord(m_patient, QStringLiteral("Radio00003"), error));
    EXPECT_EQ(PatientArchive::TakeNextRecordNumber(m_patient), 4);

    const QString record = PatientArchive::RecordFolder(m_patient, QStringLiteral("Radio00001"));
    Byx::ProjectRecord project;
    // The case window finds its record through this path, and on saving fills the "caso" part of
    // the same project.
    project.radio.path = record;
    QDir().mkpath(record);
    for (int i = 1; i <= 3; ++i) {
        Byx::CaseRecordWindow window(project);
        // The hook runs while the window is up and refers to this round's window, so it has to be
        // set anew for each one.
        m_dialogs.beforeAccept = [&](QDialog*) {
            window.NameField()->setText(QStringLiteral("Case %1").arg(i));
            window.SaveButton()->click();
        };
        // An empty section name asks for a new case; the window reports the section it chose
        // afterwards.
        ASSERT_TRUE(window.Display(QString()));
        EXPECT_EQ(window.Section(), QStringLiteral("Brylan%1").arg(i, 5, 10, QLatin1Char('0')));
    }
    // The project describes the case saved last, so its path and caption are those of the third.
    EXPECT_EQ(project.caso.path, PatientArchive::CaseFolder(record, QStringLiteral("Brylan00003")));
    EXPECT_EQ(project.caso.caption, QStringLiteral("Case 3"));
    // A file inside makes the folder non-empty, so the deletion has to remove the contents as
    // well.
    QFile(QDir(project.caso.path).filePath(QStringLiteral("Byx.mdb"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(PatientArchive::DeleteCase(record, QStringLiteral("Brylan00003"), error));
    EXPECT_FALSE(QFileInfo::exists(project.caso.path));
    // Two cases are left, yet the next number must be 4 and not 3.
    EXPECT_EQ(PatientArchive::ListCases(record).size(), 2u);

    // The next case is the fourth; a folder of that number already there is used as it is.
    const QString fourth = PatientArchive::CaseFolder(record, QStringLiteral("Brylan00004"));
    QDir().mkpath(fourth);
    QFile(QDir(fourth).filePath(QStringLiteral("kept.txt"))).open(QIODevice::WriteOnly);
    Byx::CaseRecordWindow window(project);
    m_dialogs.beforeAccept = [&](QDialog*) {
        window.NameField()->setText(QStringLiteral("Fourth"));
        window.SaveButton()->click();
    };
    ASSERT_TRUE(window.Display(QString()));
    EXPECT_EQ(window.Section(), QStringLiteral("Brylan00004"));
    // The file put there earlier is still present, so taking over the folder did not clear it.
    EXPECT_TRUE(QFileInfo::exists(QDir(fourth).filePath(QStringLiteral("kept.txt"))));
}

// Follows one case through being copied, being refused deletion because of a write-protected file,
// and finally going with its patient. The steps build on each other: the protected file made for
// the refusal is still there when the forced deletion has to succeed.
TEST_F(PatientArchiveTest, DuplicateAndDeletions)
{
    const QString record = PatientArchive::RecordFolder(m_patient, QStringLiteral("Radio00001"));
    QDir().mkpath(record);
    const QString ini = QDir(record).filePath(QStringLiteral("Casi.ini"));
    // The counter must agree with the case written here, since the copy takes the number after it:
    // 1 gives Brylan00002.
    IniFile::Write(ini, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QStringLiteral("1"));
    IniFile::Write(ini, QStringLiteral("Brylan00001"), QStringLiteral("Nome"), QStringLiteral("Plan"));
    IniFile::Write(ini, QStringLiteral("Brylan00001"), QStringLiteral("Data"), QStringLiteral("01/01/2020"));
    const QString source = PatientArchive::CaseFolder(record, QStringLiteral("Brylan00001"));
    // The picture lies one level down, so a copy of the top level alone would miss it.
    QDir().mkpath(QDir(source).filePath(QStringLiteral("sub")));
    QFile file(QDir(source).filePath(QStringLiteral("sub/All.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("picture");
    // Closed before duplicating, so that the bytes are on disk when the copy is made.
    file.close();

    QString error;
    const auto cases = PatientArchive::ListCases(record);
    ASSERT_EQ(cases.size(), 1u);
    const QString copy = PatientArchive::DuplicateCase(record, cases[0], error);
    ASSERT_EQ(copy, QStringLiteral("Brylan00002")) << qPrintable(error);
    // Both dates of the copy are the day of copying, not the source's 01/01/2020.
    const QString today = Older::DateText::ToText(QDate::currentDate());
    EXPECT_EQ(IniFile::Read(ini, copy, QStringLiteral("Nome")), QStringLiteral("Copy of Plan"));
    EXPECT_EQ(IniFile::Read(ini, copy, QStringLiteral("Data")), today);
    EXPECT_EQ(IniFile::Read(ini, copy, QStringLiteral("Modificato")), today);
    QFile copied(QDir(PatientArchive::CaseFolder(record, copy)).filePath(QStringLiteral("sub/All.bmp")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("picture"));

    // A write-protected file keeps a record folder that is not deleted by force.
    QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner);
    // Deleting a record does not force, so the protected file stops it. The error names that file
    // and the source folder is still there.
    EXPECT_FALSE(PatientArchive::DeleteRecord(m_patient, QStringLiteral("Radio00001"), error));
    EXPECT_TRUE(error.contains(QStringLiteral("All.bmp"))) << qPrintable(error);
    EXPECT_TRUE(QFileInfo::exists(source));
    // The reason in the program's language.
    for (const auto& [language, reason] : {std::pair<const char*, const char*>{"IT", "è protetto da scrittura"},
             {"EN", "is write-protected"}}) {
        // The error is worded at the moment of failure, so the same refused call is repeated under
        // each language code. Only the end of the message is compared, because the file's path
        // stands before it.
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        EXPECT_FALSE(PatientArchive::DeleteRecord(m_patient, QStringLiteral("Radio00001"), error));
        EXPECT_TRUE(error.endsWith(QString::fromUtf8(reason))) << qPrintable(error);
    }
    // The language code is shared by the whole process; left on another language it would change
    // the texts later checks expect.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    // A folder that takes no changes is reported even when forced.
    {
        ZelkTest::LockedFolder locked(QDir(source).filePath(QStringLiteral("sub")));
        // Where the lock has no effect, as for a user whom permissions do not bind, the removal
        // would succeed, so the check is skipped.
        if (locked.IsLocked()) {
            // Force is on here. It gets past a write-protected file, but entries cannot be taken
            // out of a folder that refuses changes, so the call must fail and say so.
            EXPECT_FALSE(PatientArchive::RemoveFolder(source, true, error));
            EXPECT_TRUE(QFileInfo::exists(source));
        }
    }
    // The patient's folder goes by force with its row.
    ASSERT_TRUE(m_db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Directory) VALUES ('A', '00001')"), {}, error));
    // The picture is still read-only, so this succeeds only because deleting a patient forces its
    // way through, unlike deleting a record. The row is the first in the table, hence id 1.
    ASSERT_TRUE(m_archive.DeletePatient(m_db, 1, QStringLiteral("00001"), error)) << qPrintable(error);
    EXPECT_FALSE(QFileInfo::exists(m_patient));
    EXPECT_EQ(PatientRows(), 0);
}

// Goes through the patient window for adding, numbering, editing and cancelling. The order
// matters: the first patient saved is the one whose directory is then moved to "00041" and who is
// later reopened by id.
TEST_F(PatientArchiveTest, PatientWindowNumbersFoldersAndKeepsStrayOnes)
{
    // Adds one patient through the window and returns what the window gives back, the id of the
    // new row. On the way it checks that names and sex alone do not enable saving, and that the
    // birth date does.
    const auto add = [&](const QString& surname, const QString& sex) {
        Byx::PatientRecordWindow window(m_db, m_archive);
        m_dialogs.beforeAccept = [&](QDialog*) {
            EXPECT_FALSE(window.SaveButton()->isEnabled());
            EXPECT_TRUE(window.IdLabel()->text().endsWith(QStringLiteral("(not set)")));
            window.Surname()->setText(surname);
            window.FirstName()->setText(QStringLiteral("Anna"));
            window.Sex()->setCurrentText(sex);
            EXPECT_FALSE(window.SaveButton()->isEnabled()) << "no birth date yet";
            window.BirthDate()->SetText(QStringLiteral("12/05/1980"));
            window.SaveButton()->click();
        };
        // An id of 0 asks for a new patient.
        return window.Display(0);
    };
    // The folder made in SetUp would count as a stray one and push the first patient on to
    // "00002".
    QDir(m_patient).removeRecursively();
    const long first = add(QStringLiteral("Rossi"), QStringLiteral("F"));
    ASSERT_GT(first, 0);
    QSqlQuery query(m_db.Connection());
    query.exec(QStringLiteral("SELECT Directory, Nascita, Sesso FROM Pazienti"));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("00001"));
    // The window takes day, month, year and the table holds year, month, day: 12/05/1980 is 12
    // May, stored as 1980-05-12.
    EXPECT_EQ(query.value(1).toString(), QStringLiteral("1980-05-12"));
    EXPECT_TRUE(QFileInfo(m_archive.PatientFolder(QStringLiteral("00001"))).isDir());

    // After "00041" comes "00042", unless a folder of that number is already there: it stays intact.
    QString error;
    // There is only one row, so this makes 41 the highest number in use and 42 the next candidate.
    ASSERT_TRUE(m_db.Execute(QStringLiteral("UPDATE Pazienti SET Directory = '00041'"), {}, error));
    const QString stray = m_archive.PatientFolder(QStringLiteral("00042"));
    QDir().mkpath(stray);
    QFile(QDir(stray).filePath(QStringLiteral("Radio.ini"))).open(QIODevice::WriteOnly);
    Byx::PatientRecordWindow probe(m_db, m_archive);
    // 42 is skipped because its folder exists. Asking does not reserve the number: the patient
    // added next still gets "00043".
    EXPECT_EQ(probe.GetNewFolder(), 43);
    add(QStringLiteral("Bianchi"), QStringLiteral("M"));
    EXPECT_TRUE(QFileInfo::exists(QDir(stray).filePath(QStringLiteral("Radio.ini"))));
    EXPECT_TRUE(QFileInfo(m_archive.PatientFolder(QStringLiteral("00043"))).isDir());

    // A stored "f" shows "F"; cancelling an existing patient keeps its id and row.
    ASSERT_TRUE(m_db.Execute(QStringLiteral("UPDATE Pazienti SET Sesso = 'f' WHERE idPaziente = ?"), {qlonglong(first)}, error));
    Byx::PatientRecordWindow edit(m_db, m_archive);
    // From here on the hooks end the windows themselves with the cancel button.
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog*) {
        EXPECT_EQ(edit.Sex()->currentText(), QStringLiteral("F"));
        EXPECT_EQ(edit.Surname()->text(), QStringLiteral("Rossi"));
        EXPECT_EQ(edit.BirthDate()->Text(), QStringLiteral("12/05/1980"));
        EXPECT_TRUE(edit.SaveButton()->isEnabled());
        // The surname box stops at 30 characters.
        EXPECT_EQ(edit.Surname()->maxLength(), 30);
        edit.CancelButton()->click();
    };
    // Cancelling an edit returns the id it was given, so the caller keeps its patient; for a new
    // patient there is none to keep and the result is 0.
    EXPECT_EQ(edit.Display(first), first);

    // Cancelling a new patient gives 0 and no row.
    const int rows = PatientRows();
    Byx::PatientRecordWindow cancelled(m_db, m_archive);
    m_dialogs.beforeAccept = [&](QDialog*) {
        cancelled.Surname()->setText(QStringLiteral("X"));
        cancelled.CancelButton()->click();
    };
    EXPECT_EQ(cancelled.Display(0), 0);
    EXPECT_EQ(PatientRows(), rows);
}

// Saves a digital record from an STL file and checks every entry and the copied model, reopens it
// to see which choices are locked, then offers files by dropping. The birth date, 31 December
// 2000, is picked so that the age shows how it is counted.
TEST_F(PatientArchiveTest, RecordWindowFilesTheModelAndItsData)
{
    const QString model = m_dir.WriteFile(QStringLiteral("jaw.stl"), "solid jaw\nendsolid jaw\n");
    Byx::RecordWindow window(m_patient, QDate(2000, 12, 31));
    // This is the answer the faked file dialog gives when the load button asks.
    m_dialogs.nextFile = model;
    m_dialogs.beforeAccept = [&](QDialog*) {
        // Description and date are not enough for a digital record; saving becomes possible only
        // once the model is loaded.
        EXPECT_FALSE(window.SaveButton()->isEnabled());
        window.Description()->setText(QStringLiteral("Scan"));
        window.DateField()->setText(QStringLiteral("1/1/2001"));
        EXPECT_FALSE(window.SaveButton()->isEnabled()) << "a digital record needs its model";
        window.LoadButton()->click();
        EXPECT_EQ(window.ModelFile(), model);
        EXPECT_TRUE(window.SaveButton()->isEnabled());
        window.Notes()->setPlainText(QStringLiteral("one\ntwo\nthree"));
        // Leaving the date rewrites it and gives the age in calendar years.
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        // Focus changes reach the fields only in an active window. Moving into the date and on to
        // the notes makes the date lose focus, which triggers the rewriting; without it "1/1/2001"
        // would not be put into full form here.
        QApplication::setActiveWindow(&window);
        window.DateField()->setFocus();
        window.Notes()->setFocus();
        // Lets the pending focus events arrive before saving.
        QApplication::processEvents();
        window.SaveButton()->click();
    };
    ASSERT_TRUE(window.Display(QString()));
    EXPECT_EQ(window.Section(), QStringLiteral("Radio00001"));
    const QString ini = QDir(m_patient).filePath(QStringLiteral("Radio.ini"));
    EXPECT_EQ(IniFile::Read(ini, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia")), QStringLiteral("1"));
    EXPECT_EQ(IniFile::Read(ini, window.Section(), QStringLiteral("Oggetto")), QStringLiteral("3DModel_STL"));
    // Typed as "1/1/2001" and filed with two-digit day and month.
    EXPECT_EQ(IniFile::Read(ini, window.Section(), QStringLiteral("Data")), QStringLiteral("01/01/2001"));
    // The two dates are one day apart, but the age is the difference of the years, 2001 - 2000 =
    // 1.
    EXPECT_EQ(IniFile::Read(ini, window.Section(), QStringLiteral("EtaRad")), QStringLiteral("1"));
    // An INI value ends with its line, so the line breaks of the notes become spaces.
    EXPECT_EQ(IniFile::Read(ini, window.Section(), QStringLiteral("Note")), QStringLiteral("one two three"));
    // The copy gets a fixed name, whatever the chosen file was called.
    EXPECT_TRUE(QFileInfo::exists(QDir(PatientArchive::RecordFolder(m_patient, window.Section())).filePath(QStringLiteral("Model3D.STL"))));

    // Reopened, the record keeps its kind: the digital option, the physical one disabled, no load button.
    Byx::RecordWindow again(m_patient, QDate(2000, 12, 31));
    m_dialogs.beforeAccept = [&](QDialog*) {
        EXPECT_TRUE(again.DigitalOption()->isChecked());
        EXPECT_FALSE(again.SolidOption()->isEnabled());
        EXPECT_TRUE(again.LoadButton()->isHidden());
        again.CancelButton()->click();
    };
    // Cancelling gives false, also for a record that exists.
    EXPECT_FALSE(again.Display(window.Section()));

    // A dropped STL file is no model the button takes.
    Byx::RecordWindow dropped(m_patient, QDate());
    dropped.DropModelFile(model);
    // No warning has come up before this one, so the list counts the refusals of dropped files
    // from here: 1, then 2.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].endsWith(QStringLiteral("Error! File not found in: ") + model));
    const QString vexa = m_dir.WriteFile(QStringLiteral("Case.VEXA"), "x");
    // The extension is matched in capitals here and in small letters for the pipe below, so the
    // pipe is refused for what it is and not for its name.
    dropped.DropModelFile(vexa);
    EXPECT_EQ(dropped.ModelFile(), vexa);
    // A pipe of that name is refused as no file; the saved copy would wait on it for good.
    const QString pipe = m_dir.FilePath(QStringLiteral("Pipe.vexa"));
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    dropped.DropModelFile(pipe);
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    EXPECT_TRUE(m_dialogs.warnings[1].endsWith(QStringLiteral("Error! It is not a file: ") + pipe)) << qPrintable(m_dialogs.warnings[1]);
    // A refused drop leaves the model accepted earlier in place.
    EXPECT_EQ(dropped.ModelFile(), vexa);
}

// A pipe or a file that cannot be read, chosen with "Load models", is refused with its name and why;
// the form stays open without a model, and the model chosen next is taken.
TEST_F(PatientArchiveTest, RecordWindowRefusesAChosenModelThatCannotBeRead)
{
    const QString pipe = m_dir.FilePath(QStringLiteral("Pipe.vexa"));
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString unreadable = ZelkTest::UnreadableFile(m_dir.Path());
    ASSERT_FALSE(unreadable.isEmpty());
    const QString model = m_dir.WriteFile(QStringLiteral("jaw.stl"), "solid jaw\nendsolid jaw\n");
    const QStringList refused { pipe, unreadable };
    // Each click on the load button takes the next answer. The loop below walks the two refused
    // files in the same order, so the file it expects is the one the dialog just gave.
    m_dialogs.fileQueue = QStringList { pipe, unreadable, model };
    Byx::RecordWindow window(m_patient, QDate(2000, 12, 31));
    m_dialogs.beforeAccept = [&](QDialog*) {
        // A failed ASSERT in the hook leaves only the hook, not the test.
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        window.Description()->setText(QStringLiteral("Scan"));
        window.DateField()->setText(QStringLiteral("1/1/2001"));
        QTest::mouseClick(window.DigitalOption(), Qt::LeftButton);
        for (const QString& chosen : refused) {
            SCOPED_TRACE(chosen.toStdString());
            // Emptied in each round, so that exactly one warning belongs to this file.
            m_dialogs.warnings.clear();
            QTest::mouseClick(window.LoadButton(), Qt::LeftButton);
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(window.ModelFile().isEmpty());
            EXPECT_FALSE(window.SaveButton()->isEnabled());
            ASSERT_EQ(m_dialogs.warnings.size(), 1);
            const QString shown = m_dialogs.warnings.first();
            EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(chosen))) << shown.toStdString();
            // The expected reason is asked from the same helper for the same file, so the check
            // holds for whichever reason applies to a pipe or to an unreadable file.
            EXPECT_TRUE(shown.endsWith(QStringLiteral(": ") + Older::FileReason::ForReading(chosen))) << shown.toStdString();
        }
        QTest::mouseClick(window.LoadButton(), Qt::LeftButton);
        // The third answer is a readable model, which shows that two refusals do not block the
        // button.
        EXPECT_EQ(window.ModelFile(), model);
        window.CancelButton()->click();
    };
    window.Display(QString());
}

// "Load models" opens the dialog in the desktop folder with an empty name box and both of the form's
// filters; with the STL one chosen the user picks a scan's STL file, and the record is an STL record.
TEST_F(PatientArchiveTest, RecordWindowTakesAnStlModelChosenInTheFileDialog)
{
    // Stands in for the user's desktop, with one file for each filter so that the listings can
    // tell the filters apart.
    ZelkTest::TempDir desktop;
    const QString model = desktop.WriteFile(QStringLiteral("jaw.stl"), "solid jaw\nendsolid jaw\n");
    desktop.WriteFile(QStringLiteral("Case.VEXA"), "x");
    // On Linux Qt looks up the desktop folder in this file, so it must be written before the
    // dialog opens.
    const QString userDirs = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(userDirs).path()));
    {
        // The inner block closes the file, and so writes it out, before anything reads it.
        QFile file(userDirs);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop.Path()) + "\"\n");
    }
    // The real file dialog is needed here: its folder, filters and listing are what is tested, and
    // a faked answer would skip them.
    m_dialogs.realOpenFileDialogs = true;
    QString folder, nameBox;
    QStringList filters, vexaplanListed, stlListed;
    bool opened = false;
    // Runs while the file dialog is open. It only gathers what it sees, and the values are checked
    // once the window has closed. The first listing is taken before the filter changes, so it
    // shows what the form's first filter lets through.
    ZelkTest::FileDialogStep step([&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        nameBox = ZelkTest::NameBoxText(dialog);
        filters = dialog.nameFilters();
        vexaplanListed = ZelkTest::ListedNames(dialog);
        ASSERT_TRUE(ZelkTest::ChooseFilter(dialog, QStringLiteral("STL")));
        // The listing is refreshed after the filter change, not during it. Reading it at once
        // could still give the old names, so the step waits for the STL file to appear.
        ZelkTest::WaitForEffect([&] { return ZelkTest::ListedNames(dialog).contains(QStringLiteral("jaw.stl")); });
        stlListed = ZelkTest::ListedNames(dialog);
        opened = ZelkTest::ClickFileAndOpen(dialog, QStringLiteral("jaw.stl"));
    });
    Byx::RecordWindow window(m_patient, QDate(2000, 12, 31));
    m_dialogs.beforeAccept = [&](QDialog*) {
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        // Typed and clicked like a user would, because the enabled state of the buttons has to
        // follow from real input.
        QTest::keyClicks(window.Description(), QStringLiteral("Scan"));
        QTest::keyClicks(window.DateField(), QStringLiteral("01/01/2001"));
        QTest::mouseClick(window.DigitalOption(), Qt::LeftButton);
        ASSERT_TRUE(window.LoadButton()->isEnabled());
        QTest::mouseClick(window.LoadButton(), Qt::LeftButton);
        ASSERT_TRUE(window.SaveButton()->isEnabled());
        QTest::mouseClick(window.SaveButton(), Qt::LeftButton);
    };
    ASSERT_TRUE(window.Display(QString()));
    // Removed ahead of the checks that follow, so that a failed one does not leave later tests
    // with a desktop folder that is gone.
    QFile::remove(userDirs);
    // Checked first, since without a dialog the gathered values are only their initial ones.
    ASSERT_TRUE(step.ran) << "no file dialog came up";
    EXPECT_EQ(folder, QDir(desktop.Path()).absolutePath());
    EXPECT_EQ(nameBox, QString());
    ASSERT_EQ(filters.size(), 2) << filters.join(QStringLiteral(";;")).toStdString();
    EXPECT_TRUE(filters[1].startsWith(QStringLiteral("STL"))) << filters[1].toStdString();
    // Each filter hides the other's file: the first shows only the VEXA file, the second only the
    // STL file.
    EXPECT_EQ(vexaplanListed, QStringList { QStringLiteral("Case.VEXA") });
    EXPECT_EQ(stlListed, QStringList { QStringLiteral("jaw.stl") });
    EXPECT_TRUE(opened);
    EXPECT_EQ(window.ModelFile(), model);
    const QString ini = QDir(m_patient).filePath(QStringLiteral("Radio.ini"));
    EXPECT_EQ(IniFile::Read(ini, window.Section(), QStringLiteral("Oggetto")), QStringLiteral("3DModel_STL"));
    EXPECT_TRUE(QFileInfo::exists(QDir(PatientArchive::RecordFolder(m_patient, window.Section())).filePath(QStringLiteral("Model3D.STL"))));
}

// The list of old versions counts up from 0000 and needs that first file: Byx.0001 alone gives
// nothing, and both together give two rows.
TEST_F(PatientArchiveTest, OldVersionsRunWithoutGapsFromTheFirst)
{
    const QString folder = m_dir.FilePath(QStringLiteral("case"));
    QDir().mkpath(folder);
    QFile(QDir(folder).filePath(QStringLiteral("Byx.0001"))).open(QIODevice::WriteOnly);
    Byx::OldProjectsPicker picker(folder);
    // Called directly, so the empty list can be checked without opening the window.
    picker.old_projects_list();
    EXPECT_EQ(picker.List()->count(), 0) << "without Byx.0000";
    EXPECT_FALSE(picker.OpenButton()->isEnabled());

    // Written in small letters, unlike Byx.0001, to show that the name is found in either
    // spelling.
    QFile(QDir(folder).filePath(QStringLiteral("byx.0000"))).open(QIODevice::WriteOnly);
    m_dialogs.beforeAccept = [&](QDialog*) {
        ASSERT_EQ(picker.List()->count(), 2);
        picker.List()->setCurrentRow(0);
        // Mouse events of a list go to its viewport, and the position is the centre of the first
        // row, so the click lands on that version.
        QTest::mouseClick(picker.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
            picker.List()->visualItemRect(picker.List()->item(0)).center());
        EXPECT_TRUE(picker.OpenButton()->isEnabled());
        picker.OpenButton()->click();
    };
    // The result is the number of the version, and 0 is a real one, for the file ending in 0000.
    // Cancelling therefore has to give -1, as checked next.
    EXPECT_EQ(picker.Display(), 0);
    m_dialogs.beforeAccept = [&](QDialog*) { picker.CancelButton()->click(); };
    EXPECT_EQ(picker.Display(), -1);
}

// Tries each deletion with names that lead somewhere else and expects it to be refused, with the
// name quoted and everything still in place. The names arrive by all three routes: a patient's
// directory, a record section and a case section.
TEST_F(PatientArchiveTest, FolderNamesLeadingOutOfTheArchiveDeleteNothing)
{
    // Each name, joined as it stands, would delete the archive's database folder.
    const QString database = m_archive.DatabaseFolder();
    const QString marker = QDir(database).filePath(QStringLiteral("Data.mdb"));
    // Checked before the attempts, since a marker that was never there could not show a deletion.
    ASSERT_TRUE(QFileInfo::exists(marker));
    const QString record = PatientArchive::RecordFolder(m_patient, QStringLiteral("Radio00001"));
    // The folder has to exist, because the system can follow a path such as "Radio00001/.." only
    // through a real folder.
    QDir().mkpath(record);
    const QString recordList = PatientArchive::RecordList(m_patient);
    const QString caseList = PatientArchive::CaseList(record);
    // From the patient's folder the three ".." undo Radio00001, the patient and the projects
    // folder, which ends at the archive's root and its Database. The case name starts one folder
    // deeper and has four.
    const QString upRecord = QStringLiteral("Radio00001/../../../Database");
    const QString upCase = QStringLiteral("Brylan00001/../../../../Database");
    // The section gets a date, so it cannot be missing from the list just for lacking one; its
    // name must be the reason.
    IniFile::Write(recordList, upRecord, QStringLiteral("Data"), QStringLiteral("01/02/2003"));
    IniFile::Write(caseList, upCase, QStringLiteral("Nome"), QStringLiteral("Up"));
    // A patient folder that is a link to a folder elsewhere.
    ZelkTest::TempDir elsewhere;
    const QString kept = elsewhere.WriteFile(QStringLiteral("kept.txt"), "kept");
    // "00002" is a proper folder name, so the name alone gives no ground for refusal. The link
    // itself has to be noticed, or the deletion could reach the folder it points to.
    ASSERT_TRUE(QFile::link(elsewhere.Path(), m_archive.PatientFolder(QStringLiteral("00002"))));

    QString error;
    // The table is empty before this, so A to D get the ids 1 to 4 that the calls below use.
    ASSERT_TRUE(m_db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Directory) VALUES ('A', '00001/../../Database'), "
                                            "('B', '00002'), ('C', '/tmp'), ('D', '..')"),
        {}, error));
    // One attempt: a label for the trace, the call, which hands back its error text, and the name
    // that text must quote.
    struct Case {
        const char* what;
        std::function<bool(QString&)> remove;
        QString named;
    };
    const Case cases[] = {
        { "a patient folder with ..", [&](QString& e) { return m_archive.DeletePatient(m_db, 1, QStringLiteral("00001/../../Database"), e); },
            QStringLiteral("00001/../../Database") },
        { "a patient folder linked elsewhere", [&](QString& e) { return m_archive.DeletePatient(m_db, 2, QStringLiteral("00002"), e); },
            QStringLiteral("00002") },
        { "an absolute patient folder", [&](QString& e) { return m_archive.DeletePatient(m_db, 3, QStringLiteral("/tmp"), e); },
            QStringLiteral("/tmp") },
        { "the patient folder ..", [&](QString& e) { return m_archive.DeletePatient(m_db, 4, QStringLiteral(".."), e); },
            QStringLiteral("..") },
        { "a record section with ..", [&](QString& e) { return PatientArchive::DeleteRecord(m_patient, upRecord, e); }, upRecord },
        { "a case section with ..", [&](QString& e) { return PatientArchive::DeleteCase(record, upCase, e); }, upCase },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each attempt, so a text left from the one before cannot satisfy the check.
        QString reason;
        EXPECT_FALSE(c.remove(reason));
        EXPECT_TRUE(reason.contains(QLatin1Char('"') + c.named + QLatin1Char('"'))) << reason.toStdString();
        // All three are looked at after every attempt, so a loss is reported under the call that
        // caused it.
        EXPECT_TRUE(QFileInfo::exists(marker));
        EXPECT_TRUE(QFileInfo::exists(kept));
        EXPECT_TRUE(QFileInfo(record).isDir());
    }
    EXPECT_EQ(PatientRows(), 4) << "a refused patient keeps its row";
    // The lists leave such sections out, so that they never reach a window.
    EXPECT_EQ(Sections(PatientArchive::ListRecords(m_patient)), QStringList());
    EXPECT_TRUE(PatientArchive::ListCases(record).empty());
    // A colon and a backslash are ordinary characters in a Linux file name, but they are refused
    // here as well, since on Windows they would name a drive or a subfolder.
    EXPECT_FALSE(PatientArchive::IsFolderName(QStringLiteral("C:x")));
    EXPECT_FALSE(PatientArchive::IsFolderName(QStringLiteral("a\\b")));
    EXPECT_TRUE(PatientArchive::IsFolderName(QStringLiteral("00001")));
}

// Makes an archive in a place of its own, below a folder "new" that does not exist yet, and checks
// the permissions of its folders and database files.
TEST(PatientArchiveModesTest, AMadeArchiveIsTheUsersAlone)
{
    ZelkTest::TempDir dir;
    const PatientArchive archive(dir.FilePath(QStringLiteral("new/archive")));
    QString error;
    ASSERT_TRUE(archive.CreateEmpty(error)) << qPrintable(error);
    // Every right of the group and of others in one mask, so that a single one left on any path
    // makes the check fail.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& path : { archive.Root(), archive.DatabaseFolder(), archive.ProjectsFolder(), archive.DatabaseFile(),
             QDir(archive.DatabaseFolder()).filePath(QStringLiteral("Data.MDW")) }) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_FALSE(QFile::permissions(path) & others);
        // The owner must still be able to write, or taking rights away from everyone would pass
        // too.
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
    }
}

// Lists hold what their file holds, in number order up to the highest number they give, whatever
// that number claims; a list too long for any patient is cut, with a log line.
TEST_F(PatientArchiveTest, ListsHoldTheSectionsTheFileHasWithinTheirLimits)
{
    const QString radio = PatientArchive::RecordList(m_patient);
    // The helper takes a path inside the temporary folder, so the absolute path of the list is
    // made relative first. The file replaces any earlier list.
    m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(radio),
        "[Globale]\r\nUltimaRadiografia=2000000000\r\n[Radio00007]\r\nData=07\r\n[Radio00002]\r\nData=02\r\n"
        "[radio00002]\r\nData=again\r\n[RadioX]\r\nData=x\r\n[Radio00003]\r\nData=\r\n");
    // The counter claims two billion, yet only sections in the file are listed. They come by
    // number although 7 is written before 2, RadioX has no number and goes last, and Radio00003 is
    // left out for its empty date.
    EXPECT_EQ(Sections(PatientArchive::ListRecords(m_patient)),
        (QStringList { QStringLiteral("Radio00002"), QStringLiteral("Radio00007"), QStringLiteral("RadioX") }));
    EXPECT_EQ(PatientArchive::ListRecords(m_patient)[0].data, QStringLiteral("02")) << "the first of two spellings";

    // The counter promises 99999, the file holds 2500, and the list stops at its limit.
    QByteArray many = "[Globale]\r\nUltimaRadiografia=99999\r\n";
    for (int n = 1; n <= 2500; ++n)
        many += QStringLiteral("[Radio%1]\r\nData=d\r\n").arg(n, 5, 10, QLatin1Char('0')).toLatin1();
    m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(radio), many);
    const std::vector<Byx::RecordEntry> cut = PatientArchive::ListRecords(m_patient);
    ASSERT_EQ(cut.size(), PatientArchive::kListedLimit);
    // The cut keeps the lowest numbers: the last one listed is 2000, and 2001 to 2500 are dropped.
    EXPECT_EQ(cut.back().section, QStringLiteral("Radio02000"));

    // The record is valid, but the spaces after it alone fill the size limit, so the file is over
    // it by the length of the record.
    m_dir.WriteFile(QDir(m_dir.Path()).relativeFilePath(radio),
        "[Radio00001]\r\nData=d\r\n" + QByteArray(int(PatientArchive::kListFileLimit), ' '));
    // A file over the limit gives nothing at all, not even the record at its start.
    EXPECT_TRUE(PatientArchive::ListRecords(m_patient).empty());
}

// The seeds of the archive's fuzz target: lists and databases as imported patients bring them, the
// hostile ones included; with ZELK_FUZZ_SEEDS set they go to its "patientarchive" subfolder.
TEST(PatientArchiveFuzzSeeds, KeepTheirPromises)
{
    ZelkTest::TempDir dir;
    Older::DesktopDatabase db;
    QString error;
    const QString database = dir.FilePath(QStringLiteral("Data.mdb"));
    ASSERT_TRUE(db.Create(database, error)) << error.toStdString();
    ASSERT_TRUE(PatientArchive::CreatePatientTable(db, error)) << error.toStdString();
    // One proper directory among ones that climb out, name the parent or are empty. Two of them
    // aim at the "outside" folder that the target watches.
    for (const char* directory : { "00001", "../../outside", "..", "", "00002/../../outside" })
        ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Directory) VALUES ('Rossi', ?)"),
            { QString::fromLatin1(directory) }, error)) << error.toStdString();
    // Closed before the file is read as bytes, so that the seed holds all the rows.
    db.Close();
    const QByteArray mdb = [&] {
        QFile file(database);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(mdb.isEmpty());
    // The first record has no "Oggetto" and the second has one, so both forms of a record are in
    // the seeds.
    const QByteArray radio = "[Globale]\r\nUltimaRadiografia=2\r\n[Radio00001]\r\nData=03/04/2020\r\nTipo=Gesso\r\n"
                             "[Radio00002]\r\nData=04/04/2020\r\nOggetto=3DModel\r\n";
    const QByteArray casi = "[Globale]\r\nUltimaBrylan=1\r\n[Brylan00001]\r\nNome=Primo\r\nData=03/04/2020\r\nProtetto=0\r\n";
    // The parts stand in the order the target reads them: record list, case list, database,
    // patient rows. The last seed passes an empty database part on purpose, because the rows are
    // used only then.
    const std::vector<QByteArray> seeds = {
        ZelkTest::JoinFuzzParts({ radio, casi }),
        ZelkTest::JoinFuzzParts({ "[Globale]\r\nUltimaRadiografia=2000000000\r\n[Radio00001]\r\nData=d\r\n",
            "[Globale]\r\nUltimaBrylan=2000000000\r\n[Brylan00001]\r\nNome=n\r\n" }),
        ZelkTest::JoinFuzzParts({ "[../../outside]\r\nData=d\r\n[Radio/..]\r\nData=d\r\n[Radio..]\r\nData=d\r\n",
            "[Brylan/../../..]\r\nNome=n\r\n[..]\r\nNome=n\r\n" }),
        ZelkTest::JoinFuzzParts({ radio, casi, mdb }),
        ZelkTest::JoinFuzzParts({ radio, casi, QByteArray(), "Rossi|00001\nVerdi|../../outside\nBianchi|..\nNeri|\n" }),
    };
    // A seed counts as good when nothing beside the archive changed; a refused name or database
    // does not fail it.
    for (const QByteArray& seed : seeds)
        EXPECT_TRUE(ZelkTest::FuzzPatientArchive(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
    EXPECT_TRUE(ZelkTest::WriteFuzzSeeds("patientarchive", seeds));
}
