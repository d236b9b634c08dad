// The segmentation tab's contour editing inside the picking and checking steps, the cones, the
// cut-teeth window and the tooth position controls.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabframe/TipDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabframe/WindowPlacement.h"
#include "zelk/components/tabs/segmentation/CutTeethFloatingWindow.h"
#include "zelk/components/tabs/segmentation/SegmentationFailureMessage.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace Zelk::Components {

namespace Steps = Geometry::GeometrySegmentationSteps;

namespace {

// Drives the contour work of the tab: focusing a tooth box starts or selects that tooth's contour,
// and the button slots then trace, edit, remove or accept contours on the set-up geometry. The
// model state decides what is allowed; from kAcceptedState on, tracing and accepting are refused
// with a warning. The cut window and the tooth position controls take the study's current geometry
// instead of the one SetupScene finds.
constexpr int kAcceptedState = 3;

} // namespace

// Callers must test the result for null. A non-null result also proves that GetStudy() was
// non-null, which is why they go on to use the study without testing it again.
Geometry::Geometry* ContourTabWidget::SetupScene() const
{
    return GetStudy() ? GetStudy()->FindSetupGeometry() : nullptr;
}

// Makes the focused box's tooth the current contour tooth. The box's id is the tooth index.
// Starting the contour and changing the current tooth both get the same history set, so the two
// are recorded together.
void ContourTabWidget::EditFocusInSlot(MeasurementEdit* edit)
{
    if (!edit)
        return;
    m_tipsDialog->hide();
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    const int tooth = edit->GetId();
    auto set = std::make_unique<History::HistorySet>();
    Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Segmentation);
    const int state = Geometry::SegmentationOf(*scene).GetModelState();
    // States 0 and 2 prepare the teeth list and start a contour, 3 and 4 only prepare the list,
    // and another state, such as 1, goes straight on to selecting the tooth.
    if (state == 0 || state == 2) {
        Steps::PrepareSegmentationTeethList(*scene);
        Steps::StartToothContour(*scene, static_cast<unsigned>(tooth), set.get());
    } else if (state == 3 || state == 4) {
        Steps::PrepareSegmentationTeethList(*scene);
    }
    Geometry::SegmentationOf(*scene).SetCurrentContourTooth(static_cast<unsigned>(tooth), set.get());
    m_focusedToothIndex = tooth;
    // release() gives the set up to the history manager, so it must be complete by now and must
    // not be touched afterwards.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    UpdateComponents(GetStudy());
    GetStudy()->GeometryChanged();
}

void ContourTabWidget::CreateContourButtonClickedSlot()
{
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    if (Geometry::SegmentationOf(*scene).GetModelState() >= kAcceptedState) {
        dialogs.ShowWarning(this, tr("Warning"), tr("All contours are accepted!"));
        return;
    }
    Steps::ToothContourCheck check = Steps::ToothContourCheck::NoContour;
    // Two separate answers come back: check tells which precondition was not met, and the return
    // value tells whether a contour was traced.
    const bool traced = Steps::CreateToothContour(*scene, &check);
    if (check == Steps::ToothContourCheck::AlreadyCreated)
        dialogs.ShowWarning(nullptr, tr("Warning"), tr("Contour already created"));
    else if (check == Steps::ToothContourCheck::TooFewPoints)
        dialogs.ShowWarning(nullptr, tr("Warning"), tr("Pick at least 4 points"));
    if (!traced) {
        const int tooth = Geometry::ParametersOf(*scene).GetParameters().currentContourTooth;
        // The failure text needs the contour of the current tooth. If there is none, a
        // default-constructed failure is passed, so the text is built in either case.
        const Contours::ToothContour* contour = Geometry::SegmentationOf(*scene).GetToothContourOfIndex(tooth);
        dialogs.ShowCritical(this, tr("Error"),
            SegmentationFailureMessage::GetContourFailureText(static_cast<unsigned>(tooth),
                contour ? contour->GetTraceFailure() : Contours::ContourTraceFailure()));
    }
}

void ContourTabWidget::RemoveContourButtonClickedSlot()
{
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    Geometry::SegmentationOf(*scene).RemoveCurrentContour();
    m_toothChartPicture->show();
}

void ContourTabWidget::AddPointToContourButtonClickedSlot()
{
    if (Geometry::Geometry* scene = SetupScene())
        Geometry::PickingOf(*scene).StartAddContourPoint();
}

void ContourTabWidget::RemovePointFromContourClickedSlot()
{
    if (Geometry::Geometry* scene = SetupScene())
        Geometry::PickingOf(*scene).StartRemoveContourPoint();
}

void ContourTabWidget::CanceLastActionClickedSlot()
{
    if (Geometry::Geometry* scene = SetupScene())
        Steps::CancelLastContourAction(*scene);
}

