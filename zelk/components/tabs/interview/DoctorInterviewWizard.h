#pragma once

#include "zelk/components/tabs/interview/WizardFrame.h"
#include "zelk/interview/DoctorInterviewData.h"

#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTextEdit;

namespace Zelk::Components {

class InterviewToothPicker;

// The clinical study's fourteen topics, walked in the wizard frame: the overview page shows every
// topic, each topic item its own. Answers reach the record as they are given and every page is
// stored again when it is left. Editing, the wizard owns its record; viewing, the record stays the
// caller's and every control is locked.
class DoctorInterviewWizard : public WizardFrame {
    Q_OBJECT
public:
    // Editing: the wizard's own record, a fresh one when data is null.
    DoctorInterviewWizard(std::unique_ptr<Interview::DoctorInterviewData> data, QWidget* parent);
    // Viewing the caller's record, which must outlive the wizard.
    DoctorInterviewWizard(Interview::DoctorInterviewData* data, QWidget* parent);
    ~DoctorInterviewWizard() override;

    Interview::DoctorInterviewData* GetDoctorInterviewData() const { return m_data; }
    bool IsEditable() const { return m_data && !IsReadOnly(); }
    void UpdateItemsColor() override;
    // 0 the overview item, 1 to 14 the topics.
    QTreeWidgetItem* GetItem(int position) const { return m_items[static_cast<std::size_t>(position)]; }
    float GetChartScale() const { return m_chartScale; }

    // The controls of one answer of the shown page (a topic, or one of the two inflammations).
    struct Answer {
        int key = 0;
        QWidget* section = nullptr;
        QButtonGroup* group = nullptr;
        std::vector<QRadioButton*> buttons;
        QTextEdit* editor = nullptr;
        InterviewToothPicker* chart = nullptr;
    };
    struct RtgControls {
        QWidget* section = nullptr;
        std::vector<QCheckBox*> boxes;
        QLineEdit* other = nullptr;
        InterviewToothPicker* chart = nullptr;
    };
    // The answers of the shown page in topic order; the X-rays apart. Empty once the page is gone.
    const std::vector<Answer>& GetShownAnswers() const { return m_answers; }
    const RtgControls* GetShownRtg() const { return m_rtg.section ? &m_rtg : nullptr; }
    // The shown answer of key (a topic, or kGingivitis / kPeriodontitis); null when not shown.
    const Answer* FindShownAnswer(int key) const;
    static constexpr int kGingivitis = 101;
    static constexpr int kPeriodontitis = 102;

    // For tests: a hook run at every page build (it may throw).
    void SetPageBuildHook(std::function<void()> hook) { m_buildHook = std::move(hook); }

protected:
    void mouseMoveEvent(QMouseEvent*) override {}
    void enterEvent(QEvent*) override {}
    void StorePage(QTreeWidgetItem* item) override;
    QWidget* BuildPage(QTreeWidgetItem* item) override;

private:
    DoctorInterviewWizard(Interview::DoctorInterviewData* data, std::unique_ptr<Interview::DoctorInterviewData> owned,
        QWidget* parent, bool readOnly);
    int TopicOf(QTreeWidgetItem* item) const;
    QWidget* CreateSection(int topic);
    QWidget* CreateChoiceSection(int topic);
    QWidget* CreateInflammations();
    QWidget* CreateRtg();
    void CreateAnswerControls(int key, QWidget* group, QLayout* layout);
    void SaveTopic(int topic);
    void SaveAnswer(const Answer& answer);
    void SaveRtg();
    void AnswerClicked(int key);
    void DescriptionChanged(int key);
    void ToothPicked(int key, int tooth);
    void ShowDescription(const Answer& answer);

    std::unique_ptr<Interview::DoctorInterviewData> m_owned;
    Interview::DoctorInterviewData* m_data;
    float m_chartScale;
    std::vector<QTreeWidgetItem*> m_items;
    std::vector<Answer> m_answers;
    RtgControls m_rtg;
    std::function<void()> m_buildHook;
    InterviewToothPicker* m_pictureKeeper;
};

} // namespace Zelk::Components
