/*
 * Shows a study's records in four lists and runs the dialogs that add to them. A toolbar button or
 * a context menu entry triggers a shared action, whose slot opens an editor on a template, a blank
 * record or a stored one; an accepted result is pushed onto the study's vector and RecordAppended
 * refreshes the tab. Double-clicks open the stored record for viewing instead. SetStudy is the
 * common refresh path, and rows are matched to records by index alone, so the lists have to be
 * filled in the order of the study's vectors.
 */
#include "zelk/components/tabs/interview/InterviewTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/interview/DiagnosticWizard.h"
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"
#include "zelk/components/tabs/interview/DynamicInterviewWidget.h"
#include "zelk/components/tabs/interview/InterviewWizard.h"
#include "zelk/components/tabs/interview/TreatmentScheduleWizard.h"
#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace Zelk::Components {

using Settings = ApplicationSettings::ApplicationSettings;

namespace {

QString RowText(const std::wstring& name, const QDate& date)
{
    return QString::fromStdWString(name) + QStringLiteral(" : ") + date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The record of the list's current row, or null when the row is none or past the study's list (the
// list is only refilled on a refresh).
template <typename Record>
Record* CurrentRecord(QListWidget* list, std::vector<std::shared_ptr<Record>>& records)
{
    // currentRow is -1 when no row is current, which must be ruled out before the cast to an
    // unsigned type. With three rows shown and two records left, row 2 fails the size test and
    // gives null.
    const int row = list->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= records.size())
        return nullptr;
    // The pointer does not own the record; the study's shared_ptr does. It stays valid when a
    // later push_back moves the vector's storage, because only the shared_ptrs move.
    return records[static_cast<std::size_t>(row)].get();
}

QString InterviewDirectory() { return QString::fromStdWString(Settings::Instance().GetInterviewDirectory()); }

} // namespace

// Actions are made first because the bars take them from m_actions; the lists are connected at the
// end, once makeList has set their members.
InterviewTabWidget::InterviewTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, kTabType)
{
    setObjectName(QStringLiteral("Database"));
    setMinimumSize(150, 100);

    // Indexed by Command, so the rows must keep the order of that enum. A row left out would shift
    // the later commands onto the wrong text and slot, and the compiler would not object, since it
    // fills the missing tail with nulls.
    const struct {
        const char* text;
        const char* icon;
        void (InterviewTabWidget::*slot)();
    } specs[CommandCount] = {
        {QT_TR_NOOP("Create interview"), "toolbar/interview_add.png", &InterviewTabWidget::CreateInterviewActionTriggered},
        {QT_TR_NOOP("Edit interview"), "toolbar/interview_edit.png", &InterviewTabWidget::openInterviewToEdit},
        // Records are only ever appended; a taken interview stays.
        {QT_TR_NOOP("Delete interview"), "toolbar/interview_remove.png", nullptr},
        {QT_TR_NOOP("Doctor interview"), "toolbar/interview_add.png", &InterviewTabWidget::DoctorInterViewActionTrigered},
        {QT_TR_NOOP("Edit clinical study"), "toolbar/interview_edit.png", &InterviewTabWidget::openDoctorInterviewToEdit},
        {QT_TR_NOOP("Print clinical study"), nullptr, nullptr},
        {QT_TR_NOOP("Treatment schedule"), "toolbar/interview_add.png", &InterviewTabWidget::TreatmentScheduleActionTrigered},
        {QT_TR_NOOP("Edit treatment schedule"), "toolbar/interview_edit.png", &InterviewTabWidget::openTreatmentScheduleToEdit},
        {QT_TR_NOOP("Print treatment schedule"), nullptr, nullptr},
        {QT_TR_NOOP("Diagnostic"), "toolbar/interview_add.png", &InterviewTabWidget::DiagnosticActionTrigered},
        {QT_TR_NOOP("Edit diagnostic"), "toolbar/interview_edit.png", &InterviewTabWidget::openDiagnosticToEdit},
    };
    const Settings& settings = Settings::Instance();
    for (int i = 0; i < CommandCount; ++i) {
        m_actions[i] = new QAction(tr(specs[i].text), this);
        m_actions[i]->setObjectName(QLatin1String(specs[i].text));
        if (specs[i].icon)
            m_actions[i]->setIcon(CreateIconWithDisabledState(settings.GetLayoutResourcePath(QLatin1String(specs[i].icon))));
        if (specs[i].slot)
            connect(m_actions[i], &QAction::triggered, this, specs[i].slot);
    }
    // No print layout exists for these records.
    m_actions[PrintDoctorInterview]->setEnabled(false);
    m_actions[PrintTreatmentSchedule]->setEnabled(false);
    // Records are only ever appended, so the command stays off and says why.
    m_actions[DeleteInterview]->setEnabled(false);
    m_actions[DeleteInterview]->setToolTip(tr("A taken interview is kept with the study and cannot be deleted"));

    const int iconSize = settings.GetToolBarIconSize();
    const auto makeBar = [this, iconSize](std::initializer_list<Command> commands) {
        auto* bar = new QToolBar(this);
        bar->setIconSize(QSize(iconSize, iconSize));
        for (const Command command : commands)
            bar->addAction(m_actions[command]);
        return bar;
    };
    const auto makeList = [this](const QString& title, QVBoxLayout* layout, QListWidget*& list) {
        auto* box = new QGroupBox(title, this);
        auto* boxLayout = new QVBoxLayout(box);
        list = new QListWidget(box);
        // This policy makes the list emit customContextMenuRequested; with the default policy the
        // menu slots would not be reached.
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        boxLayout->addWidget(list);
        layout->addWidget(box);
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_interviewBar = makeBar({CreateInterview, EditInterview, DeleteInterview});
    layout->addWidget(m_interviewBar);
    m_templates = new QComboBox(this);
    m_templates->setEditable(false);
    layout->addWidget(m_templates);
    m_start = new QPushButton(tr("Start selected interview"), this);
    layout->addWidget(m_start);
    makeList(tr("Interviews"), layout, m_interviewList);
    m_doctorBar = makeBar({DoctorInterview});
    layout->addWidget(m_doctorBar);
    makeList(tr("Clinical study"), layout, m_doctorList);
    m_diagnosticBar = makeBar({Diagnostic});
    layout->addWidget(m_diagnosticBar);
    makeList(tr("Qualification"), layout, m_diagnosticList);
    m_scheduleBar = makeBar({TreatmentSchedule});
    layout->addWidget(m_scheduleBar);
    makeList(tr("Treatment schedules"), layout, m_scheduleList);
    // An empty filler with a large stretch takes the spare height, so the lists, which have none,
    // stay near their preferred size.
    layout->addWidget(new QWidget(this), 10000);

    connect(m_start, &QPushButton::clicked, this, &InterviewTabWidget::StartSelectedInterviewClickedSlot);
    connect(m_interviewList, &QListWidget::itemDoubleClicked, this, &InterviewTabWidget::DoneItemDoubleClicked);
    connect(m_doctorList, &QListWidget::itemDoubleClicked, this, &InterviewTabWidget::DoneDoctorItemDoubleClicked);
    connect(m_scheduleList, &QListWidget::itemDoubleClicked, this,
        &InterviewTabWidget::DoneTreatmentScheduleDoubleClicked);
    connect(m_diagnosticList, &QListWidget::itemDoubleClicked, this, &InterviewTabWidget::DoneDiagnosticDoubleClicked);
    connect(m_interviewList, &QWidget::customContextMenuRequested, this, &InterviewTabWidget::contextMenuRequestedSlot);
    connect(m_doctorList, &QWidget::customContextMenuRequested, this,
        &InterviewTabWidget::doctorContextMenuRequestedSlot);
    connect(m_scheduleList, &QWidget::customContextMenuRequested, this,
        &InterviewTabWidget::DoneTreatmentScheduleMenuRequestedSlot);
    connect(m_diagnosticList, &QWidget::customContextMenuRequested, this,
        &InterviewTabWidget::DoneDiagnosticMenuRequestedSlot);
}

InterviewTabWidget::~InterviewTabWidget() = default;

void InterviewTabWidget::visibilityChangedSlot(bool visible) { SetTabVisibleFlag(visible); }

QWidget* InterviewTabWidget::DialogParent() { return GetMainWindow() ? GetMainWindow() : this; }

// Also serves as the plain refresh: CreateInterviewActionTriggered and RecordAppended call it with
// the study already set. A null study empties the lists and switches the controls off, while the
// templates are still listed, as they come from a folder and not from the study.
void InterviewTabWidget::SetStudy(Studies::Study* study)
{
    // Has to come first, because FillLists asks GetStudy for the study rather than taking it as an
    // argument.
    TabVisibility::SetStudy(study);
    RefreshTemplates();
    const bool enabled = study != nullptr;
    for (QWidget* control : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_interviewList),
             static_cast<QWidget*>(m_doctorList), static_cast<QWidget*>(m_scheduleList),
             static_cast<QWidget*>(m_diagnosticList), static_cast<QWidget*>(m_doctorBar),
             static_cast<QWidget*>(m_diagnosticBar), static_cast<QWidget*>(m_scheduleBar)})
        control->setEnabled(enabled);
    // DeleteInterview is left out so that it keeps the disabled state set in the constructor. The
    // other edit actions are not switched either; their slots return when there is no study or no
    // current row.
    for (Command command : {CreateInterview, EditInterview})
        m_actions[command]->setEnabled(enabled);
    FillLists();
}