// Acceptance takes a state below 3, at least one finished contour and a yes from the user. The
// tooth boxes are reset before the question is asked, so they stay reset after a no.
void ContourTabWidget::AcceptAllContoursButtonClickedSlot()
{
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    UserDialogs& dialogs = UserDialogs::Current();
    if (Geometry::SegmentationOf(*scene).GetModelState() >= kAcceptedState) {
        dialogs.ShowWarning(this, tr("Warning"), tr("All contours are ready!"));
        return;
    }
    bool finished = false;
    // Stops at the first finished contour: if tooth 2 has one, tooth 3 and those after it are not
    // looked at.
    for (int tooth = 0; tooth < kTeeth && !finished; ++tooth) {
        const Contours::ToothContour* contour
            = Geometry::SegmentationOf(*scene).GetToothContourOfIndex(tooth);
        finished = contour && contour->IsFinished();
    }
    if (!finished) {
        dialogs.ShowWarning(nullptr, tr("Warning"), tr("Create at least 1 contour"));
        return;
    }
    EnableToothEditsStyle();
    if (dialogs.AskYesNo(this, tr("Warning"),
            tr("Defining other contours will not be possible when you accept existing contours!")))
        Steps::PrepareSegmentationTeethList(*scene);
}

// An empty style sheet removes what was set on the box itself. Dropping the focus matters because
// gaining it is what calls EditFocusInSlot; a box that kept it could not gain it again.
void ContourTabWidget::EnableToothEditsStyle()
{
    m_toothChartMessage->clear();
    for (MeasurementEdit* edit : m_toothEdits) {
        edit->setStyleSheet(QString());
        edit->clearFocus();
    }
}

// Only reports on the model state and changes nothing. State 0, state 3 and those from 4 up have a
// text; otherwise it stays empty and no dialog opens.
void ContourTabWidget::FindContoursButtonClickedSlot()
{
    const Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    QString text;
    const int state = Geometry::SegmentationOf(*scene).GetModelState();
    if (state == 0)
        text = tr("Finding contours is not possible for this model.\nTry using the manual mode.\n");
    else if (state == 3)
        text = tr("Finding contours is ready!");
    else if (state >= 4)
        text = tr("Teeth segmentation is ready!");
    if (!text.isEmpty())
        UserDialogs::Current().ShowWarning(this, tr("Warning"), text);
}

void ContourTabWidget::valueChangedConeSpinBoxSlot(int n)
{
    // While m_filling is set, a change of the box's value is not passed on to the scene.
    if (m_filling)
        return;
    if (Geometry::Geometry* scene = SetupScene())
        Geometry::SegmentationOf(*scene).SetConeSize(n);
}

void ContourTabWidget::valueChangedConeRotationSlot(int n)
{
    Geometry::Geometry* scene = SetupScene();
    if (!scene)
        return;
    if (Contours::ToothContour* contour = Geometry::SegmentationOf(*scene).GetToothContourOfIndex(
            Geometry::ParametersOf(*scene).GetParameters().currentContourTooth))
        contour->SetConeRotation(n);
    // These calls run whether or not the current tooth has a contour.
    GetStudy()->Modified();
    GetStudy()->GeometryChanged();
    GetStudy()->ComponentsChanged();
}

void ContourTabWidget::CutTeethActionTriggered(bool state) { UpdateCutFloatingWindow(state); }

void ContourTabWidget::UpdateCutFloatingWindow(bool show)
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // The mode is switched before the window, so CutTeethSlot runs with the mode already on and
    // the window visible.
    Geometry::SegmentationOf(*scene).SetCutWindowMode(show);
    if (show) {
        WindowPlacement::OnFirstShow(m_cutTeethWindow, m_ownerMainWindow);
        m_cutTeethWindow->show();
        CutTeethSlot();
    } else {
        m_cutTeethWindow->hide();
    }
    GetStudy()->GeometryChanged();
    GetStudy()->ComponentsChanged();
}

void ContourTabWidget::ToothPositionFromClickedSlot()
{
    if (m_filling)
        return;
    // Both radio buttons call this slot. Reading one is enough, since the two exclude each other
    // within their group box.
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr)
        Geometry::ParametersOf(*scene).SetToothPositionFrom(m_toothPositionFromMeasurements->isChecked());
}

void ContourTabWidget::ResetToothPositionClicked()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // The selected object only supplies the type; the object that is reset is the one the scene
    // returns for that type.
    const Geometry::GeometryObject* selected = Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject();
    if (selected && Geometry::GeometryObjectTypes::IsToothType(selected->GetType()))
        if (Geometry::GeometryObject* tooth
            = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType()))
            tooth->ResetMatrix(nullptr);
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
    // This test does not depend on the one above. A selected group has its own matrix reset, and
    // the cast skips an item that is not a GeometryGroup.
    if (!parameters.selectionIsObject)
        if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(
                Geometry::ItemsOf(*scene).GetGeometryGroupByID(parameters.selectedGroupId)))
            group->ResetMatrix(nullptr);
    // Comes after the resets so that the soft tissue follows the matrices they leave behind.
    Geometry::UpdateSoftTissueMovementUnrecorded(*scene, true, true);
    GetStudy()->GeometryChanged();
}

} // namespace Zelk::Components
