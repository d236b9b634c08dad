// The arch-diagram program's main window over a temporary archive: the three lists, the selection
// cascade, the search, and the add, delete, duplicate and lock commands, driven by their buttons.
#include "ArchiveFixture.h"

#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/PatientRecordWindow.h"
#include "programs/Byx/ProjectDatabase.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/Startup.h"
#include "programs/Byx/Uctxt.h"
#include "programs/Byx/ViewerPanel.h"
#include "programs/older/DateText.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/DesktopOpen.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "support/PrivateDesktop.h"
#include "support/UrlRecorder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QTest>
#include <QToolTip>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using Byx::PatientArchive;
using Older::IniFile;

namespace {

// Drives the real window through its widgets and then checks the lists, the files and the shared
// record. Patients are put into the archive before Shown() unless the test adds them through the
// window itself.
class ArchiveMainWindowTest : public ArchiveFixture {
protected:
    std::unique_ptr<Byx::MainWindow> Shown()
    {
        // The window works on the fixture's own record and options, so a test can set options
        // beforehand and read the selection afterwards. The test's pointer is gone before these
        // members are.
        auto window = std::make_unique<Byx::MainWindow>(m_archive, m_db, m_record, m_options);
        // EXPECT and not ASSERT, since a fatal check can only stand in a function that returns
        // nothing.
        EXPECT_TRUE(ZelkTest::ShowActive(window));
        window->FillListPazienti(-1);
        return window;
    }


    void Click(QListWidget* list, int row)
    {
        // A list's mouse events arrive at its viewport, and visualItemRect gives the row in the
        // viewport's coordinates. The list's tab has to be the current one, or the row may have no
        // proper place yet.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }

    // The first patient's first record chosen in its tab; the button that opens its digital models.
    QPushButton* FirstRecordsModelsButton(Byx::MainWindow& window)
    {
        // The order follows the cascade: the patient fills the record list, the tab brings that
        // list into view, and the record decides whether the models button is enabled.
        Click(window.Patients(), 0);
        window.Tabs()->setCurrentIndex(1);
        Click(window.Records(), 0);
        return window.Button("cmdModel3DOpen");
    }

    // A patient with one scanner record whose model lies in it as the scanner programs name it,
    // "Model3D.STL"; the record's folder.
    QString AddStlRecord(const QString& surname, const QString& name, const QString& id)
    {
        AddPatient(surname, name, id);
        const QString patient = m_archive.PatientFolder(id);
        const QString radio = QDir(patient).filePath(QStringLiteral("Radio.ini"));
        // The global entry holds the number of the last record, and the records are sections
        // numbered with five digits, so 1 goes with Radio00001.
        IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("1"));
        IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Data"), QStringLiteral("05/06/2020"));
        // This value marks the record as STL models; "3DModel" marks Qvrt digital models, and a
        // record without the entry is listed as solid models.
        IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Oggetto"), QStringLiteral("3DModel_STL"));
        const QString record = PatientArchive::RecordFolder(patient, QStringLiteral("Radio00001"));
        QDir().mkpath(record);
        QFile stl(QDir(record).filePath(QStringLiteral("Model3D.STL")));
        EXPECT_TRUE(stl.open(QIODevice::WriteOnly));
        // An STL text with no facets is enough, as the tests look at the file's name and type and
        // not at its shape. The file object closes on return, so the text is on disk before the
        // test goes on.
        stl.write("solid m\nendsolid m\n");
        return record;
    }

    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
};

} // namespace