void InterviewTabWidget::RefreshTemplates()
{
    std::vector<std::wstring> files;
    Utils::FileUtils::GetFileList(files, InterviewDirectory().toStdWString(), L"*.xml", 1, false);
    // Rebuilt every time, keeping the chosen template while its file is there.
    const QString selected = m_templates->currentText();
    m_templates->clear();
    for (const std::wstring& file : files)
        m_templates->addItem(QString::fromStdWString(file));
    // findText gives -1 for a file that is gone. With a.xml, b.xml and c.xml listed and b.xml
    // chosen, index 1 is kept; once b.xml is deleted the box falls back to index 0, and with no
    // files at all to -1, no choice.
    const int kept = m_templates->findText(selected);
    m_templates->setCurrentIndex(kept >= 0 ? kept : (m_templates->count() > 0 ? 0 : -1));
}

// The lists are cleared before the study is tested, so closing a study leaves no rows of it
// behind. Refilling also drops the former current row.
void InterviewTabWidget::FillLists()
{
    for (QListWidget* list : {m_interviewList, m_doctorList, m_scheduleList, m_diagnosticList})
        list->clear();
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // Rows are added in vector order and without sorting; CurrentRecord relies on this to map row
    // i to record i.
    for (const auto& interview : study->GetInterviews())
        m_interviewList->addItem(RowText(interview->name,
            QDate(static_cast<int>(interview->year), static_cast<int>(interview->month), static_cast<int>(interview->day))));
    for (const auto& record : study->GetDoctorInterviews())
        m_doctorList->addItem(RowText(record->name, record->date));
    for (const auto& record : study->GetTreatmentSchedules())
        m_scheduleList->addItem(RowText(record->name, record->date));
    for (const auto& record : study->GetDiagnostics())
        m_diagnosticList->addItem(RowText(record->conclusion, record->date));
}

