// The set-up page's step sliders and the biomechanic display switches.
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/PivotPointModes.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

namespace Zelk::Components {

// Chooses the scene the same way as UpdateSetupComponents, the set-up model first and then the
// current one. The two must agree, or the sliders would edit a scene other than the one displayed.
// The result is null without a study, so callers have to test it.
Geometry::Geometry* ContourTabWidget::SetupPageScene() const
{
    Studies::Study* study = GetStudy();
    if (!study)
        return nullptr;
    Geometry::Geometry* scene = study->FindSetupGeometry();
    return scene ? scene : study->GetCurrentGeometry();
}

// Moves the whole set-up to a step while the slider changes. Changes made while the widget is
// being filled are ignored, since they come from the scene and not from the user.
void ContourTabWidget::SetupStepSliderValueChangedSlot(int value)
{
    Geometry::Geometry* scene = SetupPageScene();
    if (m_filling || !scene)
        return;
    Geometry::SetSetupStep(*scene, value);
    Geometry::SetSetupSliderValue(*scene, value);
    {
        // The tooth slider follows the step slider. Unblocked, its report would run
        // SetupToothSliderValueChangedSlot and set the tooth step a second time.
        const QSignalBlocker blocker(m_setupToothSlider);
        m_setupToothSlider->setValue(m_setupStepSlider->value());
    }
    GetStudy()->ComponentsChanged();
}

// Sets the tooth step alone; the step slider keeps its position.
void ContourTabWidget::SetupToothSliderValueChangedSlot(int value)
{
    Geometry::Geometry* scene = SetupPageScene();
    if (m_filling || !scene)
        return;
    Geometry::SetToothSetupStep(*scene, value);
}

// Does the work left out of the value slots, which run repeatedly during a drag. It serves both
// sliders: cut first, then detect collisions, then record the undo step and notify.
void ContourTabWidget::SetupStepSliderReleasedSlot()
{
    Geometry::Geometry* scene = SetupPageScene();
    if (!scene)
        return;
    // The teeth stand at their new step: cut them once, now the drag is over.
    auto set = std::make_unique<History::HistorySet>();
    Geometry::MeasuringOf(*scene).ReapplyCuttingPlanes(set.get());
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
    // Collisions are checked for the selection only: the selected object, else the selected group.
    // The selected object is const, so it is looked up again by type for the detection call. With
    // neither selected, no detection runs.
    if (const Geometry::GeometryObject* selected
        = Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject())
        Geometry::ItemsOf(*scene).DetectCollisionsOfObject(
            Geometry::ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType()));
    else if (!parameters.selectionIsObject && parameters.selectedGroupId != Geometry::GeometryParameters::kNoGroup)
        Geometry::ItemsOf(*scene).DetectCollisionsOfGroup(parameters.selectedGroupId);
    // Without cutting planes nothing was recorded: no empty undo step.
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    // Sent even when nothing was recorded, because the step itself has already changed the teeth.
    Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
}

void ContourTabWidget::ScrewMovementSlot(int /*state*/)
{
    if (m_filling)
        return;
    ApplicationSettings::ApplicationSettings::Instance().SetScrewMovement(m_screwMovementBox->isChecked());
}

// One check box drives two settings: the screw movement setting takes the same value as the plane,
// replacing what ScrewMovementSlot stored. The pivot actions are shown or hidden at once, by the
// rule that ShowSetupActionStates applies on a refresh.
void ContourTabWidget::BiomechnicPlaneSlot(int /*state*/)
{
    if (m_filling)
        return;
    const bool on = m_biomechanicPlaneBox->isChecked();
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    settings.SetScrewMovement(on);
    settings.SetBiomechanicsPlane(on);
    m_useSecondPivotPointAction->setVisible(on);
    m_moveAdditionalCORAction->setVisible(on);
    if (GetStudy())
        GetStudy()->GeometryChanged();
}

// The main window's slots are called by name, so this widget needs no knowledge of its class. The
// names are matched at run time: renaming a slot there still compiles, but the call then fails.
void ContourTabWidget::ChooseMouseMode(bool movePivot)
{
    if (m_ownerMainWindow)
        QMetaObject::invokeMethod(
            m_ownerMainWindow, movePivot ? "TranslatePivotActionTriggered" : "RotateObjectActionTriggered");
}

void ContourTabWidget::UseSecondPivotPointActionTriggered()
{
    Geometry::Geometry* scene = m_filling ? nullptr : ViewAidScene(true);
    if (!scene)
        return;
    // A checkable action changes its state before it emits triggered, so isChecked is already the
    // new state. Checked selects the mode that moves the pivot, unchecked goes back to rotating
    // the object.
    const bool on = m_useSecondPivotPointAction->isChecked();
    Geometry::SetUseSecondPivotPoint(*scene, !on);
    ChooseMouseMode(on);
}