// With no patient there is nothing to change, delete or look into, so those buttons and the two
// later tabs must be off. Adding the first patient must then select it and open the records tab.
TEST_F(ArchiveMainWindowTest, AnEmptyArchiveOffersOnlyAdding)
{
    auto window = Shown();
    EXPECT_EQ(window->Patients()->count(), 0);
    EXPECT_FALSE(window->Button("cmdPazienteModifica")->isEnabled());
    EXPECT_FALSE(window->Button("cmdPazienteCancella")->isEnabled());
    EXPECT_FALSE(window->Tabs()->isTabEnabled(1));
    EXPECT_FALSE(window->Tabs()->isTabEnabled(2));

    // A patient added through the window is listed and selected.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        // The cast is unchecked: it relies on the new-patient button opening this very dialog. The
        // hook must be in place before the click, because the checks after the click already
        // expect the patient to be saved.
        auto* form = static_cast<Byx::PatientRecordWindow*>(dialog);
        form->Surname()->setText(QStringLiteral("Rossi"));
        form->FirstName()->setText(QStringLiteral("Anna"));
        form->BirthDate()->SetText(QStringLiteral("03/04/1990"));
        form->SaveButton()->click();
    };
    window->Button("cmdPazienteNuovo")->click();
    ASSERT_EQ(window->Patients()->count(), 1);
    // The M is the form's own default, as the test chooses no sex. The check stops before the
    // birth date, whose form depends on the locale.
    EXPECT_TRUE(window->Patients()->item(0)->text().startsWith(QStringLiteral("Rossi Anna, M, ")));
    EXPECT_EQ(window->Status()->text(), QStringLiteral("Rossi Anna"));
    EXPECT_TRUE(window->PatientReport()->toPlainText().startsWith(QStringLiteral("Patient: Rossi Anna\nDate of birth: "))) << window->PatientReport()->toPlainText().toStdString();
    EXPECT_TRUE(window->Tabs()->isTabEnabled(1));
}