// Expects a study, since it runs right after a push onto one of the study's vectors. SetStudy
// comes last, so the lists are refilled with the new record in them.
void InterviewTabWidget::RecordAppended()
{
    Studies::Study* study = GetStudy();
    // Unsaved records would be lost on closing without this.
    study->Modified();
    study->ComponentsChanged();
    SetStudy(study);
}

// Makes a template rather than a record, so the study is neither appended to nor marked modified.
// The refresh afterwards lets a newly written file appear in the template box.
void InterviewTabWidget::CreateInterviewActionTriggered()
{
    InterviewWizard editor(tr("New interview"), this);
    editor.setModal(true);
    editor.ExecAndWrite(InterviewDirectory());
    SetStudy(GetStudy());
}

void InterviewTabWidget::StartSelectedInterviewClickedSlot()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // The dialog works on this local by pointer, so it has to be declared before the dialog and
    // outlive it. It is dropped at the end; only the version built by OK reaches the study.
    Interview::Interview taken;
    const QString path = QDir(InterviewDirectory()).filePath(m_templates->currentText());
    QString error;
    if (!taken.LoadInterview(path, &error)) {
        UserDialogs::Current().ShowCritical(this, tr("Interview"), error + QStringLiteral("\n") + path);
        return;
    }
    DynamicInterviewWidget player(&taken, DialogParent(), false);
    // An accepted dialog can still have no new version, as OK builds none for a filled interview,
    // so both tests are needed before the pointer is used.
    if (!UserDialogs::Current().ExecDialog(&player) || !player.GetNewVersion())
        return;
    // The dialog owns the new version and is destroyed on return, so the study gets a copy of its
    // own.
    study->GetInterviews().push_back(std::make_shared<Interview::Interview>(*player.GetNewVersion()));
    RecordAppended();
}

