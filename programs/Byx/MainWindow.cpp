/*
 * Runs the archive window, whose three tabs list the patients, the records of the chosen patient
 * and the cases of the chosen record. A selection fills its part of m_record (paziente, radio or
 * caso) and then refills the list below it, which reads its folder from there. Refilling a list
 * selects a row again and runs its click handler, so one refill of the patients can run down to
 * the workflow buttons of a case. Patients come from the database, records and cases from lists
 * kept in their folders. Adding, changing and deleting go through dialogs or PatientArchive and
 * are followed by such a refill.
 */
#include "programs/Byx/MainWindow.h"

#include "programs/Byx/CaseRecordWindow.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/OldProgramHandOver.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/PatientRecordWindow.h"
#include "programs/Byx/PatientTransferWindow.h"
#include "programs/Byx/ProjectFile.h"
#include "programs/Byx/ProjectHelpers.h"
#include "programs/Byx/ProjectPopUp.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/RecordWindow.h"
#include "programs/Byx/ViewerPanel.h"
#include "programs/Byx/WorkflowLauncher.h"
#include "programs/older/DateText.h"
#include "programs/older/DesktopDatabase.h"
#include "programs/older/DesktopOpen.h"
#include "programs/older/FileLookup.h"
#include "programs/older/FileVersion.h"
#include "programs/older/ProcedureGuard.h"
#include "programs/older/IniFile.h"
#include "programs/older/RunError.h"
#include "programs/older/SettingsFolder.h"
#include "programs/plexa/IPlexaX.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/HelpWindow.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace Byx {