// Walks one patient from the list down to a locked case, then unlocks and duplicates it, checking
// at each level that the window, the shared record and the ini files agree.
TEST_F(ArchiveMainWindowTest, SelectionCascadesIntoRecordsAndCases)
{
    AddPatient(QStringLiteral("Verdi"), QStringLiteral("Luca"), QStringLiteral("00007"));
    const QString patient = m_archive.PatientFolder(QStringLiteral("00007"));
    const QString radio = QDir(patient).filePath(QStringLiteral("Radio.ini"));
    // Two records that differ in the Oggetto entry: the first has none and is listed as solid
    // models, the second is digital and is the one given a folder and a case.
    IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("2"));
    IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Data"), QStringLiteral("05/06/2020"));
    IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Tipo"), QStringLiteral("Plaster"));
    IniFile::Write(radio, QStringLiteral("Radio00002"), QStringLiteral("Data"), QStringLiteral("07/08/2021"));
    IniFile::Write(radio, QStringLiteral("Radio00002"), QStringLiteral("Tipo"), QStringLiteral("Scan"));
    IniFile::Write(radio, QStringLiteral("Radio00002"), QStringLiteral("Oggetto"), QStringLiteral("3DModel"));
    const QString record = PatientArchive::RecordFolder(patient, QStringLiteral("Radio00002"));
    QDir().mkpath(record);
    const QString casi = QDir(record).filePath(QStringLiteral("Casi.ini"));
    // Cases are numbered like records, one level down: Casi.ini lies in the record's folder and
    // its last number 1 goes with Brylan00001.
    IniFile::Write(casi, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QStringLiteral("1"));
    IniFile::Write(casi, QStringLiteral("Brylan00001"), QStringLiteral("Nome"), QStringLiteral("Plan"));
    // The registered sign in this entry is what locks a case. The list shows it in front of the
    // name, and taking the lock off empties the entry.
    IniFile::Write(casi, QStringLiteral("Brylan00001"), QStringLiteral("Protetto"), QStringLiteral("\u00AE"));

    auto window = Shown();
    // A double click is a press and a release, then the second press.
    Click(window->Patients(), 0);
    QTest::mouseDClick(window->Patients()->viewport(), Qt::LeftButton, Qt::NoModifier,
        window->Patients()->visualItemRect(window->Patients()->item(0)).center());
    // No call switches the tab here: the double click itself must lead to the records.
    EXPECT_EQ(window->Tabs()->currentIndex(), 1);
    EXPECT_EQ(ZelkTest::ListTexts(window->Records()),
        (QStringList{"(001) 05/06/2020 - Plaster - Solid Models", "(002) 07/08/2021 - Scan - Qvrt Digital Models"}));
    EXPECT_FALSE(window->Button("cmdModel3DOpen")->isEnabled()) << "a solid record has no digital model";

    Click(window->Records(), 1);
    // The click has to fill the shared record as well as the window, because the later steps take
    // the record's id and folder from it.
    EXPECT_EQ(m_record.radio.id, QStringLiteral("Radio00002"));
    EXPECT_EQ(m_record.radio.path, record);
    EXPECT_TRUE(window->Button("cmdModel3DOpen")->isEnabled());
    EXPECT_TRUE(window->Tabs()->isTabEnabled(2));
    EXPECT_TRUE(window->RecordReport()->toPlainText().contains(QStringLiteral("Description: Scan")));
    EXPECT_EQ(ZelkTest::ListTexts(window->Cases()), QStringList{QStringLiteral("(001)  \u00AE - Plan")});

    Click(window->Cases(), 0);
    EXPECT_EQ(m_record.caso.path, PatientArchive::CaseFolder(record, QStringLiteral("Brylan00001")));
    // The flag follows the lock sign read from Casi.ini.
    EXPECT_TRUE(m_record.concluso);
    // The button names what a click will do, not the present state, so a locked case offers to be
    // made editable.
    EXPECT_EQ(window->Button("cmdProgettoBloccaSiNo")->text(), QStringLiteral("Make the project editable"));
    EXPECT_TRUE(window->Status()->text().endsWith(QStringLiteral("  \u00BB  Plan")));

    // Lock off in the lock dialog, at the step chosen there; then a duplicate beside it.
    QDir().mkpath(m_record.caso.path);
    ASSERT_TRUE(Older::SettingsFolder::Ensure());
    // The template is created only when it is not there yet, since the second half of the
    // condition runs only if the first is false. It is prepared before the lock dialog and the
    // duplicate.
    ASSERT_TRUE(QFile::exists(Byx::Startup::TemplatePath()) || Byx::ProjectDatabase::CreateTemplate(Byx::Startup::TemplatePath()));
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto& popUp = static_cast<Byx::ProjectPopUp&>(*dialog);
        // The locked case opens the dialog at step 5, and choosing 3 takes it back to an
        // unfinished step, which removes the lock.
        EXPECT_TRUE(popUp.Stage(5)->isChecked());
        popUp.Stage(3)->click();
        popUp.OkButton()->click();
    };
    window->Button("cmdProgettoBloccaSiNo")->click();
    // The hook casts any dialog to the lock dialog, so it is taken away before the duplicate
    // command runs.
    m_dialogs.beforeAccept = nullptr;
    // Read from the file and not from the window, to show that the unlock was stored. An empty
    // result covers both an empty and an absent entry.
    EXPECT_EQ(IniFile::Read(casi, QStringLiteral("Brylan00001"), QStringLiteral("Protetto")), QString());
    EXPECT_EQ(window->Button("cmdProgettoBloccaSiNo")->text(), QStringLiteral("Set the project as completed"));
    window->Button("cmdProgettoDuplica")->click();
    // The copy takes the next number and a name of its own, and neither line carries the lock sign
    // any more.
    EXPECT_EQ(ZelkTest::ListTexts(window->Cases()), (QStringList{"(001) Plan", "(002) Copy of Plan"}));
    EXPECT_EQ(window->Cases()->currentRow(), 0) << "the position is kept";

    // After the patient list is refilled the cases tab waits for a record to be chosen.
    window->FillListPazienti(-1);
    EXPECT_FALSE(window->Tabs()->isTabEnabled(2));
}

