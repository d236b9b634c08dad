// The segmentation tab's wizard: the steps forward and back, the mode dialog that starts it, and
// "Finish" with the set-up distances.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/SharedProgressDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/tabs/segmentation/SegmentationFailureMessage.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/PivotPointModes.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QMessageBox>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace Zelk::Components {

namespace Steps = Geometry::GeometrySegmentationSteps;
namespace Jobs = Geometry::GeometryJobLaunchers;

namespace {

constexpr int kFirstLowerTooth = 16;

// A jaw has contours when any of its teeth has an entry, whatever its number of points.
bool HasContours(const Geometry::Geometry& scene, int first, int last)
{
    for (int tooth = first; tooth < last; ++tooth)
        if (Geometry::SegmentationOf(scene).GetToothContourOfIndex(tooth))
            return true;
    return false;
}

// A contour is traced from this many points at least.
constexpr std::size_t kLeastPoints = 4;

// The teeth clicked round that give no contour, by the names the user reads: too few points, or
// (once traced) points the tracing made no contour of, each with why.
QStringList TeethWithoutContour(const Geometry::Geometry& scene, bool traced)
{
    QStringList names;
    for (int tooth = 0; tooth < ContourTabWidget::kTeeth; ++tooth) {
        const Contours::ToothContour* contour = Geometry::SegmentationOf(scene).GetToothContourOfIndex(tooth);
        if (!contour || contour->GetPoints().empty()
            || !(traced ? !contour->IsFinished() : contour->GetPoints().size() < kLeastPoints))
            continue;
        QString name = QString::fromStdWString(Contours::ToothContour::GetToothName(static_cast<unsigned>(tooth)));
        if (traced && contour->GetTraceFailure().Failed())
            name += QStringLiteral(" (") + SegmentationFailureMessage::GetTraceReason(contour->GetTraceFailure())
                + QLatin1Char(')');
        names << name;
    }
    return names;
}

// From the front, as the last step looks: from a picking or checking step's side the one jaw's base
// hides the other once both are shown.
void LookAtBothJaws(Geometry::Geometry& scene, History::HistorySet* set)
{
    Geometry::SceneSegmentation::ContourStepView last;
    if (Geometry::SceneSegmentation::GetContourStepViewOf(Geometry::SceneSegmentation::kBothJawsStep, last))
        Geometry::DisplayOf(scene).SetCameraXYZ(
            Math::Vector(0.0f, 0.0f, 0.0f), Math::Vector(last.rotation[0], last.rotation[1], last.rotation[2]), last.zoom, set);
}

// Undoes what a step that failed did, as one undo step that cannot be redone, and drops the set.
void TakeBack(std::unique_ptr<History::HistorySet>& set)
{
    if (set && !set->IsEmpty()) {
        History::HistoryManager::Instance().AddHistorySet(set.release());
        History::HistoryManager::Instance().UndoAndDiscard();
    }
    set.reset();
}

void ShowTeethWithoutContour(QWidget* parent, const QStringList& teeth)
{
    QMessageBox::critical(parent, ContourTabWidget::tr("Contour creation failed"),
        ContourTabWidget::tr("No contour could be traced from the points of: %1\nPick at least 4 points round the foot "
                             "of each of these teeth (the upper ones in the previous step), or remove its contour.")
            .arg(teeth.join(QStringLiteral(", "))));
}

} // namespace