// Unlike the other three edit slots, this one gives the dialog the stored record itself, not a
// copy. Choosing an interview already superseded opens the dialog, but OK then yields no version
// and nothing is appended.
void InterviewTabWidget::openInterviewToEdit()
{
    Studies::Study* study = GetStudy();
    Interview::Interview* shown = study ? CurrentRecord(m_interviewList, study->GetInterviews()) : nullptr;
    if (!shown)
        return;
    DynamicInterviewWidget player(shown, DialogParent(), false);
    if (UserDialogs::Current().ExecDialog(&player) && player.GetNewVersion()) {
        study->GetInterviews().push_back(std::make_shared<Interview::Interview>(*player.GetNewVersion()));
        RecordAppended();
    }
}

void InterviewTabWidget::DoctorInterViewActionTrigered()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // The explicit empty unique_ptr selects the owning constructor. A bare nullptr would match the
    // raw-pointer one, which DoneDoctorItemDoubleClicked uses for viewing.
    DoctorInterviewWizard wizard(std::unique_ptr<Interview::DoctorInterviewData>(), DialogParent());
    if (!UserDialogs::Current().ExecDialog(&wizard))
        return;
    study->GetDoctorInterviews().push_back(std::make_shared<Interview::DoctorInterviewData>(*wizard.GetDoctorInterviewData()));
    RecordAppended();
}

void InterviewTabWidget::openDoctorInterviewToEdit()
{
    Studies::Study* study = GetStudy();
    Interview::DoctorInterviewData* stored = study ? CurrentRecord(m_doctorList, study->GetDoctorInterviews()) : nullptr;
    if (!stored)
        return;
    // The stored record is never changed: the revision is a further record.
    DoctorInterviewWizard wizard(std::make_unique<Interview::DoctorInterviewData>(*stored), DialogParent());
    if (!UserDialogs::Current().ExecDialog(&wizard))
        return;
    study->GetDoctorInterviews().push_back(std::make_shared<Interview::DoctorInterviewData>(*wizard.GetDoctorInterviewData()));
    RecordAppended();
}

void InterviewTabWidget::TreatmentScheduleActionTrigered()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    TreatmentScheduleWizard wizard(std::make_unique<Interview::TreatmentScheduleData>(), DialogParent());
    if (!UserDialogs::Current().ExecDialog(&wizard))
        return;
    study->GetTreatmentSchedules().push_back(
        std::make_shared<Interview::TreatmentScheduleData>(*wizard.GetTreatmentScheduleData()));
    RecordAppended();
}

void InterviewTabWidget::openTreatmentScheduleToEdit()
{
    Studies::Study* study = GetStudy();
    Interview::TreatmentScheduleData* stored =
        study ? CurrentRecord(m_scheduleList, study->GetTreatmentSchedules()) : nullptr;
    if (!stored)
        return;
    TreatmentScheduleWizard wizard(std::make_unique<Interview::TreatmentScheduleData>(*stored), DialogParent());
    if (!UserDialogs::Current().ExecDialog(&wizard))
        return;
    // The revision goes to the end of the vector, so it appears as the last row and not beside the
    // record it came from.
    study->GetTreatmentSchedules().push_back(
        std::make_shared<Interview::TreatmentScheduleData>(*wizard.GetTreatmentScheduleData()));
    RecordAppended();
}

void InterviewTabWidget::DiagnosticActionTrigered()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    DiagnosticWizard wizard(std::make_unique<Interview::DiagnosticData>(), DialogParent());
    if (!UserDialogs::Current().ExecDialog(&wizard))
        return;
    study->GetDiagnostics().push_back(std::make_shared<Interview::DiagnosticData>(*wizard.GetRecord()));
    RecordAppended();
}