// The typed text must be matched literally, within surname or first name and without regard to
// case, and must follow each change of the field.
TEST_F(ArchiveMainWindowTest, SearchTakesTheTextAsItIs)
{
    // The names carry characters with a meaning in SQL: the apostrophe ends a text, and the
    // percent and underscore signs are wildcards of LIKE.
    AddPatient(QStringLiteral("D'Amico"), QStringLiteral("Sara"), QStringLiteral("00001"));
    AddPatient(QStringLiteral("Bianchi"), QStringLiteral("Ugo"), QStringLiteral("00002"));
    AddPatient(QStringLiteral("100%_Neri"), QStringLiteral("Eva"), QStringLiteral("00003"));
    auto window = Shown();
    EXPECT_EQ(window->Patients()->count(), 3);
    const struct {
        const char* typed;
        // As a wildcard, the percent or underscore sign would find three patients instead of one.
        // "ug" is found in the first name Ugo, and "i" occurs in D'Amico, Bianchi and Neri.
        int found;
    } rows[] = {{"d'am", 1}, {"%", 1}, {"_", 1}, {"ug", 1}, {"x", 0}, {"i", 3}};
    for (const auto& row : rows) {
        // Setting the text is enough to filter; no button or Enter key follows. Each search starts
        // again from the whole archive, or "i" could not find three after "x" found none.
        window->Search()->setText(QString::fromUtf8(row.typed));
        EXPECT_EQ(window->Patients()->count(), row.found) << row.typed;
    }
    window->ClearSearch()->click();
    EXPECT_TRUE(window->Search()->text().isEmpty());
    EXPECT_EQ(window->Patients()->count(), 3);
    // The table must still answer after the search for a text with an apostrophe.
    EXPECT_EQ(m_db.Connection().exec(QStringLiteral("SELECT COUNT(*) FROM Pazienti")).next(), true);
}

// Three attempts on one patient: answered No, confirmed with a wrong password, and confirmed with
// the right one. Only the last may remove anything.
TEST_F(ArchiveMainWindowTest, DeletingAPatientAsksAndWithAPasswordChecksIt)
{
    AddPatient(QStringLiteral("Gialli"), QStringLiteral("Pia"), QStringLiteral("00004"));
    // The options hold a digest of the password and not its text, so the test has to store the
    // digest while typing the plain word below.
    m_options.password = Byx::Options::PasswordDigest(QStringLiteral("secret"));
    auto window = Shown();
    ASSERT_EQ(window->Patients()->count(), 1);
    // The delete command works on the chosen patient, so one is chosen first.
    window->Patients()->setCurrentRow(0);

    m_dialogs.nextYes = false;
    window->Button("cmdPazienteCancella")->click();
    EXPECT_EQ(window->Patients()->count(), 1) << "No keeps the patient";
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions[0].startsWith(QStringLiteral("Patient delete / Confirm patient deleting?\r")));

    m_dialogs.nextYes = true;
    // The confirmation is now answered Yes, so it is the password alone that must stop the
    // deletion.
    m_dialogs.textAnswers = {{true, QStringLiteral("wrong")}};
    window->Button("cmdPazienteCancella")->click();
    EXPECT_EQ(window->Patients()->count(), 1) << "a wrong password deletes nothing";
    // The row and the folder go together: a refused deletion must leave both, and the accepted one
    // below must remove both.
    EXPECT_TRUE(QFileInfo::exists(m_archive.PatientFolder(QStringLiteral("00004"))));

    m_dialogs.textAnswers = {{true, QStringLiteral("secret")}};
    window->Button("cmdPazienteCancella")->click();
    EXPECT_EQ(window->Patients()->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_archive.PatientFolder(QStringLiteral("00004"))));
}

// The window has one viewer panel for two tabs. The pointer is fetched once, so the checks hold
// only if that same panel moves from page to page.
TEST_F(ArchiveMainWindowTest, TheViewerStandsBesideTheRecordsAndTheCases)
{
    AddPatient(QStringLiteral("Viola"), QStringLiteral("Ivo"), QStringLiteral("00009"));
    const QString patient = m_archive.PatientFolder(QStringLiteral("00009"));
    const QString radio = QDir(patient).filePath(QStringLiteral("Radio.ini"));
    IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("1"));
    IniFile::Write(radio, QStringLiteral("Radio00001"), QStringLiteral("Data"), QStringLiteral("05/06/2020"));
    auto window = Shown();
    Byx::ViewerPanel* viewer = window->Viewer();
    ASSERT_NE(viewer, nullptr);
    // The test's folder holds no viewer library: an empty panel.
    EXPECT_FALSE(viewer->HasControl());
    window->Tabs()->setCurrentIndex(1);
    // The list's parent stands for its page, so this asks whether the panel now sits on the page
    // of the records and not merely whether it is visible.
    EXPECT_TRUE(window->Records()->parentWidget()->isAncestorOf(viewer));
    EXPECT_TRUE(viewer->isVisible());
    window->Tabs()->setCurrentIndex(2);
    EXPECT_TRUE(window->Cases()->parentWidget()->isAncestorOf(viewer));
    EXPECT_TRUE(viewer->isVisible());
    window->Tabs()->setCurrentIndex(0);
    // The patients tab has no place for the viewer, so it must not stay visible there.
    EXPECT_FALSE(viewer->isVisible());
}