void ContourTabWidget::MoveAdditionalCORActionTriggered()
{
    Geometry::Geometry* scene = m_filling ? nullptr : ViewAidScene(true);
    if (!scene)
        return;
    const bool on = m_moveAdditionalCORAction->isChecked();
    Geometry::SetUseAdditionalCenterOfRotation(*scene, !on);
    ChooseMouseMode(on);
}

void ContourTabWidget::SetMovementRestriction(bool /*state*/)
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetSetupGeometry() : nullptr;
    if (!scene)
        return;
    // The flag is set before the notifications, so a refresh they cause reads the new state back
    // through IsMovementRestricted.
    Geometry::ItemsOf(*scene).SetMovementRestriction(m_restrictMovementAction->isChecked());
    Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
    Geometry::NotificationsOf(*scene).NotifyRepaint();
}

// Turns the camera to face a plane through three points, taken from the selected object's ridge
// points or, without one, from the selected group. The pointer stays null if neither applies,
// including when the found group is not a GeometryGroup.
void ContourTabWidget::AlignViewToPlane()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    const std::vector<Math::Point>* points = nullptr;
    const Geometry::GeometryParameters& parameters = Geometry::ParametersOf(*scene).GetParameters();
    if (const Geometry::GeometryObject* selected
        = Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject())
        points = &Geometry::ItemsOf(*scene).GetGeometryObjectOfType(selected->GetType())->GetRidgePoints(2);
    else if (!parameters.selectionIsObject)
        if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(
                Geometry::ItemsOf(*scene).GetGeometryGroupByID(parameters.selectedGroupId)))
            points = &group->GetPointList(1);
    // Three points are needed to fix a plane; points after the third are ignored.
    if (!points || points->size() < 3)
        return;
    const Math::Point& p0 = (*points)[0];
    const Math::Point& p1 = (*points)[1];
    const Math::Point& p2 = (*points)[2];
    Math::Plane plane;
    plane.SetByPoints(p0, p1, p2);
    // The direction runs between two points of the plane, so it is at right angles to the normal
    // and the two can serve as axes of one rotation.
    Math::Vector u(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z);
    u.Normalize();
    const Math::Vector w = -plane.normal;
    // The view's eye looks along the plane's normal, its up axis along p2 -> p1.
    Math::Matrix rotation;
    rotation.SetAxes(w, u);
    Math::Vector angles;
    rotation.GetEulerAngles(angles);
    // The camera offset applies after the rotation, so p1 is rotated first and then negated; this
    // brings p1 to the origin of the view.
    const Math::Point s = p1 * rotation;
    Geometry::DisplayOf(*scene).SetCameraXYZ(Math::Vector(-s.x, -s.y, -s.z), angles, 1.0f, nullptr);
}

// Actions are connected through triggered, which setChecked does not emit, so a refresh cannot run
// their slots. The check boxes use stateChanged, which code can cause too; that is why their slots
// test m_filling.
void ContourTabWidget::ConnectSetupSteps()
{
    connect(m_useSecondPivotPointAction, &QAction::triggered, this,
        &ContourTabWidget::UseSecondPivotPointActionTriggered);
    connect(m_moveAdditionalCORAction, &QAction::triggered, this, &ContourTabWidget::MoveAdditionalCORActionTriggered);
    connect(m_restrictMovementAction, &QAction::triggered, this, &ContourTabWidget::SetMovementRestriction);
    if (auto* align = findChild<QPushButton*>(QStringLiteral("AlignViewToPlaneButton")))
        connect(align, &QPushButton::pressed, this, &ContourTabWidget::AlignViewToPlane);
    ConnectSetupChecks();
    connect(m_setupStepSlider, &Slider::valueReported, this, &ContourTabWidget::SetupStepSliderValueChangedSlot);
    connect(m_setupToothSlider, &Slider::valueReported, this, &ContourTabWidget::SetupToothSliderValueChangedSlot);
    // Both sliders share the release slot, as moving one tooth also calls for a new cut and
    // collision check.
    for (Slider* slider : { m_setupStepSlider, m_setupToothSlider })
        connect(slider, &QSlider::sliderReleased, this, &ContourTabWidget::SetupStepSliderReleasedSlot);
    connect(m_screwMovementBox, &QCheckBox::stateChanged, this, &ContourTabWidget::ScrewMovementSlot);
    connect(m_biomechanicPlaneBox, &QCheckBox::stateChanged, this, &ContourTabWidget::BiomechnicPlaneSlot);
}

} // namespace Zelk::Components