namespace {

// The mark a locked case has under "Protetto" in the case list. It is compared as a whole, so an
// empty or different text counts as unlocked.
const QString kLocked = QStringLiteral("\u00AE");
const QString kLineBreak = QStringLiteral("\r\n");

// Pads with zeros to three digits, without cutting longer numbers: 7 gives "007", 1234 stays
// "1234".
QString Three(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

QString Label(Msg message) { return Messages::Get(message) + QStringLiteral(": "); }

// A LIKE pattern that finds the text anywhere, "%" and "_" in it taken as they are.
QString Contains(const QString& text)
{
    // The backslash has to be doubled first, or the ones put before "%" and "_" would be doubled
    // too. "5%_a" becomes "%5\%\_a%", which works only in a query that names the backslash with
    // ESCAPE.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

// Builds the pages, then the viewer, the connections and the workflow launcher, and labels
// everything last. Most widgets are looked up later by object name, so a name set here must match
// the one used in the connections and in ChangeLang. The lists stay empty until FillListPazienti
// is called.
MainWindow::MainWindow(PatientArchive& archive, Older::DesktopDatabase& db, ProjectRecord& record,
    OptionsRecord& options, QWidget* parent)
    : QWidget(parent)
    , m_archive(archive)
    , m_db(db)
    , m_record(record)
    , m_options(options)
{
    Zelk::Utils::HelpWindow::AddHelpKeys(this, [this] { GeneralHelpers::ShowHelpTopic(QCoreApplication::applicationDirPath(), QString(), this); });
    setObjectName(QStringLiteral("frmGP_Main"));
    auto* layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(m_status);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab"));
    layout->addWidget(m_tabs);

    // Patients.
    auto* patients = new QWidget(m_tabs);
    auto* grid = new QGridLayout(patients);
    m_searchLabel = new QLabel(patients);
    m_searchLabel->setObjectName(QStringLiteral("lblEtichetta8"));
    m_search = new QLineEdit(patients);
    m_search->setObjectName(QStringLiteral("txtRicerca"));
    m_clearSearch = new QToolButton(patients);
    m_clearSearch->setObjectName(QStringLiteral("cmdAction0"));
    m_clearSearch->setText(QStringLiteral("\u00D7"));
    m_patients = new QListWidget(patients);
    m_patients->setObjectName(QStringLiteral("lstPazienti"));
    m_patientReport = new QPlainTextEdit(patients);
    m_patientReport->setObjectName(QStringLiteral("txtReport0"));
    m_patientReport->setReadOnly(true);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_clearSearch);
    grid->addLayout(searchRow, 0, 0, 1, 2);
    grid->addWidget(m_patients, 1, 0);
    grid->addWidget(m_patientReport, 1, 1);
    auto* patientButtons = new QHBoxLayout;
    for (const char* name : {"cmdPazienteNuovo", "cmdPazienteModifica", "cmdPazienteCancella"})
        patientButtons->addWidget(AddButton(patients, name));
    patientButtons->addStretch(1);
    grid->addLayout(patientButtons, 2, 0, 1, 2);
    m_tabs->addTab(patients, QString());

    // Records.
    auto* records = new QWidget(m_tabs);
    auto* recordGrid = new QGridLayout(records);
    m_recordGrid = recordGrid;
    m_records = new QListWidget(records);
    m_records->setObjectName(QStringLiteral("lstRadiografie"));
    m_recordReport = new QPlainTextEdit(records);
    m_recordReport->setObjectName(QStringLiteral("txtReport1"));
    m_recordReport->setReadOnly(true);
    recordGrid->addWidget(m_records, 0, 0);
    recordGrid->addWidget(m_recordReport, 0, 1);
    auto* recordButtons = new QHBoxLayout;
    for (const char* name : {"cmdRadiografiaNuovo", "cmdRadiografiaModifica", "cmdRadiografiaCancella", "cmdModel3DOpen"})
        recordButtons->addWidget(AddButton(records, name));
    recordButtons->addStretch(1);
    recordGrid->addLayout(recordButtons, 1, 0, 1, 2);
    m_tabs->addTab(records, QString());

    // Cases.
    auto* cases = new QWidget(m_tabs);
    auto* caseGrid = new QGridLayout(cases);
    m_caseGrid = caseGrid;
    m_cases = new QListWidget(cases);
    m_cases->setObjectName(QStringLiteral("lstProgetti"));
    // The list and its buttons beside the viewer and the model names, the workflow under the three.
    caseGrid->addWidget(m_cases, 0, 0, 2, 1);
    auto* caseButtons = new QVBoxLayout;
    for (const char* name : {"cmdProgettoNuovo", "cmdProgettoModifica", "cmdProgettoCancella", "cmdProgettoDuplica",
             "cmdProgettoBloccaSiNo"})
        caseButtons->addWidget(AddButton(cases, name));
    caseButtons->addStretch(1);
    caseGrid->addLayout(caseButtons, 0, 1, 2, 1);
    // Two to a row across the page: three of the Italian names side by side beside the model names
    // made the window wider than a screen of 1024 pixels.
    auto* workflow = new QGridLayout;
    // The index gives row i / 2 and column i % 2: button 5 goes to row 2, column 1, and button 6
    // to row 3, column 0. That leaves row 3, column 1 free for the old-project button.
    for (int i = 0; i < 7; ++i)
        workflow->addWidget(AddButton(cases, qPrintable(QStringLiteral("cmdEsegui%1").arg(i))), i / 2, i % 2);
    workflow->addWidget(AddButton(cases, "cmdEseguiOld"), 3, 1);
    workflow->addWidget(AddButton(cases, "cmdProgettoOpenOld"), 4, 0);
    caseGrid->addLayout(workflow, 2, 0, 1, 3);
    m_tabs->addTab(cases, QString());
    // Records need a chosen patient and cases a chosen record, so both tabs start disabled and the
    // click handlers open them.
    m_tabs->setTabEnabled(1, false);
    m_tabs->setTabEnabled(2, false);

    // The info area under the patient buttons.
    for (const char* name : {"lbl_info_aggiornamenti", "lbl_info_check_components", "lbl_info_vexa_version",
             "lbl_Show_releise_notes"}) {
        auto* label = new QLabel(patients);
        label->setObjectName(QString::fromLatin1(name));
        // The row count grows with each label added, so every label gets a row of its own below
        // the ones before it.
        grid->addWidget(label, grid->rowCount(), 0, 1, 2);
    }
    // The frame's buttons under the tabs.
    auto* frame = new QHBoxLayout;
    for (const char* name : {"cmdInfo", "cmdGuida", "cmdOpzioni", "cmdImportExport"})
        frame->addWidget(AddButton(this, name));
    frame->addStretch(1);
    frame->addWidget(AddButton(this, "cmdEsci"));
    layout->addLayout(frame);
    Button("cmdInfo")->setText(QStringLiteral("Info"));
    Button("cmdImportExport")->setText(Messages::Get(Msg::ImportExport));
    connect(Button("cmdImportExport"), &QPushButton::clicked, this, &MainWindow::ImportExport);
    connect(Button("cmdInfo"), &QPushButton::clicked, this, [this] {
        if (showInformation)
            showInformation();
    });
    connect(Button("cmdGuida"), &QPushButton::clicked, this,
        [this] { GeneralHelpers::ShowHelpTopic(QCoreApplication::applicationDirPath(), QString(), this); });
    connect(Button("cmdEsci"), &QPushButton::clicked, this, &QWidget::close);
    // A language chosen in the options relabels this window when they close.
    connect(Button("cmdOpzioni"), &QPushButton::clicked, this, [this] {
        if (showOptions)
            showOptions();
        ChangeLang();
    });

    // There is one viewer for two pages. It starts on the records page, and TabChanged moves it to
    // the page that is shown.
    m_viewer = new ViewerPanel(QCoreApplication::applicationDirPath(), records);
    recordGrid->addWidget(m_viewer, 0, 2);
    // The lists keep a third of the room the viewer would take whole, so on a screen of 1024
    // pixels their names still show.
    for (QGridLayout* beside : {recordGrid, caseGrid}) {
        beside->setColumnStretch(0, 1);
        beside->setColumnStretch(2, 2);
    }
    m_viewer->ShowToolbar();
    // The names of the models in the record's and the case's model file, beside the viewer.
    for (int i = 0; i < 2; ++i) {
        // The index is 0 for the record's list and 1 for the case's. FillModelList and
        // Show_3D_model take the same number to choose the list and its folder.
        m_modelLists[i] = new QListWidget(i == 0 ? records : cases);
        m_modelLists[i]->setObjectName(QStringLiteral("lstModelli%1").arg(i));
        m_modelLists[i]->setMaximumHeight(90);
        (i == 0 ? recordGrid : caseGrid)->addWidget(m_modelLists[i], 1, 2);
        connect(m_modelLists[i], &QListWidget::itemClicked, this, [this, i] { Show_3D_model(i); });
    }
    // Connected only now because adding the first tab already emits currentChanged, and TabChanged
    // uses the viewer, which did not exist then.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::TabChanged);

    // The query runs again at each change of the search text; -1 asks for no particular patient to
    // be opened.
    connect(m_search, &QLineEdit::textChanged, this, [this] { FillListPazienti(-1); });
    connect(m_clearSearch, &QToolButton::clicked, this, [this] {
        m_search->clear();
        m_search->setFocus();
    });
    connect(m_patients, &QListWidget::itemClicked, this, &MainWindow::PatientClicked);
    connect(m_patients, &QListWidget::itemDoubleClicked, this, &MainWindow::PatientDoubleClicked);
    connect(m_records, &QListWidget::itemClicked, this, &MainWindow::RecordClicked);
    connect(m_records, &QListWidget::itemDoubleClicked, this, &MainWindow::RecordDoubleClicked);
    connect(m_cases, &QListWidget::itemClicked, this, &MainWindow::CaseClicked);
    connect(Button("cmdPazienteNuovo"), &QPushButton::clicked, this, &MainWindow::AddPatient);
    connect(Button("cmdPazienteModifica"), &QPushButton::clicked, this, &MainWindow::ModifyPatient);
    connect(Button("cmdPazienteCancella"), &QPushButton::clicked, this, &MainWindow::DeletePatient);
    connect(Button("cmdRadiografiaNuovo"), &QPushButton::clicked, this, &MainWindow::AddRecord);
    connect(Button("cmdRadiografiaModifica"), &QPushButton::clicked, this, &MainWindow::ModifyRecord);
    connect(Button("cmdRadiografiaCancella"), &QPushButton::clicked, this, &MainWindow::DeleteRecord);
    connect(Button("cmdModel3DOpen"), &QPushButton::clicked, this, &MainWindow::OpenDigitalModels);
    connect(Button("cmdProgettoNuovo"), &QPushButton::clicked, this, &MainWindow::AddCase);
    connect(Button("cmdProgettoModifica"), &QPushButton::clicked, this, &MainWindow::ModifyCase);
    connect(Button("cmdProgettoCancella"), &QPushButton::clicked, this, &MainWindow::DeleteCase);
    connect(Button("cmdProgettoDuplica"), &QPushButton::clicked, this, &MainWindow::DuplicateCase);
    connect(Button("cmdProgettoBloccaSiNo"), &QPushButton::clicked, this, &MainWindow::ToggleLock);
    // The launcher must exist before SetProgramFolder, which passes the folder on to it, and
    // before its callbacks are set below.
    m_workflow = new WorkflowLauncher(*this, m_record, m_options, this);
    SetProgramFolder(QCoreApplication::applicationDirPath());
    connect(Button("cmdEseguiOld"), &QPushButton::clicked, this, &MainWindow::OpenOldProject);
    // A workflow step can change the stage or the files of the case, so the list is read again and
    // the reselection sets the buttons anew.
    m_workflow->caseClosed = [this] { FillListCasi(); };
    m_workflow->showInformation = [this] {
        if (showInformation)
            showInformation();
    };
    for (int i = 0; i < 7; ++i)
        connect(WorkflowButton(i), &QPushButton::clicked, this, [this, i] { RunWorkflow(i); });
    connect(Button("cmdProgettoOpenOld"), &QPushButton::clicked, this, &MainWindow::OpenOldVersion);
    connect(m_cases, &QListWidget::itemDoubleClicked, this, [this] {
        // The case is read first, so the stage and the button states tested below are those of the
        // case double-clicked. A case at stage 3 opens step 3 if its button is enabled; a stage
        // outside 0 to 6, such as -1, opens nothing.
        CaseClicked();
        const int step = m_record.completatoAl;
        if (step >= 0 && step <= 6 && WorkflowButton(step)->isEnabled())
            RunWorkflow(step);
    });
    // Comes after all the widgets and the viewer are made, since it looks the buttons up by name
    // and sets the viewer's tool tip.
    ChangeLang();
    resize(900, 600);
}

// The object name is the key by which Button finds the widget again. The button has no text until
// ChangeLang or the constructor sets it, and the caller puts it into a layout.
QPushButton* MainWindow::AddButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Searches the whole tree of children, so buttons on the tab pages are found as well. An unknown
// name gives null, which the callers do not test: the name must be one given to AddButton.
QPushButton* MainWindow::Button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

// The index runs from 0 to 6, the order in which the constructor named the buttons.
QPushButton* MainWindow::WorkflowButton(int index) const
{
    return findChild<QPushButton*>(QStringLiteral("cmdEsegui%1").arg(index));
}

// Adding the viewer to a grid on another page makes that page its parent and takes it out of the
// former grid. Changing the parent hides a widget, hence the show at the end. On the patients tab
// it stays in the page it was in.
void MainWindow::TabChanged(int index)
{
    // What the viewer showed belongs to the tab being left, so it is switched off before the move.
    m_viewer->Disable();
    if (index == 1)
        m_recordGrid->addWidget(m_viewer, 0, 2);
    else if (index == 2)
        m_caseGrid->addWidget(m_viewer, 0, 2);
    m_viewer->show();
}

QLabel* MainWindow::InfoLabel(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// Can be run again at any time: it only replaces texts and keeps lists and selections. It runs at
// construction, from InizializzaInterfaccia and after the options window.
void MainWindow::ChangeLang()
{
    setWindowTitle(QStringLiteral("Obrin: ") + Messages::Get(Msg::ArchiveAndBrylan2020) + QStringLiteral(" - Rel. ")
        + Older::FileVersion::ReleaseText(QCoreApplication::applicationFilePath()));
    Button("cmdEsci")->setText(Messages::Get(Msg::Exit));
    Button("cmdGuida")->setText(Messages::Get(Msg::Help));
    Button("cmdOpzioni")->setText(Messages::Get(Msg::Options));
    InfoLabel("lbl_Show_releise_notes")->setText(Messages::Get(Msg::ReadLatestChanges));
    m_tabs->setTabText(0, Messages::Get(Msg::Patients));
    m_tabs->setTabText(1, Messages::Get(Msg::Models));
    m_tabs->setTabText(2, Messages::Get(Msg::Brylans));
    m_searchLabel->setText(Messages::Get(Msg::PatientSearch));
    for (const char* name : {"cmdPazienteNuovo", "cmdRadiografiaNuovo", "cmdProgettoNuovo"})
        Button(name)->setText(Messages::Get(Msg::Add));
    for (const char* name : {"cmdPazienteModifica", "cmdRadiografiaModifica", "cmdProgettoModifica"})
        Button(name)->setText(Messages::Get(Msg::Modify));
    for (const char* name : {"cmdPazienteCancella", "cmdRadiografiaCancella", "cmdProgettoCancella"})
        Button(name)->setText(Messages::Get(Msg::Delete));
    Button("cmdProgettoDuplica")->setText(Messages::Get(Msg::Duplicate));
    Button("cmdModel3DOpen")->setText(Messages::Get(Msg::OpenDigitalModels));
    // The position in this array is the button's index, so the order must follow the steps and
    // there must be seven entries for the loop below.
    const Msg workflow[] = {Msg::ImageCapture, Msg::MeasurementOfTeeth, Msg::ModelAlignmentOcclusalPlane,
        Msg::BrylanConstruction, Msg::ArcConstruction3D, Msg::ViewBrylanImage, Msg::OpenModelsWithArch};
    for (int i = 0; i < 7; ++i)
        WorkflowButton(i)->setText(Messages::Get(workflow[i]));
    Button("cmdEseguiOld")->setText(Messages::Get(Msg::OpenOldProject));
    Button("cmdProgettoOpenOld")->setText(Messages::Get(Msg::OldVersion));
    // Before a case is chosen m_protetto does not hold the mark, so the button offers to set the
    // project completed.
    Button("cmdProgettoBloccaSiNo")->setText(
        Messages::Get(m_protetto == kLocked ? Msg::MakeProjectEditable : Msg::SetProjectCompleted));
    ShowLabModelHints();
}

// Selects a row after a refill. What is kept is the row number, not the entry: with four rows left
// a kept 4 falls back to row 0, as does -1, and after an insertion the same row may hold another
// entry. An empty list runs no handler, so m_record keeps its earlier values for that level.
void MainWindow::Reselect(QListWidget* list, int kept)
{
    if (list->count() == 0)
        return;
    // Setting the row by program does not emit itemClicked, which is why the handler is called
    // directly below.
    list->setCurrentRow(kept >= 0 && kept < list->count() ? kept : 0);
    // A selection made by the program runs what the user's click runs.
    if (list == m_patients)
        PatientClicked();
    else if (list == m_records)
        RecordClicked();
    else if (list == m_cases)
        CaseClicked();
}

// Lists the patients that match the search text, or all of them when it is empty. A patientId
// found among the rows is opened as by a double click; with -1, or an id the search leaves out,
// the row selected before is kept.
void MainWindow::FillListPazienti(long patientId)
{
    QSqlQuery query(m_db.Connection());
    if (m_search->text().isEmpty()) {
        query.prepare(QStringLiteral("SELECT idPaziente, Cognome, Nome, Sesso, Nascita FROM Pazienti ORDER BY Cognome, Nome"));
    } else {
        query.prepare(QStringLiteral("SELECT idPaziente, Cognome, Nome, Sesso, Nascita FROM Pazienti "
                                     "WHERE Cognome LIKE ? ESCAPE '\\' OR Nome LIKE ? ESCAPE '\\' ORDER BY Cognome, Nome"));
        // The same pattern is bound twice, once for the surname and once for the first name,
        // because the placeholders are filled by position.
        query.addBindValue(Contains(m_search->text()));
        query.addBindValue(Contains(m_search->text()));
    }
    // A failed query is only logged. It yields no rows, so the list ends up empty and the buttons
    // are disabled below.
    if (!query.exec())
        Zelk::Utils::Log("frmGP_Main.FillListPazienti: %s", qPrintable(query.lastError().text()));
    // Read before the list is cleared, since clearing resets the current row to -1.
    const int kept = m_patients->currentRow();
    m_patients->clear();
    int requested = -1;
    while (query.next()) {
        const QDate birth = query.value(4).toDate();
        // A birth date that cannot be read as a date is shown just as the database holds it.
        const QString birthText = birth.isValid() ? Older::DateText::Shown(birth) : query.value(4).toString();
        auto* item = new QListWidgetItem(query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString()
                + QStringLiteral(", ") + query.value(3).toString() + QStringLiteral(", ") + birthText,
            m_patients);
        item->setData(Qt::UserRole, query.value(0).toLongLong());
        // Constructing the item with the list as its parent has already appended it, so its row is
        // the count less one.
        if (query.value(0).toLongLong() == patientId)
            requested = m_patients->count() - 1;
    }
    // Cleared before the reselection, which writes the report of the selected patient.
    m_patientReport->clear();
    Reselect(m_patients, kept);
    const bool any = m_patients->count() > 0;
    Button("cmdPazienteModifica")->setEnabled(any);
    Button("cmdPazienteCancella")->setEnabled(any);
    m_tabs->setTabEnabled(1, any);
    // The reselection may have opened the cases tab by way of the records; it is shut again here.
    // Opening the requested patient below, or the next click on a patient, enables it when there
    // are records.
    m_tabs->setTabEnabled(2, false);
    if (requested >= 0) {
        m_patients->setCurrentRow(requested);
        PatientDoubleClicked();
    }
}

// Looks through the rows shown, not the database: a patient the search text leaves out is not
// found, and the selection then stays as it is.
void MainWindow::RicercaPazientePerID(long patientId)
{
    for (int i = 0; i < m_patients->count(); ++i)
        if (m_patients->item(i)->data(Qt::UserRole).toLongLong() == patientId) {
            m_patients->setCurrentRow(i);
            PatientClicked();
            return;
        }
}

// Reads the patient again from the database by the id stored in the row and makes it the current
// one in m_record. The early returns come before m_record is touched, so a patient that cannot be
// used leaves the former one in place.
void MainWindow::PatientClicked()
{
    QListWidgetItem* item = m_patients->currentItem();
    if (!item)
        return;
    const long id = long(item->data(Qt::UserRole).toLongLong());
    QSqlQuery query(m_db.Connection());
    query.prepare(QStringLiteral("SELECT Nome, Cognome, Nascita, Sesso, Note, Directory FROM Pazienti WHERE idPaziente = ?"));
    query.addBindValue(qlonglong(id));
    if (!query.exec() || !query.next())
        return;
    const QString directory = query.value(5).toString();
    // The name is tested before it becomes part of a path, because records and cases are later
    // written and deleted below that folder. An empty name passes this test.
    if (!directory.isEmpty() && !PatientArchive::IsFolderName(directory)) {
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(),
            QStringLiteral("The patient record %1 names the folder \"%2\", which is not a folder of %3")
                .arg(id)
                .arg(directory, QDir::toNativeSeparators(m_archive.ProjectsFolder())));
        return;
    }
    const QDate birth = query.value(2).toDate();
    if (!birth.isValid()) {
        Zelk::Components::UserDialogs::Current().ShowInformation(this, windowTitle(), Messages::Get(Msg::BirthDateMissing));
        // ModifyPatient refills the list and selects the patient again, which runs this handler
        // anew with the date entered. Nothing is left to do here afterwards, hence the return.
        ModifyPatient();
        return;
    }
    auto& patient = m_record.paziente;
    patient.id = int32_t(id);
    patient.nome = query.value(0).toString();
    patient.cognome = query.value(1).toString();
    patient.nascita = birth;
    patient.sesso = query.value(3).toString();
    patient.note = query.value(4).toString();
    patient.eta = GeneralHelpers::Eta(birth, QDate::currentDate());
    // The records are listed from this path, so it has to be set before FillListModelli runs
    // below.
    patient.path = m_archive.PatientFolder(directory);
    m_patientReport->setPlainText(Label(Msg::Patient) + patient.cognome + QLatin1Char(' ') + patient.nome + kLineBreak
        + Label(Msg::DateOfBirth) + Older::DateText::Shown(birth) + kLineBreak + Label(Msg::Age)
        + patient.eta + kLineBreak + Label(Msg::Folder) + patient.path + kLineBreak + Label(Msg::Conf) + kLineBreak
        + patient.note);
    m_tabs->setTabEnabled(1, true);
    FillListModelli();
    // Written last, over the longer line that the reselected record and case have just put there.
    m_status->setText(patient.cognome + QLatin1Char(' ') + patient.nome);
}

// Opens the patient and changes to the records tab. The record is clicked once more because
// PatientClicked leaves the status line with the patient's name alone, while RecordClicked adds
// the record to it.
void MainWindow::PatientDoubleClicked()
{
    PatientClicked();
    m_tabs->setCurrentIndex(1);
    if (m_records->count() > 0)
        RecordClicked();
}

// Lists the records in the folder of the current patient. The row number is taken over from the
// list shown before, even when that one belonged to another patient.
void MainWindow::FillListModelli()
{
    const int kept = m_records->currentRow();
    m_records->clear();
    for (const RecordEntry& entry : PatientArchive::ListRecords(m_record.paziente.path)) {
        // "Radio" has five letters, so the rest of the section name is the number: "Radio0012"
        // gives 12. RecordClicked builds the section name again from this number.
        const int number = entry.section.mid(5).toInt();
        auto* item = new QListWidgetItem(QLatin1Char('(') + Three(number) + QStringLiteral(") ") + entry.data
                + QStringLiteral(" - ") + entry.tipo + QStringLiteral(" - ") + PatientArchive::RecordKindText(entry.oggetto),
            m_records);
        item->setData(Qt::UserRole, number);
    }
    m_recordReport->clear();
    Reselect(m_records, kept);
    const bool any = m_records->count() > 0;
    for (const char* name : {"cmdRadiografiaModifica", "cmdRadiografiaCancella", "cmdModel3DOpen"})
        Button(name)->setEnabled(any);
    m_records->setEnabled(any);
    // With no records there is nothing a case could belong to.
    m_tabs->setTabEnabled(2, any);
}

// Makes the selected record the current one, reading its fields from the patient's record list,
// and then lists its cases. An entry without "Oggetto" counts as kind "Radio".
void MainWindow::RecordClicked()
{
    QListWidgetItem* item = m_records->currentItem();
    if (!item)
        return;
    m_viewer->Disable();
    auto& radio = m_record.radio;
    const auto& patient = m_record.paziente;
    radio.id = QStringLiteral("Radio") + PatientArchive::DirectoryText(item->data(Qt::UserRole).toInt());
    const QString ini = PatientArchive::RecordList(patient.path);
    radio.oggetto = Older::IniFile::Read(ini, radio.id, QStringLiteral("Oggetto"), QStringLiteral("Radio"));
    radio.caption = Older::IniFile::Read(ini, radio.id, QStringLiteral("Tipo"));
    radio.data = Older::DateText::FromText(Older::IniFile::Read(ini, radio.id, QStringLiteral("Data")), false);
    double age = 0.0;
    Older::IniFile::ParseNumber(Older::IniFile::Read(ini, radio.id, QStringLiteral("EtaRad")), age);
    radio.eta = float(age);
    radio.note = Older::IniFile::Read(ini, radio.id, QStringLiteral("Note"));
    // Has to be set before FillListCasi, which lists the cases of this folder.
    radio.path = PatientArchive::RecordFolder(patient.path, radio.id);
    const QString date = Older::DateText::Shown(radio.data);
    m_recordReport->setPlainText(Label(Msg::Patient) + patient.cognome + QLatin1Char(' ') + patient.nome + kLineBreak
        + Label(Msg::Object) + PatientArchive::RecordKindText(radio.oggetto) + kLineBreak
        + Messages::Get(Msg::Date) + QStringLiteral(" : ") + date + kLineBreak + Label(Msg::Description) + radio.caption
        + kLineBreak + Label(Msg::AgeAtRecord) + Older::IniFile::FormatNumber(radio.eta) + QLatin1Char(' ')
        + Messages::Get(Msg::Years) + kLineBreak + Label(Msg::Folder) + radio.path + kLineBreak + Label(Msg::Conf)
        + kLineBreak + radio.note);
    m_tabs->setTabEnabled(2, true);
    FillListCasi();
    // Replaces the line CaseClicked wrote during the refill above, so that it ends with the
    // record.
    m_status->setText(patient.cognome + QLatin1Char(' ') + patient.nome + QStringLiteral("  \u00BB  ") + radio.oggetto
        + QLatin1Char(' ') + date + QLatin1Char(' ') + radio.caption);
    Button("cmdModel3DOpen")->setEnabled(radio.oggetto != QLatin1String("Radio"));
    // -1 stands for true and 0 for false. Only the kind "3DModel" counts: a "3DModel_STL" record
    // gives 0, though its models can still be opened with the button above.
    m_record.model3D.isModel3D = radio.oggetto == QLatin1String("3DModel") ? -1 : 0;
    // Needed again here: the hints set while the cases were listed above combined the new kind of
    // record with the isModel3D of the record before.
    ShowLabModelHints();
    FillModelList(0, radio.path);
}

// Shows the models found in the folder's model file. Without such a file the list stays empty, and
// a file that cannot be read is logged without a message to the user.
void MainWindow::FillModelList(int list, const QString& folder)
{
    QListWidget* names = m_modelLists[list];
    names->clear();
    const QString file = GeneralHelpers::FindModelFile(folder);
    if (file.isEmpty())
        return;
    Older::RunError error;
    if (!ProjectHelpers::ElencaModelli(file, *names, error))
        Zelk::Utils::Log("Byx: the models of %s cannot be listed: %s", qPrintable(file), qPrintable(error.description));
}

// Loads the clicked model into the viewer, from the record's folder for list 0 and the case's for
// list 1. The viewer is switched off first and on again only after a successful load, so a failure
// leaves no earlier model on show.
void MainWindow::Show_3D_model(int list)
{
    m_viewer->Disable();
    // Only a record of the laboratory model format has a model the viewer reads.
    if (m_record.model3D.isModel3D == 0)
        return;
    const QString file = GeneralHelpers::FindModelFile(list == 1 ? m_record.caso.path : m_record.radio.path);
    // The row is passed on as the model's index in the file, so the list must keep the order in
    // which ElencaModelli fills it.
    const int model = m_modelLists[list]->currentRow();
    if (file.isEmpty() || model < 0)
        return;
    int loaded = 0;
    // Both answers count: the call can succeed and still report through loaded that no model was
    // loaded.
    if (!m_viewer->Invoke(Plexa::kPlxLoadObject, {file.toStdWString(), model}, &loaded) || loaded == 0) {
        Zelk::Utils::Log("Byx: the viewer does not show model %d of %s", model, qPrintable(file));
        return;
    }
    m_viewer->Invoke(Plexa::kPlxEnable, {});
}

// Opens the record and changes to the cases tab. The case is clicked once more to bring its name
// back into the status line, which RecordClicked ends with the record.
void MainWindow::RecordDoubleClicked()
{
    RecordClicked();
    m_tabs->setCurrentIndex(2);
    if (m_cases->count() > 0)
        CaseClicked();
}

void MainWindow::FillListCasi()
{
    const int kept = m_cases->currentRow();
    // Everything is switched off first, because with no cases CaseClicked does not run and the
    // buttons would keep the state of the case shown before.
    for (int i = 0; i < 7; ++i)
        WorkflowButton(i)->setEnabled(false);
    Button("cmdEseguiOld")->setEnabled(false);
    Button("cmdProgettoOpenOld")->setEnabled(false);
    m_cases->clear();
    for (const CaseEntry& entry : PatientArchive::ListCases(m_record.radio.path)) {
        // "Brylan" has six letters: "Brylan0003" gives 3, from which CaseClicked builds the
        // section name again.
        const int number = entry.section.mid(6).toInt();
        const QString prefix = QLatin1Char('(') + Three(number) + QStringLiteral(") ");
        // Case 3 named "A" is shown as "(003) A"; when locked, the mark and a dash stand between
        // number and name.
        auto* item = new QListWidgetItem(entry.protetto == kLocked ? prefix + QStringLiteral(" ") + kLocked
                    + QStringLiteral(" - ") + entry.nome
                                                                   : prefix + entry.nome,
            m_cases);
        item->setData(Qt::UserRole, number);
    }
    Reselect(m_cases, kept);
    m_cases->setEnabled(m_cases->count() > 0);
    // Asked after the reselection, so it is true as soon as the list has a row.
    const bool selected = m_cases->currentItem() != nullptr;
    for (const char* name : {"cmdProgettoModifica", "cmdProgettoCancella", "cmdProgettoDuplica", "cmdProgettoBloccaSiNo"})
        Button(name)->setEnabled(selected);
}

// Makes the selected case the current one, reading its fields from the record's case list and its
// stage from the case folder. It relies on m_record.radio being the record the list was filled
// for.
void MainWindow::CaseClicked()
{
    QListWidgetItem* item = m_cases->currentItem();
    if (!item)
        return;
    m_viewer->Disable();
    auto& caso = m_record.caso;
    const auto& radio = m_record.radio;
    const auto& patient = m_record.paziente;
    caso.id = QStringLiteral("Brylan") + PatientArchive::DirectoryText(item->data(Qt::UserRole).toInt());
    const QString ini = PatientArchive::CaseList(radio.path);
    // Stands in for both dates of a case that has none of its own in the list.
    const QString recordDate = Older::DateText::ToText(radio.data);
    caso.caption = Older::IniFile::Read(ini, caso.id, QStringLiteral("Nome"));
    caso.dataInizio = Older::DateText::FromText(Older::IniFile::Read(ini, caso.id, QStringLiteral("Data"), recordDate), false);
    caso.dataUltimaModifica
        = Older::DateText::FromText(Older::IniFile::Read(ini, caso.id, QStringLiteral("Modificato"), recordDate), false);
    caso.path = PatientArchive::CaseFolder(radio.path, caso.id);
    // Kept in the window as well as in m_record, because ChangeLang chooses the text of the lock
    // button by it.
    m_protetto = Older::IniFile::Read(ini, caso.id, QStringLiteral("Protetto"));
    caso.protetto = m_protetto;
    m_status->setText(patient.cognome + QLatin1Char(' ') + patient.nome + QStringLiteral("  \u00BB  ") + radio.oggetto
        + QLatin1Char(' ') + Older::DateText::Shown(radio.data) + QLatin1Char(' ') + radio.caption
        + QStringLiteral("  \u00BB  ") + caso.caption);
    m_record.completatoAl = int16_t(ProjectFile::LoadCompletatoAl(caso.path));
    m_record.concluso = m_protetto == kLocked;
    Button("cmdProgettoBloccaSiNo")->setText(
        Messages::Get(m_record.concluso ? Msg::MakeProjectEditable : Msg::SetProjectCompleted));
    Button("cmdProgettoDuplica")->setEnabled(true);
    FillModelList(1, caso.path);
    // Comes last: the buttons depend on the stage and on the files in the case folder, both set
    // above.
    SetWorkflowButtons();
}

// Sets the workflow buttons for the current case. The steps follow the stage reached, while
// buttons 5 and 6 open files and depend on whether those exist.
void MainWindow::SetWorkflowButtons()
{
    const int step = m_record.completatoAl;
    for (int i = 0; i < WorkflowLauncher::kStepCount; ++i) {
        WorkflowButton(i)->setEnabled(WorkflowLauncher::StepEnabled(step, i));
        // Modes 0 and 1 are an archive with a viewer: no workflow.
        WorkflowButton(i)->setVisible(m_mode > 1);
    }
    // Tested at each selection, so a picture made by a step shows its effect once the case is
    // selected again.
    WorkflowButton(5)->setEnabled(QFileInfo::exists(Older::FileLookup::Path(m_record.caso.path, QStringLiteral("All.bmp"))));
    WorkflowButton(6)->setEnabled(!GeneralHelpers::FindModelFile(m_record.caso.path).isEmpty());
    // Stage -1 marks the cases that are handed to the old program; for other stages the button
    // stays off.
    Button("cmdEseguiOld")->setEnabled(step == -1);
    Button("cmdProgettoOpenOld")->setEnabled(true);
    ShowLabModelHints();
}

// Explains on the 3D arch button and the viewer why they do not work for a record such as
// "3DModel_STL". For a "Radio" or "3DModel" record, or before one is chosen, the hint is empty,
// which also removes an earlier one.
void MainWindow::ShowLabModelHints()
{
    // Modelled records without a laboratory-format model never reach the 3D arch nor show in the viewer.
    const bool otherModel = !m_record.radio.oggetto.isEmpty() && m_record.radio.oggetto != QLatin1String("Radio")
        && m_record.model3D.isModel3D == 0;
    const QString hint = otherModel ? Messages::Get(Msg::LabModelsOnly) : QString();
    WorkflowButton(4)->setToolTip(hint);
    m_viewer->setToolTip(hint);
}

// Indexes below kStepCount are steps the launcher opens; 5 stands for the picture and the last one
// for the model file.
void MainWindow::RunWorkflow(int index)
{
    if (index < WorkflowLauncher::kStepCount) {
        m_workflow->OpenStep(index);
        return;
    }
    // The picture or model with the desktop's program for it; a missing file or program is said.
    const QString file = index == 5 ? Older::FileLookup::Path(m_record.caso.path, QStringLiteral("All.bmp"))
                                    : GeneralHelpers::FindModelFile(m_record.caso.path);
    // When no model file is found, the usual name in the case folder is passed on, so that the
    // message has a file to speak of.
    OpenOnDesktop(file.isEmpty() ? QDir(m_record.caso.path).filePath(QStringLiteral("Model3D.VEXA")) : file);
}

// Keeps the folder for OpenOldProject and gives the launcher the same one, so both start from one
// place.
void MainWindow::SetProgramFolder(const QString& folder)
{
    m_programFolder = folder;
    m_workflow->SetProgramFolder(folder);
}

// Hands the current case to the old program. A failed start is returned to the guard as an error
// with the text from Start; an empty result tells it that the step succeeded.
void MainWindow::OpenOldProject()
{
    Older::ProcedureGuard guard(QStringLiteral("Form frmGP_Main.Sub.cmdEseguiOld_Click"));
    guard.Step([&]() -> Older::ProcedureGuard::StepResult {
        QString error;
        if (!OldProgramHandOver::Start(m_record, m_options.lingua, Older::SettingsFolder::Path(), m_programFolder, error))
            return Older::RunError{53, error, 0};
        return {};
    });
}

void MainWindow::OpenOldVersion()
{
    OldProjectsPicker picker(m_record.caso.path, this);
    // A negative number means that no old project was picked.
    const int number = picker.Display();
    if (number < 0)
        return;
    // The launcher takes the number as text padded to four digits: 12 becomes "0012". An old
    // version is opened at step 0, whatever stage the case has reached.
    m_workflow->OpenStep(0, QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')));
}

// Display(0) asks for a new patient. An id of 0 in return leaves the list as it is; otherwise the
// patient is looked up by id, since the sorting by name decides the row.
void MainWindow::AddPatient()
{
    PatientRecordWindow window(m_db, m_archive, this);
    const long id = window.Display(0);
    if (id != 0) {
        FillListPazienti(-1);
        RicercaPazientePerID(id);
    }
}

void MainWindow::ModifyPatient()
{
    QListWidgetItem* item = m_patients->currentItem();
    if (!item)
        return;
    PatientRecordWindow window(m_db, m_archive, this);
    const long id = window.Display(long(item->data(Qt::UserRole).toLongLong()));
    // Refilled even when nothing was changed. A new name can move the patient to another row, so
    // it is found again by id and not by the row kept.
    FillListPazienti(-1);
    RicercaPazientePerID(id);
}

// Asks whether to delete and, when the options hold a password, for that password too. Saying no
// ends quietly; a wrong password or a cancelled entry beeps. Both give false, and the callers then
// delete nothing.
bool MainWindow::ConfirmDeletion(const QString& title, const QString& question, const QString& name)
{
    if (!Zelk::Components::UserDialogs::Current().AskYesNo(this, title, question + QLatin1Char('\r') + name + QStringLiteral(" ?")))
        return false;
    if (!Options::PasswordIsSet(m_options))
        return true;
    // The password alone: nothing else of the case is touched by the check.
    QString typed;
    // The password is compared only after the entry was confirmed; a cancelled box skips the
    // comparison.
    if (Zelk::Components::UserDialogs::Current().AskText(this, title, Messages::Get(Msg::Password), typed)
        && Options::CheckPassword(m_options, typed))
        return true;
    QApplication::beep();
    return false;
}

void MainWindow::DeletePatient()
{
    QListWidgetItem* item = m_patients->currentItem();
    if (!item
        || !ConfirmDeletion(Messages::Get(Msg::PatientDelete), Messages::Get(Msg::ConfirmPatientDeleting), item->text()))
        return;
    const long id = long(item->data(Qt::UserRole).toLongLong());
    QSqlQuery query(m_db.Connection());
    query.prepare(QStringLiteral("SELECT Directory FROM Pazienti WHERE idPaziente = ?"));
    query.addBindValue(qlonglong(id));
    // The folder is read now because the row that names it is about to go. A failed query or a
    // missing row gives an empty name.
    const QString directory = query.exec() && query.next() ? query.value(0).toString() : QString();
    QString error;
    if (!m_archive.DeletePatient(m_db, id, directory, error))
        Zelk::Components::UserDialogs::Current().ShowCritical(this, Messages::Get(Msg::PatientDelete), error);
    // Also done after an error, so that the list shows what the database really holds.
    FillListPazienti(-1);
}

void MainWindow::AddRecord()
{
    RecordWindow window(m_record.paziente.path, m_record.paziente.nascita, this);
    // An empty id asks for a new record; ModifyRecord passes the current one instead. The list is
    // read again only when the window reports a change.
    if (window.Display(QString()))
        FillListModelli();
}

void MainWindow::ModifyRecord()
{
    RecordWindow window(m_record.paziente.path, m_record.paziente.nascita, this);
    if (window.Display(m_record.radio.id))
        FillListModelli();
}

void MainWindow::DeleteRecord()
{
    if (!m_records->currentItem()
        || !ConfirmDeletion(QString(), Messages::Get(Msg::ConfirmModelsDeleting), m_record.radio.caption))
        return;
    QString error;
    if (!PatientArchive::DeleteRecord(m_record.paziente.path, m_record.radio.id, error))
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), error);
    // Read again whether or not the deletion worked; if the last row went, the selection falls
    // back to the first.
    FillListModelli();
}

void MainWindow::OpenDigitalModels()
{
    // A "3DModel_STL" record has its model under a fixed file name, while for the other kinds the
    // folder is searched for a model file.
    const QString file = m_record.radio.oggetto == QLatin1String("3DModel_STL")
        ? Older::FileLookup::Path(m_record.radio.path, QStringLiteral("model3d.stl"))
        : GeneralHelpers::FindModelFile(m_record.radio.path);
    OpenOnDesktop(file.isEmpty() ? QDir(m_record.radio.path).filePath(QStringLiteral("Model3D.VEXA")) : file);
}

void MainWindow::OpenOnDesktop(const QString& file)
{
    QString error;
    if (!Older::DesktopOpen::File(file, error))
        Zelk::Components::UserDialogs::Current().ShowWarning(this, windowTitle(), error);
}

void MainWindow::AddCase()
{
    CaseRecordWindow window(m_record, this);
    // The empty id stands for a new case, which the window places by the patient and record
    // already in m_record.
    if (window.Display(QString()))
        FillListCasi();
}

void MainWindow::ModifyCase()
{
    CaseRecordWindow window(m_record, this);
    if (window.Display(m_record.caso.id))
        FillListCasi();
}

void MainWindow::DeleteCase()
{
    if (!m_cases->currentItem()
        || !ConfirmDeletion(Messages::Get(Msg::DeleteProject), Messages::Get(Msg::ConfirmProjectsDeleting), m_record.caso.caption))
        return;
    QString error;
    if (!PatientArchive::DeleteCase(m_record.radio.path, m_record.caso.id, error))
        Zelk::Components::UserDialogs::Current().ShowCritical(this, Messages::Get(Msg::DeleteProject), error);
    // Refilled after a failure too, so cases that are gone do not stay in the list.
    FillListCasi();
}

void MainWindow::DuplicateCase()
{
    if (!m_cases->currentItem())
        return;
    CaseEntry source;
    // The copy is described by the section and name of the current case; the other fields of the
    // entry keep their defaults.
    source.section = m_record.caso.id;
    source.nome = m_record.caso.caption;
    QString error;
    // An empty result means that no copy was made, and error then holds the reason.
    if (PatientArchive::DuplicateCase(m_record.radio.path, source, error).isEmpty())
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(), error);
    FillListCasi();
}