// A record of STL models never reaches the 3D arch nor shows in the viewer: pointing at the grey
// button or at the grey panel says why, in the chosen language; a laboratory-format record says
// nothing.
TEST_F(ArchiveMainWindowTest, GreyThreeDArchAndViewerSayWhyAndDatesFollowTheLocale)
{
    AddPatient(QStringLiteral("Viola"), QStringLiteral("Ivo"), QStringLiteral("00009"), QStringLiteral("1990-04-03"));
    const QString patient = m_archive.PatientFolder(QStringLiteral("00009"));
    const QString radio = QDir(patient).filePath(QStringLiteral("Radio.ini"));
    IniFile::Write(radio, QStringLiteral("Globale"), QStringLiteral("UltimaRadiografia"), QStringLiteral("2"));
    // The two records differ in this kind and in nothing else, so a hint shown for one and not for
    // the other can come only from it.
    const std::pair<const char*, const char*> records[] = { { "Radio00001", "3DModel_STL" }, { "Radio00002", "3DModel" } };
    for (const auto& [id, kind] : records) {
        IniFile::Write(radio, QString::fromLatin1(id), QStringLiteral("Data"), QStringLiteral("01/06/2015"));
        IniFile::Write(radio, QString::fromLatin1(id), QStringLiteral("Oggetto"), QString::fromLatin1(kind));
        const QString record = PatientArchive::RecordFolder(patient, QString::fromLatin1(id));
        QDir().mkpath(record);
        const QString casi = QDir(record).filePath(QStringLiteral("Casi.ini"));
        IniFile::Write(casi, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QStringLiteral("1"));
        IniFile::Write(casi, QStringLiteral("Brylan00001"), QStringLiteral("Nome"), QStringLiteral("Plan"));
    }
    // Returns the tip that pointing at a widget brings up, or an empty text if none is visible.
    // The help event is sent straight to the widget, which avoids the hover delay and also reaches
    // a disabled button.
    const auto tipShown = [](QWidget* widget) {
        QToolTip::hideText();
        const QPoint at = widget->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // The dates in the program's locale, the one of its numbers, whatever the language of its texts:
    // the record's line in the list keeps the archive's text.
    struct Case {
        const char* language;
        QLocale::Language locale;
        QLocale::Country country;
        // The record's date is 1 June 2015, stored day first. The report and the status line must
        // show it as 01/06/2015 for Italy and as 6/1/2015 for the United States.
        const char* date;
        // The birth date is stored as 1990-04-03, so the patient's line must end in 03/04/1990 or
        // 4/3/1990.
        const char* birth;
        const char* hint;
    };
    // The second row pairs English texts with an Italian locale, which tells the two settings
    // apart: the hint changes with the language while the dates stay Italian.
    const Case cases[] = {
        { "IT", QLocale::Italian, QLocale::Italy, "01/06/2015", "03/04/1990",
            "La costruzione dell'arco 3D e il visualizzatore richiedono modelli digitali Qvrt" },
        { "EN", QLocale::Italian, QLocale::Italy, "01/06/2015", "03/04/1990",
            "The 3D arch construction and the viewer take Qvrt digital models" },
        { "EN", QLocale::English, QLocale::UnitedStates, "6/1/2015", "4/3/1990",
            "The 3D arch construction and the viewer take Qvrt digital models" },
        // A desktop without a locale: the language's own form.
        { "IT", QLocale::C, QLocale::AnyCountry, "01/06/2015", "03/04/1990",
            "La costruzione dell'arco 3D e il visualizzatore richiedono modelli digitali Qvrt" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.date);
        // Both settings belong to the whole process and are made before the window is built, so
        // each round gets a new window.
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        QLocale::setDefault(QLocale(c.locale, c.country));
        auto window = Shown();
        ASSERT_EQ(window->Patients()->count(), 1);
        const QString patientLine = window->Patients()->item(0)->text();
        EXPECT_TRUE(patientLine.endsWith(QLatin1String(c.birth))) << patientLine.toStdString();
        Click(window->Patients(), 0);
        window->Tabs()->setCurrentIndex(1);
        EXPECT_TRUE(window->Records()->item(0)->text().contains(QStringLiteral("01/06/2015")));
        Click(window->Records(), 0);
        const QString report = window->RecordReport()->toPlainText();
        // The separator in front and the line break behind make sure that the whole date is
        // matched and not a part of a longer one.
        EXPECT_TRUE(report.contains(QStringLiteral(" : ") + QLatin1String(c.date) + QLatin1Char('\n'))) << report.toStdString();
        EXPECT_TRUE(window->Status()->text().contains(QLatin1String(c.date))) << window->Status()->text().toStdString();
        EXPECT_TRUE(tipShown(window->Viewer()).startsWith(QString::fromUtf8(c.hint))) << "the grey viewer of an STL record";
        window->Tabs()->setCurrentIndex(2);
        Click(window->Cases(), 0);
        // The workflow buttons belong to a chosen case, so the case is clicked first; the button
        // then stays grey because of the record's kind.
        QPushButton* arch = window->WorkflowButton(4);
        EXPECT_FALSE(arch->isEnabled());
        EXPECT_TRUE(tipShown(arch).startsWith(QString::fromUtf8(c.hint))) << tipShown(arch).toStdString();
        // A laboratory-format record: nothing to explain.
        window->Tabs()->setCurrentIndex(1);
        Click(window->Records(), 1);
        EXPECT_EQ(tipShown(window->Viewer()), QString());
        window->Tabs()->setCurrentIndex(2);
        Click(window->Cases(), 0);
        EXPECT_EQ(window->WorkflowButton(4)->toolTip(), QString());
    }
    // Language and locale would otherwise carry over into the tests that run after this one in the
    // same process.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    QLocale::setDefault(QLocale::system());
}

// Fixed file names are found whatever their case, and what does not open says why: "Open digital
// models" of an STL record finds "Model3D.STL" for "model3d.stl", "View Brylan overall image" finds
// "ALL.BMP"; with no program for the type installed (an empty desktop database here), the user is
// told so; a file that is not there is named.
TEST_F(ArchiveMainWindowTest, FixedNamesAreFoundWhateverTheirCaseAndWhatDoesNotOpenSaysWhy)
{
    // The system's file types, and no program registered for any of them.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME"), dataDirs = qgetenv("XDG_DATA_DIRS");
    QDir().mkpath(m_dir.FilePath(QStringLiteral("types")));
    // The link keeps the types known, so an STL or BMP file is still recognised, while the folder
    // holds no applications that could open one.
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/mime"), m_dir.FilePath(QStringLiteral("types/mime"))));
    // This folder is not created by the test, so no program registered for the user is found
    // either.
    qputenv("XDG_DATA_HOME", m_dir.FilePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_dir.FilePath(QStringLiteral("types")).toLocal8Bit());
    // The desktop variables are already changed at this point, before the window exists and before
    // anything is opened.
    const QString record = AddStlRecord(QStringLiteral("Viola"), QStringLiteral("Ivo"), QStringLiteral("00009"));
    QFile stl(QDir(record).filePath(QStringLiteral("Model3D.STL")));
    const QString casi = QDir(record).filePath(QStringLiteral("Casi.ini"));
    IniFile::Write(casi, QStringLiteral("Globale"), QStringLiteral("UltimaBrylan"), QStringLiteral("1"));
    IniFile::Write(casi, QStringLiteral("Brylan00001"), QStringLiteral("Nome"), QStringLiteral("Plan"));
    const QString caseFolder = PatientArchive::CaseFolder(record, QStringLiteral("Brylan00001"));
    QDir().mkpath(caseFolder);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The name is upper case on purpose, because Linux file names differ by case. The format is
    // given outright, so it does not hang on the suffix.
    ASSERT_TRUE(picture.save(QDir(caseFolder).filePath(QStringLiteral("ALL.BMP")), "BMP"));

    auto window = Shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), ZelkTest::kEffectWaitMs));
    QPushButton* models = FirstRecordsModelsButton(*window);
    ASSERT_TRUE(models->isVisible() && models->isEnabled());
    QTest::mouseClick(models, Qt::LeftButton);
    // The count is fatal, since the next check reads the entry at that index; the same holds for
    // the later counts.
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("No program is installed to open"))
        && m_dialogs.warnings[0].contains(QStringLiteral("Model3D.STL")))
        << qPrintable(m_dialogs.warnings[0]);

    QFile::remove(stl.fileName());
    QTest::mouseClick(models, Qt::LeftButton);
    ASSERT_EQ(m_dialogs.warnings.size(), 2);
    // With the file gone the message names the fixed name that was looked for, in lower case,
    // while the earlier one named the file as found on disk.
    EXPECT_TRUE(m_dialogs.warnings[1].contains(QStringLiteral("was not found")) && m_dialogs.warnings[1].contains(QStringLiteral("model3d.stl")))
        << qPrintable(m_dialogs.warnings[1]);

    window->Tabs()->setCurrentIndex(2);
    Click(window->Cases(), 0);
    // This button opens the overall picture of the chosen case, so the case is clicked before the
    // button is checked.
    QPushButton* overall = window->WorkflowButton(5);
    ASSERT_TRUE(overall->isVisible() && overall->isEnabled()) << "the overall picture is found whatever its case";
    QTest::mouseClick(overall, Qt::LeftButton);
    ASSERT_EQ(m_dialogs.warnings.size(), 3);
    EXPECT_TRUE(m_dialogs.warnings[2].contains(QStringLiteral("No picture viewer is installed to show"))
        && m_dialogs.warnings[2].contains(QStringLiteral("ALL.BMP")))
        << qPrintable(m_dialogs.warnings[2]);
    // A variable that was unset comes back as an empty one, which the XDG rules treat the same
    // way.
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_DATA_DIRS", dataDirs);
}