// After one diagnosis is revised twice the list holds three rows: the first record and its two
// revisions. This command is on no toolbar; the list's context menu offers it.
void InterviewTabWidget::openDiagnosticToEdit()
{
    Studies::Study* study = GetStudy();
    Interview::DiagnosticData* stored = study ? CurrentRecord(m_diagnosticList, study->GetDiagnostics()) : nullptr;
    if (!stored)
        return;
    DiagnosticWizard wizard(std::make_unique<Interview::DiagnosticData>(*stored), DialogParent());
    if (!UserDialogs::Current().ExecDialog(&wizard))
        return;
    study->GetDiagnostics().push_back(std::make_shared<Interview::DiagnosticData>(*wizard.GetRecord()));
    RecordAppended();
}

// The views get the stored records themselves, read-only; their result is of no matter.
void InterviewTabWidget::DoneItemDoubleClicked(QListWidgetItem*)
{
    Studies::Study* study = GetStudy();
    if (Interview::Interview* record = study ? CurrentRecord(m_interviewList, study->GetInterviews()) : nullptr) {
        DynamicInterviewWidget view(record, DialogParent(), true);
        UserDialogs::Current().ExecDialog(&view);
    }
}

void InterviewTabWidget::DoneDoctorItemDoubleClicked(QListWidgetItem*)
{
    Studies::Study* study = GetStudy();
    if (auto* record = study ? CurrentRecord(m_doctorList, study->GetDoctorInterviews()) : nullptr) {
        // The raw pointer selects the viewing constructor, and the record still belongs to the
        // study. No RecordAppended follows, so this slot does not mark the study modified.
        DoctorInterviewWizard view(record, DialogParent());
        UserDialogs::Current().ExecDialog(&view);
    }
}

void InterviewTabWidget::DoneTreatmentScheduleDoubleClicked(QListWidgetItem*)
{
    Studies::Study* study = GetStudy();
    if (auto* record = study ? CurrentRecord(m_scheduleList, study->GetTreatmentSchedules()) : nullptr) {
        TreatmentScheduleWizard view(record, DialogParent());
        UserDialogs::Current().ExecDialog(&view);
    }
}

void InterviewTabWidget::DoneDiagnosticDoubleClicked(QListWidgetItem*)
{
    Studies::Study* study = GetStudy();
    if (auto* record = study ? CurrentRecord(m_diagnosticList, study->GetDiagnostics()) : nullptr) {
        DiagnosticWizard view(record, DialogParent());
        UserDialogs::Current().ExecDialog(&view);
    }
}

// Opens a menu for a click on a row; empty space gives none. The edit commands later act on the
// list's current row and not on pos.
void InterviewTabWidget::ShowMenu(QListWidget* list, const QPoint& pos, std::initializer_list<Command> entries)
{
    if (!list->itemAt(pos))
        return;
    QMenu menu(this);
    // The actions belong to the tab, so they outlive this local menu and carry the same enabled
    // state as on the toolbars.
    for (const Command command : entries)
        menu.addAction(m_actions[command]);
    // The position is in the viewport's coordinates, so it is mapped from the viewport and not
    // from the list's frame.
    menu.exec(list->viewport()->mapToGlobal(pos));
}

void InterviewTabWidget::contextMenuRequestedSlot(const QPoint& pos)
{
    ShowMenu(m_interviewList, pos, {EditInterview});
}

void InterviewTabWidget::doctorContextMenuRequestedSlot(const QPoint& pos)
{
    // The print entry appears greyed out, since the constructor disables that action.
    ShowMenu(m_doctorList, pos, {EditDoctorInterview, PrintDoctorInterview});
}

void InterviewTabWidget::DoneTreatmentScheduleMenuRequestedSlot(const QPoint& pos)
{
    ShowMenu(m_scheduleList, pos, {EditTreatmentSchedule, PrintTreatmentSchedule});
}

void InterviewTabWidget::DoneDiagnosticMenuRequestedSlot(const QPoint& pos)
{
    ShowMenu(m_diagnosticList, pos, {EditDiagnostic});
}

} // namespace Zelk::Components