void MainWindow::ToggleLock()
{
    if (!m_cases->currentItem())
        return;
    // The lock dialog saves the stage chosen and writes the case's mark itself.
    ProjectPopUp::Instance().VerificaPassword(m_record, m_options);
    // The mark is part of the row's text, so the list is built again, which also reads the new
    // state into m_protetto.
    FillListCasi();
    CaseClicked();
}

// Applies the working mode from the settings file. Mode 0 hides the cases tab, mode 1 shows it
// without the buttons to add, change, copy or delete and without the workflow steps, and from 2 on
// they are all there. A missing entry counts as 2.
void MainWindow::InizializzaInterfaccia(const QString& iniPath)
{
    ChangeLang();
    m_workflow->SetIniPath(iniPath);
    // Kept in m_mode because SetWorkflowButtons sets the visibility of the steps again at each
    // case selected.
    m_mode = Options::LeadingNumber(Older::IniFile::Read(iniPath, QStringLiteral("Opzioni"),
        QStringLiteral("ModalitaFunzionamento"), QStringLiteral("2")));
    m_tabs->setTabVisible(2, m_mode > 0);
    for (const char* name : {"cmdProgettoNuovo", "cmdProgettoModifica", "cmdProgettoDuplica", "cmdProgettoCancella"})
        Button(name)->setVisible(m_mode > 1);
    for (int i = 0; i < WorkflowLauncher::kStepCount; ++i)
        WorkflowButton(i)->setVisible(m_mode > 1);
}