// Where the suite is installed, "Open digital models" of an STL record hands its "Model3D.STL" to the
// planning program through the desktop's file types, whatever the suffix's case.
TEST_F(ArchiveMainWindowTest, DigitalModelsOfAnStlRecordOpenInThePlanningProgram)
{
    // Lives to the end of the test, so the suite's registration covers the click as well as the
    // later xdg-open.
    ZelkTest::PrivateDesktop desktop;
    ASSERT_TRUE(desktop.RegisterSuite());
    // The planning program's command is a stand-in that writes down its file.
    ZelkTest::TempDir commands;
    const QString opened = commands.FilePath(QStringLiteral("opened.txt"));
    // Stands in for the program before anything is opened, so the desktop starts this command and
    // its argument ends up in the file.
    desktop.PutRecordingCommandOnPath(commands, QStringLiteral("vexaplan"), opened);
    const QString record = AddStlRecord(QStringLiteral("Viola"), QStringLiteral("Ivo"), QStringLiteral("00009"));
    const QString model = QDir(record).filePath(QStringLiteral("Model3D.STL"));
    // A process that has asked for file types already reads the new folders a few seconds on.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Clicking before the registration is seen would bring up the message that no program is
        // installed, so the test waits up to 20 seconds for the type to lead to the planning
        // program.
        return Older::DesktopOpen::DefaultProgram(QStringLiteral("model/stl")) == QLatin1String("vexaplan.desktop");
    }, 20000));

    auto window = Shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), ZelkTest::kEffectWaitMs));
    QPushButton* models = FirstRecordsModelsButton(*window);
    ASSERT_TRUE(models->isVisible() && models->isEnabled());
    // The offscreen platform hands no file to the desktop: the address Byx hands over is taken here
    // and given to xdg-open, as the desktop's platform does.
    UrlRecorder handedOver(QStringLiteral("file"));
    QTest::mouseClick(models, Qt::LeftButton);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << qPrintable(m_dialogs.warnings.join('\n'));
    // One address and no more, spelled as the file is on disk and not as the fixed lower-case
    // name.
    ASSERT_EQ(handedOver.opened, QList<QUrl> { QUrl::fromLocalFile(model) });
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("xdg-open"), { handedOver.opened[0].toString() }));
    // The program is started detached and the call returns at once, so its result has to be waited
    // for. The size is tested because the file may exist before its text is written, and a new
    // QFileInfo each time avoids a remembered size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(opened).size() > 0; }, 20000));
    QFile written(opened);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), model);
}

