#pragma once

#include "zelk/components/tabs/interview/WizardFrame.h"
#include "zelk/interview/DiagnosisTree.h"
#include "zelk/interview/DiagnosticData.h"

#include <array>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace Zelk::Components {

class RussianGroupBox;

// The diagnosis decision tree in the wizard frame: a topic tree on the left and, on the right, the
// chain of every question on the path the record's answers select, ending in the verdict. Each answer
// goes into the record at once and the chain is built anew. The page does not depend on the chosen
// topic. Editing, the wizard owns its record; viewing, the record stays the caller's.
class DiagnosticWizard : public WizardFrame {
    Q_OBJECT
public:
    // Editing: the wizard's own record, a fresh one when data is null.
    DiagnosticWizard(std::unique_ptr<Interview::DiagnosticData> data, QWidget* mainWindow);
    // Viewing the caller's record, which must outlive the wizard.
    DiagnosticWizard(Interview::DiagnosticData* data, QWidget* mainWindow);
    ~DiagnosticWizard() override;

    Interview::DiagnosticData* GetRecord() const { return m_data; }
    // Items 1 to 125 of the topic tree.
    QTreeWidgetItem* GetTopic(int number) const;
    void UpdateItemsColor() override { }

    // One section of the chain on screen, with the controls a user answers it with.
    struct Section {
        Interview::DiagnosisSectionId id = Interview::DiagnosisSectionId::End;
        QWidget* widget = nullptr;
        QGroupBox* box = nullptr;
        std::vector<QAbstractButton*> buttons; // radio buttons or check boxes, in their order
        QLabel* verdict = nullptr;
    };
    const std::vector<Section>& GetShownSections() const { return m_sections; }

    // The bite-problems section's controls.
    struct Problems {
        std::array<QRadioButton*, 4> frontBackClass {};
        QGroupBox* frontBackKindBox = nullptr;
        std::array<QRadioButton*, 2> frontBackKind {};
        // Crossbite, overhang, asymmetry, overbite, openbite.
        std::array<RussianGroupBox*, 5> boxes {};
        std::array<std::array<QRadioButton*, 2>, 5> kinds {};
    };
    const Problems& GetShownProblems() const { return m_problems; }

    // The growing child's defect types: eleven boxes in grid order, then the two checkable boxes with
    // their two appliance answers.
    struct DefectTypes {
        std::array<QCheckBox*, 11> types {};
        RussianGroupBox* lackOfTeeth = nullptr;
        std::array<QRadioButton*, 2> lackOfTeethDevice {};
        RussianGroupBox* crowding = nullptr;
        std::array<QRadioButton*, 2> crowdingDevice {};
    };
    const DefectTypes& GetShownDefectTypes() const { return m_defectTypes; }

protected:
    void StorePage(QTreeWidgetItem*) override { }
    QWidget* BuildPage(QTreeWidgetItem* item) override;

private:
    DiagnosticWizard(Interview::DiagnosticData* data, std::unique_ptr<Interview::DiagnosticData> owned,
        QWidget* mainWindow, bool readOnly);
    QWidget* BuildSection(Interview::DiagnosisSectionId id, QWidget* parent);
    void BuildChoice(Section& section, const Interview::DiagnosisSection& question);
    void BuildBoxes(Section& section, const Interview::DiagnosisSection& question);
    void BuildVerdict(Section& section, const Interview::DiagnosisSection& verdict);
    void BuildProblems(Section& section);
    void BuildDefectTypes(Section& section);
    const Section* FindShown(Interview::DiagnosisSectionId id) const;
    void ShowTopic(int number, bool shown);

    void AnswerChoice(Interview::DiagnosisSectionId id);
    void AnswerBoxes(Interview::DiagnosisSectionId id);
    void SaveProblems();
    void SaveDefectTypes();
    // Rebuilds the chain and scrolls to its end.
    void RefreshPage();

    std::unique_ptr<Interview::DiagnosticData> m_owned;
    Interview::DiagnosticData* m_data;
    std::vector<QTreeWidgetItem*> m_topics;
    std::vector<Section> m_sections;
    Problems m_problems;
    DefectTypes m_defectTypes;
};

} // namespace Zelk::Components