void MainWindow::SetInfoAggiornamenti(const QString& text, const QColor& colour)
{
    QLabel* label = InfoLabel("lbl_info_aggiornamenti");
    label->setText(text);
    // The label's own palette is copied, changed and set again, so its other colours stay as they
    // are.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Shows the components as up to date in green or as outdated in red. The text stays empty when
// nothing outdated is known but the check did not run; an outdated state is shown in both cases.
void MainWindow::ShowComponentState(bool updated, bool updatesChecked)
{
    QLabel* label = InfoLabel("lbl_info_check_components");
    // A check that could not run must not read as "up to date" under its own red line.
    label->setText(updated && !updatesChecked
            ? QString()
            : Messages::Get(updated ? Msg::ComponentsUpdated : Msg::ComponentsNotUpdated));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, updated ? QColor(0, 128, 0) : QColor(255, 0, 0));
    label->setPalette(palette);
}

// Shows the state of the main program and decides whether the label acts as a link. It does so
// only when the program is outdated and not from a package; eventFilter then opens the page stored
// here.
void MainWindow::ShowMainProgramState(bool updated, bool updatesChecked, const QString& downloadPage, bool fromPackage)
{
    m_mainProgramUpdated = updated;
    // A packaged copy's planning program comes from the package manager, never from a page.
    const bool packaged = fromPackage;
    // Emptied for a packaged copy, which is what keeps a press on the label from opening anything.
    m_downloadPage = packaged ? QString() : downloadPage;
    QLabel* label = InfoLabel("lbl_info_vexa_version");
    label->setText(updated && !updatesChecked ? QString()
            : updated                         ? Messages::Get(Msg::VexaplanUpdated)
            : packaged                        ? Messages::Get(Msg::VexaplanFromPackageManager)
                                              : Messages::Get(Msg::VexaplanNotUpdated));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, updated ? QColor(0, 128, 0) : QColor(255, 0, 0));
    label->setPalette(palette);
    QFont font = label->font();
    // Set both ways below, because an earlier call may have left the label underlined with a hand
    // cursor.
    const bool link = !updated && !packaged;
    font.setUnderline(link);
    label->setFont(font);
    label->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Qt keeps a filter object once per widget, so repeated calls do not make a press count twice.
    label->installEventFilter(this);
}