// The date of birth is taken as typed in either form of the date field, with or without its slashes.
TEST_F(ArchiveMainWindowTest, TheDateOfBirthIsTakenWithOrWithoutSlashes)
{
    auto window = Shown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), ZelkTest::kEffectWaitMs));
    // Three spellings of 1 June 2025: eight digits, slashes, and six digits whose year 25 must be
    // read as 2025.
    const struct {
        const char* typed;
        const char* surname;
    } cases[] = {{"01062025", "Bianchi"}, {"01/06/2025", "Neri"}, {"010625", "Gialli"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Declared outside the hook so the result outlives the dialog. It stays false if the hook
        // stops early, which then fails the check after the click.
        bool enabled = false;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            auto* form = static_cast<Byx::PatientRecordWindow*>(dialog);
            // A fatal check in here leaves the hook and not the test.
            ASSERT_TRUE(ZelkTest::ShowActive(form));
            QTest::keyClicks(form->Surname(), QLatin1String(c.surname));
            QTest::keyClicks(form->FirstName(), QStringLiteral("Eva"));
            // The date field is made of several parts, and its inner line edit is the one that
            // takes keys. Typing key by key tests the input as a user gives it, which SetText
            // would not.
            auto* date = form->BirthDate()->findChild<QLineEdit*>();
            ASSERT_NE(date, nullptr);
            QTest::keyClicks(date, QLatin1String(c.typed));
            enabled = form->SaveButton()->isEnabled();
            if (enabled)
                QTest::mouseClick(form->SaveButton(), Qt::LeftButton);
        };
        window->Button("cmdPazienteNuovo")->click();
        m_dialogs.beforeAccept = nullptr;
        EXPECT_TRUE(enabled) << "the save button waits for a date";
        // The expected text comes from the program's own date formatting, so the check does not
        // depend on the locale the tests run in.
        EXPECT_TRUE(window->PatientReport()->toPlainText().contains(Older::DateText::Shown(QDate(2025, 6, 1))))
            << window->PatientReport()->toPlainText().toStdString();
    }
}

