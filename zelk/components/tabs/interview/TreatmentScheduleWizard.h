#pragma once

#include "zelk/components/tabs/interview/WizardFrame.h"
#include "zelk/interview/TreatmentScheduleData.h"

#include <QDate>

#include <array>
#include <memory>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTextEdit;

namespace Zelk::Components {

class InterviewToothPicker;

// The treatment schedule's five topics in the wizard frame, with its three timed lists (devices,
// wires, additional treatments) and the two predefined wire sequences. Every change goes straight
// into the record. Editing, the wizard owns its record; viewing, the record stays the caller's.
class TreatmentScheduleWizard : public WizardFrame {
    Q_OBJECT
public:
    // Editing: the wizard's own record, a fresh one when data is null.
    TreatmentScheduleWizard(std::unique_ptr<Interview::TreatmentScheduleData> data, QWidget* parent);
    // Viewing the caller's record, which must outlive the wizard.
    TreatmentScheduleWizard(Interview::TreatmentScheduleData* data, QWidget* parent);
    ~TreatmentScheduleWizard() override;

    Interview::TreatmentScheduleData* GetTreatmentScheduleData() const { return m_data; }
    bool IsEditable() const { return m_data && !IsReadOnly(); }
    void UpdateItemsColor() override;
    // 0 the whole schedule, 1 to 5 the topics.
    QTreeWidgetItem* GetItem(int position) const { return m_items[static_cast<std::size_t>(position)]; }
    // The day the wire sequences start from; today when not set.
    void SetToday(const QDate& today) { m_today = today; }

    enum List { Devices, Wires, Treatments };
    struct ListEditor {
        QLineEdit* name = nullptr;
        QLineEdit* description = nullptr;
        QSpinBox* weeks = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* up = nullptr;
        QPushButton* down = nullptr;
        QPushButton* remove = nullptr;
    };
    // The controls of the shown page; null members for the topics it does not show.
    struct Controls {
        QTextEdit* mainProblem = nullptr;
        QButtonGroup* preTreatment = nullptr;
        QRadioButton* preTreatmentYes = nullptr;
        QRadioButton* preTreatmentNo = nullptr;
        QTextEdit* preTreatmentText = nullptr;
        InterviewToothPicker* preTreatmentChart = nullptr;
        QTextEdit* diagnosis = nullptr;
        QTextEdit* treatmentGoal = nullptr;
        QTextEdit* treatmentDescription = nullptr;
        std::vector<QRadioButton*> brackets;
        QTextEdit* bracketsText = nullptr;
        std::array<ListEditor, 3> lists {};
        QPushButton* crowdingLess4 = nullptr;
        QPushButton* crowdingMore4 = nullptr;
        QTextEdit* visitFrequency = nullptr;
        QTextEdit* treatmentRecommendations = nullptr;
        QTextEdit* retentionRecommendations = nullptr;
        QRadioButton* otherInfoYes = nullptr;
        QRadioButton* otherInfoNo = nullptr;
        QTextEdit* otherNotes = nullptr;
    };
    const Controls& GetShownControls() const { return m_controls; }
    int GetRememberedRow(List list) const { return m_remembered[list]; }

    // The durations in weeks of calendar steps of the given months from day: each step keeps the day
    // of month (cut back to a shorter month's last day), its weeks rounded to the nearest whole.
    static std::vector<int> GetSequenceWeeks(const QDate& day, const std::vector<int>& months);

protected:
    void StorePage(QTreeWidgetItem* item) override;
    QWidget* BuildPage(QTreeWidgetItem* item) override;

private:
    TreatmentScheduleWizard(Interview::TreatmentScheduleData* data,
        std::unique_ptr<Interview::TreatmentScheduleData> owned, QWidget* parent, bool readOnly);
    int PositionOf(QTreeWidgetItem* item) const;
    QWidget* CreateTopic(int topic);
    QWidget* CreateMainProblem();
    QWidget* CreatePreTreatment();
    QWidget* CreateDiagnosis();
    QWidget* CreateSchedule();
    QWidget* CreateOtherInfo();
    QWidget* CreateListEditor(List list, QWidget* parent);
    QTextEdit* CreateTextEdit(const std::wstring& text, QWidget* parent, void (TreatmentScheduleWizard::*store)());
    void StoreTopic(int topic);
    void StoreMainProblemPage();
    void StorePreTreatmentPage();
    void StoreDiagnosisPage();
    void StoreSchedulePage();
    void StoreOtherInfoPage();
    void ShowAnswerDetails();
    void PreTreatmentToothPicked(int tooth);

    std::vector<Interview::ScheduleItem>& Items(List list);
    bool ReadEntry(List list, Interview::ScheduleItem& entry);
    void AddEntry(List list);
    void SaveEntry(List list);
    void SelectEntry(List list, int row);
    void RemoveEntry(List list);
    void MoveEntry(List list, int step);
    void RebuildList(List list);
    void AddWireSequence(const std::vector<int>& months, const std::vector<const char*>& names);

    std::unique_ptr<Interview::TreatmentScheduleData> m_owned;
    Interview::TreatmentScheduleData* m_data;
    bool m_busy = false;
    std::array<int, 3> m_remembered {{-1, -1, -1}};
    QDate m_today;
    std::vector<QTreeWidgetItem*> m_items;
    Controls m_controls;
};

} // namespace Zelk::Components