// A QLabel has no click signal, so presses on the version label are caught here. The press is
// consumed even when there is no page to open; other events go on to the base class.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == InfoLabel("lbl_info_vexa_version") && event->type() == QEvent::MouseButtonPress) {
        if (!m_mainProgramUpdated && !m_downloadPage.isEmpty())
            QDesktopServices::openUrl(QUrl(m_downloadPage));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Opens the patient given by four parts: surname, first name, birth date and sex, in this order. A
// patient not yet in the database is added first, with a folder. A list of another length is
// ignored without a message.
void MainWindow::Elabora_Parametri(const QStringList& parts)
{
    if (parts.size() != 4)
        return;
    Older::ProcedureGuard guard(QStringLiteral("Form frmGP_Main.Sub.Elabora_Parametri"));
    QDate birth;
    guard.Step([&]() -> Older::ProcedureGuard::StepResult {
        // Parsed inside the guarded step, so that a text that is no date is reported through the
        // guard as an error.
        birth = Older::DateText::FromText(parts[2], true);
        if (!birth.isValid())
            return Older::RunError{13, QStringLiteral("Type mismatch: %1 is no date").arg(parts[2]), 0};
        return {};
    });
    // An invalid date must not get further: it would turn into an empty text in the search and in
    // the new row.
    if (guard.IsStopped() || !birth.isValid())
        return;
    QSqlQuery query(m_db.Connection());
    // Surname, first name and birth date must all be equal; the sex is not compared. The date is
    // bound in ISO form, such as 2001-03-09, the same form the insert below writes.
    query.prepare(QStringLiteral("SELECT idPaziente FROM Pazienti WHERE Cognome = ? AND Nome = ? AND Nascita = ?"));
    query.addBindValue(parts[0]);
    query.addBindValue(parts[1]);
    query.addBindValue(birth.toString(Qt::ISODate));
    if (query.exec() && query.next()) {
        FillListPazienti(long(query.value(0).toLongLong()));
        return;
    }
    const QString directory = PatientArchive::DirectoryText(PatientRecordWindow::NewFolderNumber(m_db, m_archive));
    QString error;
    // The folder is made first, and if that fails the insert is not tried, so no row is written
    // for a folder that could not be created.
    if (!QDir().mkpath(m_archive.PatientFolder(directory))
        || !m_db.Execute(QStringLiteral("INSERT INTO Pazienti (Cognome, Nome, Nascita, Sesso, Directory) VALUES (?, ?, ?, ?, ?)"),
            {parts[0], parts[1], birth.toString(Qt::ISODate), parts[3], directory}, error)) {
        // error is still empty when the folder was what failed, since Execute did not run then;
        // that case gets its own message.
        Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(),
            error.isEmpty() ? Messages::Get(Msg::PatientFolderNotCreated).arg(m_archive.PatientFolder(directory)) : error);
        return;
    }
    // SQLite reports the last row inserted through the same connection, so no other insert may
    // come between the one above and this query.
    QSqlQuery id(m_db.Connection());
    if (id.exec(QStringLiteral("SELECT last_insert_rowid()")) && id.next())
        FillListPazienti(long(id.value(0).toLongLong()));
}

// Only the pointer to the store is kept, so the store must live as long as ImportExport can be
// run. With null, ImportExport goes on with a default server entry.
void MainWindow::SetSharing(const QString& iniPath, Zelk::ApplicationSettings::SecretStore* secrets)
{
    m_sharingIni = iniPath;
    m_secrets = secrets;
}

void MainWindow::ImportExport()
{
    const auto& open = m_record.paziente;
    SharedPatient patient { open.cognome, open.nome, open.sesso, open.nascita };
    // Without a chosen patient the id is not above 0, and the empty folder tells the transfer
    // window so.
    const QString folder = open.id > 0 ? open.path : QString();
    SharingServer server;
    if (m_secrets)
        server = SharingServer::FromSettings(m_sharingIni, *m_secrets);
    PatientTransferWindow window(m_archive, m_db, folder, patient, server, this);
    Zelk::Components::UserDialogs::Current().ExecDialog(&window);
    // An import may have added or changed patients, so the list is read again however the window
    // was closed.
    FillListPazienti(-1);
}

} // namespace Byx