void ContourTabWidget::NextStep()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Geometry::Geometry* scene = study->FindSetupGeometry();
    if (!scene) {
        study->ComponentsChanged();
        study->GeometryChanged();
        return;
    }
    auto set = std::make_unique<History::HistorySet>();
    const bool upperHasContours = HasContours(*scene, 0, kFirstLowerTooth);
    const bool lowerHasContours = HasContours(*scene, kFirstLowerTooth, kTeeth);
    switch (Geometry::SegmentationOf(*scene).GetContourStep()) {
    case 0:
        ResetSegmentationModeDialog();
        ShowSegmentationModeDialog(study, set.get());
        break;
    case 1:
        Geometry::SegmentationOf(*scene).SetContourStep(2, set.get());
        break;
    case 2:
        if (!upperHasContours && !lowerHasContours) {
            QMessageBox::critical(this, tr("No contours"), tr("Please define at least one contour"));
            set.reset();
        } else if (const QStringList few = TeethWithoutContour(*scene, false); !few.isEmpty()) {
            // Traced, so few points give a sliver that the cut leaves on the jaw without a word.
            set.reset();
            ShowTeethWithoutContour(this, few);
        } else if (!Steps::ContourAllTeeth(*scene, set.get())) {
            // The picked points stay as they are, for the user to correct.
            TakeBack(set);
            QMessageBox::critical(this, tr("Error"), tr("Contour creation failed"));
        } else if (const QStringList untraced = TeethWithoutContour(*scene, true); !untraced.isEmpty()) {
            // Going on would drop these teeth from the cut without a word; the run stays here with
            // every point as picked.
            TakeBack(set);
            ShowTeethWithoutContour(this, untraced);
        } else {
            Geometry::SegmentationOf(*scene).SetContourStep(upperHasContours ? 3 : 4, set.get());
        }
        break;
    case 3:
        if (lowerHasContours) {
            Geometry::SegmentationOf(*scene).SetContourStep(4, set.get());
            break;
        }
        Steps::AcceptToothContours(*scene, set.get());
        Steps::PrepareSegmentationTeethList(*scene);
        Geometry::SegmentationOf(*scene).SetContourStep(5, set.get());
        break;
    case 4:
        Steps::AcceptToothContours(*scene, set.get());
        Steps::PrepareSegmentationTeethList(*scene);
        Geometry::SegmentationOf(*scene).SetContourStep(upperHasContours ? 5 : 6, set.get());
        break;
    case 5:
        if (lowerHasContours) {
            Geometry::SegmentationOf(*scene).SetContourStep(6, set.get());
            break;
        }
        SegmentTeeth(*scene);
        return;
    case 6:
        SegmentTeeth(*scene);
        return;
    case 7:
        Finish(*scene, set.get());
        break;
    default:
        break;
    }
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
    study->ComponentsChanged();
    study->GeometryChanged();
}

