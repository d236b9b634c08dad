#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QSize>

class QAction;
class QComboBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolBar;

namespace Zelk::Components {

// The study's records that are not geometry: interviews taken from templates, clinical studies,
// treatment schedules and diagnoses. The only opener of their editors. Records are only appended: a
// revision is a new record beside the old one, and every append marks the study modified.
class InterviewTabWidget : public TabVisibility {
    Q_OBJECT
public:
    static constexpr int kTabType = 21;

    InterviewTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~InterviewTabWidget() override;

    // Refreshes the template box, refills the four lists and enables the controls with a study.
    void SetStudy(Studies::Study* study) override;
    QSize sizeHint() const override { return QSize(150, 0); }

    enum Command {
        CreateInterview,
        EditInterview,
        DeleteInterview,
        DoctorInterview,
        EditDoctorInterview,
        PrintDoctorInterview,
        TreatmentSchedule,
        EditTreatmentSchedule,
        PrintTreatmentSchedule,
        Diagnostic,
        EditDiagnostic,
        CommandCount
    };
    QAction* GetAction(Command command) const { return m_actions[command]; }
    QComboBox* GetTemplateBox() const { return m_templates; }
    QPushButton* GetStartButton() const { return m_start; }
    QListWidget* GetInterviewList() const { return m_interviewList; }
    QListWidget* GetDoctorList() const { return m_doctorList; }
    QListWidget* GetDiagnosticList() const { return m_diagnosticList; }
    QListWidget* GetScheduleList() const { return m_scheduleList; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void CreateInterviewActionTriggered();
    void StartSelectedInterviewClickedSlot();
    void openInterviewToEdit();
    void DoctorInterViewActionTrigered();
    void openDoctorInterviewToEdit();
    void TreatmentScheduleActionTrigered();
    void openTreatmentScheduleToEdit();
    void DiagnosticActionTrigered();
    void openDiagnosticToEdit();
    void DoneItemDoubleClicked(QListWidgetItem* item);
    void DoneDoctorItemDoubleClicked(QListWidgetItem* item);
    void DoneTreatmentScheduleDoubleClicked(QListWidgetItem* item);
    void DoneDiagnosticDoubleClicked(QListWidgetItem* item);
    void contextMenuRequestedSlot(const QPoint& pos);
    void doctorContextMenuRequestedSlot(const QPoint& pos);
    void DoneTreatmentScheduleMenuRequestedSlot(const QPoint& pos);
    void DoneDiagnosticMenuRequestedSlot(const QPoint& pos);

private:
    void RefreshTemplates();
    void FillLists();
    void RecordAppended();
    QWidget* DialogParent();
    void ShowMenu(QListWidget* list, const QPoint& pos, std::initializer_list<Command> entries);

    QAction* m_actions[CommandCount] = {};
    QComboBox* m_templates;
    QPushButton* m_start;
    QListWidget* m_interviewList;
    QListWidget* m_doctorList;
    QListWidget* m_diagnosticList;
    QListWidget* m_scheduleList;
    QToolBar* m_interviewBar;
    QToolBar* m_doctorBar;
    QToolBar* m_diagnosticBar;
    QToolBar* m_scheduleBar;
};

} // namespace Zelk::Components
