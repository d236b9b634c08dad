#pragma once

#include "programs/Byx/StepWindowFrame.h"

#include <QFont>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Byx {

struct OptionsRecord;
class DebugToolsWindow;
class FreeMeasurePanel;
class ToothWidthTableWindow;
class UcByx;

// The fourth step of a project: the two-dimensional arch diagram built on the aligned pictures in the
// arch-diagram control, one tool per sub-step, each enabled once the one before it has placed its
// points. The panel at the right keeps ten free measurements and the case's standard measurements.
// Two locks keep the lower arch and the bone bases where the alignment put them: moving either rules
// out the 3D arch, so Next (a 3D-model project's only) refuses while they are moved.
class ArchDiagramStepWindow : public StepWindowFrame {
    Q_OBJECT
public:
    enum Tool { ButtonUpperAlignment = 2, ButtonXRayAlignment = 3, ButtonLowerAlignment = 4, ButtonIncisors = 8,
        ButtonFinalArchUpper = 9, ButtonFinalArchLower = 10, ButtonToothTable = 12, ButtonMoveBones = 13,
        ButtonMoveIncisors = 14, ButtonMaxilla = 16, ButtonMandible = 18 };

    ArchDiagramStepWindow(ProjectRecord& record, OptionsRecord& options, const QString& iniPath,
        const QString& programFolder, QWidget* parent = nullptr);
    ~ArchDiagramStepWindow() override;

    // Fills the window from the project: the free measurements, the first tool, the reports.
    void LoadProject();
    void AbilitazioneDeiPulsanti();
    void Set_MisurazioneAttiva(int row);
    void ChangeLang();
    bool LeaveForward() override;

    UcByx* Diagram() const { return m_diagram; }
    QCheckBox* LowerArchLock() const { return m_lockLower; }
    QCheckBox* BoneBasesLock() const { return m_lockBones; }
    FreeMeasurePanel* Measures() const { return m_measures; }
    QTextEdit* StandardMeasures() const { return m_rtBox; }
    QPushButton* DebugToolsButton() const { return m_debugButton; }
    ToothWidthTableWindow* Table() const { return m_table.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void LayoutFrame() override;
    void WrapLockCaptions();

private:
    void Command(int index);
    void RefreshStandardMeasures();
    void ShowMeasureView(int row);
    void LowerLockClicked();
    void BonesLockClicked();
    void Message(const QString& text);

    OptionsRecord& m_options;
    UcByx* m_diagram = nullptr;
    QWidget* m_info = nullptr;
    FreeMeasurePanel* m_measures = nullptr;
    QLabel* m_titleStandard = nullptr;
    QFont m_titleFont; // the title's own size, before it is fitted
    QTextEdit* m_rtBox = nullptr;
    QCheckBox* m_lockLower = nullptr;
    QCheckBox* m_lockBones = nullptr;
    QPushButton* m_debugButton = nullptr;
    std::unique_ptr<ToothWidthTableWindow> m_table;
};

} // namespace Byx