void ContourTabWidget::Finish(Geometry::Geometry& scene, History::HistorySet* set)
{
    Geometry::SegmentationOf(scene).SetContourStep(8, set);
    Steps::BindSegmentMeasurementsToTeeth(scene, set);
    Geometry::SegmentationOf(scene).UpdateSavedVisibility();
    for (Geometry::Moveable* item : Geometry::ItemsOf(scene).GetObjects())
        if (auto* object = dynamic_cast<Geometry::GeometryObject*>(item))
            if (Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
                object->RebuildMesh();
    QProgressDialog* dialog = GetProgressDialog(this);
    dialog->setLabelText(tr("Calculating setup distances"));
    dialog->open();
    dialog->setRange(0, 100);
    auto* distances = new AlignersToothDistancesObject(&scene);
    connect(distances, &AlignersToothDistancesObject::setProgress, dialog, &QProgressDialog::setValue);
    connect(distances, &AlignersToothDistancesObject::setWindowTitle, dialog, &QProgressDialog::setLabelText);
    connect(distances, &AlignersToothDistancesObject::returnError, this, &ContourTabWidget::ThreadError);
    connect(distances, &AlignersToothDistancesObject::returnError, distances, &QObject::deleteLater);
    connect(distances, &AlignersToothDistancesObject::finished, this, &ContourTabWidget::ThreadFinished);
    connect(distances, &AlignersToothDistancesObject::finished, distances, &QObject::deleteLater);
    distances->calculateSetupDistances();
    distances->deleteLater();
    // Teeth now move about their second pivot point.
    Geometry::SetUseSecondPivotPoint(scene, false);
}

QProgressDialog* ContourTabWidget::GetProgressDialog(QWidget*)
{
    // The process has one such dialog, which the scene's own calculations share.
    return GetSharedProgressDialog();
}

void ContourTabWidget::ThreadError(QString error)
{
    GetProgressDialog(this)->reset();
    QMessageBox::critical(this, tr("Error"), error);
}

void ContourTabWidget::ThreadFinished()
{
    if (Studies::Study* study = GetStudy()) {
        study->ComponentsChanged();
        study->GeometryChanged();
    }
}

void ContourTabWidget::PreviousClickedSlot()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->FindSetupGeometry() : nullptr;
    if (!scene)
        return;
    auto set = std::make_unique<History::HistorySet>();
    const bool upperHasContours = HasContours(*scene, 0, kFirstLowerTooth);
    const bool lowerHasContours = HasContours(*scene, kFirstLowerTooth, kTeeth);
    switch (Geometry::SegmentationOf(*scene).GetContourStep()) {
    case 1:
        Geometry::SegmentationOf(*scene).SetContourStep(0, set.get());
        break;
    case 2:
        Geometry::SegmentationOf(*scene).SetContourStep(1, set.get());
        break;
    case 3:
        if (Geometry::SegmentationOf(*scene).IsManualSegmentation()) {
            Steps::RestoreContoursBeforeContouring(*scene, *set);
            Geometry::SegmentationOf(*scene).SetContourStep(lowerHasContours ? 2 : 1, set.get());
            Geometry::SegmentationOf(*scene).SetModelState(2, set.get());
        } else {
            Steps::ResetSegmentation(*scene, set.get());
            LookAtBothJaws(*scene, set.get());
            ResetSegmentationModeDialog();
            ShowSegmentationModeDialog(study, set.get());
        }
        break;
    case 4:
        if (!upperHasContours)
            Steps::RestoreContoursBeforeContouring(*scene, *set);
        Geometry::SegmentationOf(*scene).SetContourStep(upperHasContours ? 3 : 2, set.get());
        Geometry::SegmentationOf(*scene).SetModelState(2, set.get());
        break;
    case 5:
        Geometry::SegmentationOf(*scene).SetContourStep(lowerHasContours ? 4 : 3, set.get());
        Geometry::SegmentationOf(*scene).SetModelState(2, set.get());
        break;
    case 6:
        Steps::RestoreAcceptedContours(*scene, *set);
        Geometry::SegmentationOf(*scene).SetContourStep(upperHasContours ? 5 : 4, set.get());
        break;
    case 7:
        // The clipping kept the accepted contours aside; back in place, they tell the jaws apart.
        Steps::RestoreClippedState(*scene, *set);
        if (HasContours(*scene, kFirstLowerTooth, kTeeth)) {
            Geometry::SegmentationOf(*scene).SetContourStep(6, set.get());
        } else {
            Steps::RestoreAcceptedContours(*scene, *set);
            Geometry::SegmentationOf(*scene).SetContourStep(5, set.get());
        }
        Geometry::SegmentationOf(*scene).SetModelState(3, set.get());
        break;
    default:
        return;
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    UpdateSegmentationComponents(study);
    study->ComponentsChanged();
    study->GeometryChanged();
}

void ContourTabWidget::CancelClickedSlot()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->FindSetupGeometry() : nullptr;
    if (!scene || Geometry::SegmentationOf(*scene).GetContourStep() == 0)
        return;
    // Every contour and every tooth cut from them go at once; a slip of the mouse beside "Next"
    // must not cost them.
    if ((HasContours(*scene, 0, kTeeth) || Geometry::ObjectSceneOf(scene)->HasSeparateTeeth())
        && !UserDialogs::Current().AskYesNoDefaultNo(this, tr("Cancel segmentation"),
            tr("Cancel the segmentation? The contours of all teeth will be discarded.")))
        return;
    // The run ends here: the case goes back to how it was before it, with both jaws in sight, and
    // the mode choice comes back for a new run.
    auto set = std::make_unique<History::HistorySet>();
    Steps::ResetSegmentation(*scene, set.get());
    Geometry::SegmentationOf(*scene).SetModelState(std::max(m_modelStateBeforeRun, 0), set.get());
    Geometry::SegmentationOf(*scene).SetManualSegmentation(false, set.get());
    Geometry::ArchesOf(*scene).SetJawsVisibility(true, true, set.get());
    LookAtBothJaws(*scene, set.get());
    m_lastSegmentationStep = 0;
    ResetSegmentationModeDialog();
    // The diagram behind the mode choice shows what is left.
    UpdateSegmentationComponents(study);
    ShowSegmentationModeDialog(study, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    study->GeometryChanged();
    study->ComponentsChanged();
}

void ContourTabWidget::ShowSegmentationModeDialog(Studies::Study* study, History::HistorySet* set)
{
    if (m_modeDialogShown || !study)
        return;
    Geometry::Geometry* scene = study->GetSetupGeometry();
    if (!scene) {
        m_modeDialogShown = true;
        return;
    }
    if (Geometry::ObjectSceneOf(scene)->HasSeparateTeeth()
        || Geometry::SegmentationOf(*scene).GetContourStep() > 0)
        return;
    // The run works on the set-up copy, made just now for a case that had none (imported jaws): it
    // comes to the front, so that the views show the jaw a step asks for and clicks reach it.
    if (study->GetCurrentGeometry() != scene) {
        study->SelectFirstSetupGeometry();
        study->GeometryChanged();
    }
    m_modelStateBeforeRun = Geometry::SegmentationOf(*scene).GetModelState();
    Jobs::RunModelAnalysis(*scene);
    auto dialog = std::make_unique<AnalyseSemiProDialog>(
        Geometry::SegmentationOf(*scene).GetModelState(), m_ownerMainWindow);
    dialog->setWindowModality(Qt::ApplicationModal);
    UserDialogs::Current().ExecDialog(dialog.get());
    std::unique_ptr<History::HistorySet> own;
    if (!set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    // Each step turns the camera and shows its jaw in the active view; the other views of a
    // many-view layout would keep showing both jaws, so the run is worked in one view.
    if (dialog->GetSelectedMode() != 0 && m_ownerMainWindow)
        QMetaObject::invokeMethod(m_ownerMainWindow, "OneViewActionTriggered");
    switch (dialog->GetSelectedMode()) {
    case 1:
        Geometry::SegmentationOf(*scene).SetManualSegmentation(false, set);
        if (!Steps::CreateAllToothContours(*scene, set, true)) {
            QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Teeth segmentation failed!"), QMessageBox::Ok, this);
            box.exec();
        }
        break;
    case 2:
        Geometry::SegmentationOf(*scene).SetManualSegmentation(true, set);
        if (Geometry::SegmentationOf(*scene).GetModelState() == 1)
            Steps::SearchContours(*scene, set);
        Geometry::SegmentationOf(*scene).SetContourStep(1, set);
        study->ComponentsChanged();
        study->GeometryChanged();
        break;
    default:
        Geometry::SegmentationOf(*scene).SetContourStep(0, set);
        break;
    }
    dialog.reset();
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    m_modeDialogShown = true;
    // The refresh that follows sees no new arrival in step 0; Cancel from a later step is one.
    m_lastSegmentationStep = Geometry::SegmentationOf(*scene).GetContourStep();
}

void ContourTabWidget::SegmentTeeth(Geometry::Geometry& scene)
{
    // The run records its own undo steps and tells the scene's observers itself.
    std::wstring failedNames;
    std::wstring crownStepFailures;
    std::vector<Geometry::ToothCutFailure> cutFailures, crownDefects;
    Steps::CrownCounts counts;
    if (!Steps::SegmentTeethAndAddCones(scene, failedNames, nullptr, &crownStepFailures, &cutFailures, &crownDefects, &counts)) {
        if (!cutFailures.empty())
            SegmentationFailureMessage::ShowCutFailures(this, cutFailures, &counts);
        else
            SegmentationFailureMessage::Show(this, failedNames);
    }
    else if (!crownStepFailures.empty() || !crownDefects.empty())
        // The teeth are kept all the same, but they want a look before the set-up.
        SegmentationFailureMessage::CreateCrownStepWarning(this, crownStepFailures, crownDefects, &counts)->exec();
}

} // namespace Zelk::Components