// The program's start page of the guide, as shipped beside it, names the window's tabs and workflow
// buttons as the window shows them, in each language.
TEST_F(ArchiveMainWindowTest, TheShippedGuideNamesTheWindowsTabsAndButtons)
{
    // The guide is looked for in the bin folder next to the one holding the test program, so it
    // has to be in place there before this test runs.
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    for (const char* language : {"EN", "IT"}) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        auto window = Shown();
        // Puts the window's texts into the language just set, so the labels and the page are
        // compared in the same one.
        window->ChangeLang();
        QFile page(bin.filePath(QStringLiteral("Byx_%1/0.htm").arg(QLatin1String(language))));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString guide = QString::fromUtf8(page.readAll());
        // Labels are searched in the page's source and not in its rendered text, so each must
        // stand there unbroken by markup. Renaming a tab or button means changing the page in both
        // languages.
        for (int tab = 0; tab < window->Tabs()->count(); ++tab)
            EXPECT_TRUE(guide.contains(window->Tabs()->tabText(tab))) << window->Tabs()->tabText(tab).toStdString();
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(guide.contains(window->WorkflowButton(i)->text())) << window->WorkflowButton(i)->text().toStdString();
        EXPECT_TRUE(guide.contains(QStringLiteral("Qvrt")));
    }
    // The language code is shared by the whole process, so English is put back for the tests that
    // follow.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
