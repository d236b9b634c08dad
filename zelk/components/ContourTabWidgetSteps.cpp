// The segmentation tab's wizard: the navigation buttons and the steps forward, up to the clipping
// of the teeth with their cones.
#include "zelk/components/ContourTabWidget.h"

#include "zelk/components/SegmentationFailureMessage.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace Steps = Geometry::GeometrySegmentationSteps;

namespace {

// Tooth indices 0 to 15 form the upper jaw and 16 to 31 the lower one, which is how NextStep
// splits its two HasContours calls.
constexpr int kFirstLowerTooth = 16;
constexpr int kTeeth = 32;
constexpr int kLastSegmentationStep = 7;

// The set-up model if there is one: the study's own look-up makes one, which a refresh must not.
bool HasContours(const Geometry::Geometry& scene, int first, int last)
{
    // The range excludes last, so kFirstLowerTooth can end the upper jaw and begin the lower one
    // without counting a tooth twice.
    for (int tooth = first; tooth < last; ++tooth)
        if (scene.GetToothContourOfIndex(tooth))
            return true;
    return false;
}

} // namespace

// Every button is wired to the same NextStep, which reads the step from the scene and not from the
// button clicked.
void ContourTabWidget::CreateStepNavigation(QVBoxLayout* layout)
{
    m_stepNavigation = new QWidget(this);
    m_stepNavigation->setObjectName(QStringLiteral("StepNavigationWidget"));
    auto* grid = new QGridLayout(m_stepNavigation);
    grid->setContentsMargins(5, 5, 5, 5);
    for (int i = 0; i < kNextButtons; ++i) {
        auto* button = new QPushButton(i + 1 == kNextButtons ? tr("Finish") : tr("Next"), m_stepNavigation);
        button->setObjectName(QStringLiteral("NextStepButton%1").arg(i + 1));
        // One cell for all: only the button of the present step shows.
        grid->addWidget(button, 0, 1);
        connect(button, &QPushButton::clicked, this, &ContourTabWidget::NextStep);
        m_nextButtons[i] = button;
    }
    layout->addWidget(m_stepNavigation, 0, Qt::AlignTop);
}

// A negative step hides the bar. Steps 0 and 1 both show the first button, and from there step n
// shows entry n - 1, so step 3 shows m_nextButtons[2]. A step above kNextButtons leaves the bar
// visible with no button in it.
void ContourTabWidget::ShowStepButtons(int step)
{
    m_stepNavigation->setVisible(step >= 0);
    m_stepNavigation->setEnabled(step >= 0);
    for (QPushButton* button : m_nextButtons) {
        button->hide();
        button->setEnabled(false);
    }
    if (step < 0 || step > kNextButtons)
        return;
    QPushButton* next = m_nextButtons[step == 0 ? 0 : step - 1];
    next->show();
    next->setEnabled(true);
}

void ContourTabWidget::UpdateStepButtons()
{
    Studies::Study* study = GetStudy();
    const Geometry::Geometry* current = study ? study->GetCurrentGeometry() : nullptr;
    // Separate teeth alone do not end the wizard: while the step is 1 to 7 the buttons stay.
    if (current && current->HasSeparateTeeth()
        && (current->GetContourStep() > kLastSegmentationStep || current->GetContourStep() <= 0)) {
        // The set-up page has no wizard.
        ShowStepButtons(-1);
        return;
    }
    const Geometry::Geometry* setup = study ? study->FindSetupGeometry() : nullptr;
    // No set-up model counts as step 0, so the first button is offered to start the wizard.
    ShowStepButtons(setup ? setup->GetContourStep() : 0);
}

// Advances by one step along the jaws that have contours. Upper jaw only: 2, 3, 5, then
// segmentation. Lower jaw only: 2, 4, 6, then segmentation. Both: 2, 3, 4, 5, 6, then
// segmentation.
void ContourTabWidget::NextStep()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Geometry::Geometry* scene = study->GetSetupGeometry();
    if (!scene) {
        study->ComponentsChanged();
        study->GeometryChanged();
        return;
    }
    // One set collects the contour work and the step change, so a single undo takes back both.
    auto set = std::make_unique<History::HistorySet>();
    // Read before ContourAllTeeth runs, so step 2 chooses its branch by the contours present when
    // the button was clicked.
    const bool upperHasContours = HasContours(*scene, 0, kFirstLowerTooth);
    const bool lowerHasContours = HasContours(*scene, kFirstLowerTooth, kTeeth);
    switch (scene->GetContourStep()) {
    case 1:
        scene->SetContourStep(2, set.get());
        break;
    case 2:
        if (upperHasContours || lowerHasContours) {
            Steps::ContourAllTeeth(*scene, set.get());
            scene->SetContourStep(upperHasContours ? 3 : 4, set.get());
        } else {
            QMessageBox::critical(this, tr("No contours"), tr("Please define at least one contour"));
            set.reset();
        }
        break;
    case 3:
        // With a lower jaw still to come, accepting the contours waits for step 4, which does it
        // for both jaws.
        if (lowerHasContours) {
            scene->SetContourStep(4, set.get());
            break;
        }
        Steps::AcceptToothContours(*scene, set.get());
        Steps::PrepareSegmentationTeethList(*scene);
        scene->SetContourStep(5, set.get());
        break;
    case 4:
        Steps::AcceptToothContours(*scene, set.get());
        Steps::PrepareSegmentationTeethList(*scene);
        scene->SetContourStep(upperHasContours ? 5 : 6, set.get());
        break;
    case 5:
        if (lowerHasContours) {
            scene->SetContourStep(6, set.get());
            break;
        }
        // Leaves without touching the history: the set is still empty here and is freed on return.
        SegmentTeeth(*scene);
        return;
    case 6:
        SegmentTeeth(*scene);
        return;
    default:
        break;
    }
    // The set is null after the "No contours" message, so a refused step records nothing.
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
    study->ComponentsChanged();
    study->GeometryChanged();
}

void ContourTabWidget::SegmentTeeth(Geometry::Geometry& scene)
{
    // The run records its own undo steps and tells the scene's observers itself.
    std::wstring failedNames;
    std::wstring crownStepFailures;
    // The two messages exclude each other: when the run fails only failedNames is shown, and crown
    // step failures are reported only after a run that succeeded.
    if (!Steps::SegmentTeethAndAddCones(scene, failedNames, nullptr, &crownStepFailures))
        SegmentationFailureMessage::Show(this, failedNames);
    else if (!crownStepFailures.empty())
        // The teeth are closed all the same, but their sides want a look before the set-up.
        SegmentationFailureMessage::Show(this, crownStepFailures);
}

} // namespace Zelk::Components
