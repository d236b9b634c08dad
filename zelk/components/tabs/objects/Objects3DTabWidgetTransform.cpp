/*
 * Position, rotation, transparency and locks of the selected object or group are shown and changed
 * here. UpdateTransformControls copies the scene's state into the controls, and the value slots
 * carry user input the other way. Two flags break the loop between them: one silences the number
 * boxes and the other the slider while they are being filled. RunLockCommand sets or lifts the
 * movement and grouping locks by password.
 */
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/components/tabframe/UserAxes.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneLocks.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace Zelk::Components {

namespace {

// Shown on the slider while nothing is selected: the top of its range.
constexpr int kNoTransparency = 1000;

} // namespace

void Objects3DTabWidget::UpdateTransformControls()
{
    // Setting a box's value makes it emit its change signal, and MoveSelectedByBoxes would take
    // that for user input and move the object. The flag must stay set until the last box is
    // filled.
    m_updatingTransformControls = true;
    Math::Vector translation;
    Math::Vector rotation;
    bool movable = false;
    bool locked = false;
    int sliderValue = kNoTransparency;
    bool sliderEnabled = false;
    const bool lockActions = GetStudy() != nullptr;
    if (Geometry::Geometry* scene = Scene()) {
        locked = Geometry::LocksOf(*scene).IsObjectMovementLocked();
        Geometry::GeometryObject* object = SelectedObject();
        Geometry::GeometryGroup* group = SelectedGroup();
        // A hidden selection is treated as no selection: the boxes show zero and are disabled, and
        // the slider falls back to its top value.
        if (object && !object->IsVisible())
            object = nullptr;
        if (group && !group->IsVisible())
            group = nullptr;
        if (Geometry::DisplayOf(*scene).IsEditingAllowed()) {
            if (object) {
                // Works on a copy, so the object's own matrix is untouched. Multiplying by the
                // global matrix makes the boxes show the pose after the scene's common
                // transformation.
                Math::Matrix pose = object->GetMatrix();
                pose.Multiply(Geometry::ObjectSceneOf(scene)->GetGlobalMatrix());
                pose.GetEulerAngles(rotation);
                pose.GetTranslation(translation);
                movable = Geometry::ItemsOf(*scene).IsSelectedMoveableMovable();
            } else if (group) {
                // For a group one call fills both vectors and also tells whether the group can be
                // moved.
                movable = Geometry::ItemsOf(*scene).GetGroupCommonPoints(group, rotation, translation);
            }
        }
        // Transparency is read whether or not editing is allowed. Alpha times 100 gives the slider
        // position, so 0.5 becomes 50; the slot divides by 100 again.
        if (object)
            sliderValue = static_cast<int>(object->GetObjectParameters().color.a * 100.0f);
        else if (group)
            sliderValue = static_cast<int>(group->GetGroupParameters().color.a * 100.0f);
        // The note regions tool keeps the slider usable with nothing selected.
        sliderEnabled
            = Geometry::DisplayOf(*scene).IsToolOn(Geometry::SceneTool::NoteRegions) || object || group;
    }
    m_transparencySlider->setEnabled(sliderEnabled);
    // The transparency slot tests this flag and not the one for the boxes, so without it setValue
    // would write the alpha back to the object.
    m_updatingTransparency = true;
    m_transparencySlider->setValue(sliderValue);
    m_transparencySlider->update();
    m_updatingTransparency = false;
    m_objectMovementsLockAction->setEnabled(lockActions);
    m_objectGroupingLockAction->setEnabled(lockActions);

    // A movable selection is still closed to editing while the movement lock is in force.
    const bool open = movable && !locked;
    // The check box may be null, and the boxes and the reset button are then left alone.
    // MoveSelectedByBoxes makes the same test before it reads the boxes.
    if (m_usePivotPointCheckBox) {
        const bool increments = m_usePivotPointCheckBox->isChecked();
        const Math::Vector shownPosition = ToUserAxes(translation, UserAxesKind::Position);
        const Math::Vector shownRotation = ToUserAxes(rotation, UserAxesKind::Rotation);
        const float position[3] = { shownPosition.x, shownPosition.y, shownPosition.z };
        const float angles[3] = { shownRotation.x, shownRotation.y, shownRotation.z };
        for (int axis = 0; axis < 3; ++axis) {
            m_panning[axis]->setEnabled(open);
            m_rotation[axis]->setEnabled(open);
            // In increment mode a box holds a step to apply, not a place, so it starts from 0. A
            // shown position of 12.5 appears as 12.5 with the check box off and as 0 with it on.
            m_panning[axis]->SetValue(increments ? 0.0 : position[axis]);
            m_rotation[axis]->SetValue(increments ? 0.0 : angles[axis]);
        }
        m_usePivotPointCheckBox->setEnabled(open);
        m_resetTransformationButton->setEnabled(open);
    }
    m_updatingTransformControls = false;
}

// Reads six boxes on a change to one of them, so rotation and translation reach the scene
// together. FromUserAxes turns the values back from the axes in which UpdateTransformControls
// shows them.
void Objects3DTabWidget::MoveSelectedByBoxes()
{
    Geometry::Geometry* scene = Scene();
    if (m_updatingTransformControls || !scene || !m_usePivotPointCheckBox)
        return;
    const Math::Vector rotation = FromUserAxes(Math::Vector(static_cast<float>(m_rotation[0]->value()),
                                                   static_cast<float>(m_rotation[1]->value()),
                                                   static_cast<float>(m_rotation[2]->value())),
        UserAxesKind::Rotation);
    const Math::Vector translation = FromUserAxes(Math::Vector(static_cast<float>(m_panning[0]->value()),
                                                      static_cast<float>(m_panning[1]->value()),
                                                      static_cast<float>(m_panning[2]->value())),
        UserAxesKind::Position);
    // Rotation goes first and translation second. Both are points, so a swap would compile
    // unnoticed. The last argument says whether the numbers are increments or final values.
    Geometry::ItemsOf(*scene).TransformSelectedFromPanel(Math::Point(rotation.x, rotation.y, rotation.z),
        Math::Point(translation.x, translation.y, translation.z), m_usePivotPointCheckBox->isChecked());
}

void Objects3DTabWidget::TranslationValueChangedSlot(double) { MoveSelectedByBoxes(); }

void Objects3DTabWidget::RotationValueChangedSlot(double) { MoveSelectedByBoxes(); }

// Toggling the box changes what the numbers mean, so they are filled in again: zeros for
// increments, the current pose otherwise.
void Objects3DTabWidget::UsePivotPointTranslationStateChangedSlot(int) { UpdateTransformControls(); }

void Objects3DTabWidget::TransparencySliderValueChangedSlot(int value)
{
    if (m_updatingTransparency || !Scene())
        return;
    const float alpha = static_cast<float>(value) / 100.0f;
    // An object takes precedence over a group. If the object is hidden nothing changes, and the
    // group is not tried in its place.
    if (Geometry::GeometryObject* object = SelectedObject()) {
        if (object->IsVisible())
            object->ChangeTransparency(alpha);
    } else if (Geometry::GeometryGroup* group = SelectedGroup()) {
        if (group->IsVisible())
            group->ChangeTransparency(alpha);
    }
}

void Objects3DTabWidget::ResetTransformationsButtonTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    if (Geometry::GeometryObject* object = SelectedObject())
        Geometry::ItemsOf(*scene).ResetObjectTransformation(object);
    else if (Geometry::GeometryGroup* group = SelectedGroup())
        Geometry::ItemsOf(*scene).ResetGroupTransformation(group);
}

void Objects3DTabWidget::ObjectMovementsLockActionTriggered() { RunLockCommand(Lock::Movements); }

void Objects3DTabWidget::ObjectGroupingLockActionTriggered() { RunLockCommand(Lock::Grouping); }

// Works on either lock by its present state. Without a stored lock it asks for a new password; a
// stored lock that is not in force brings a message; one in force is lifted with its password. A
// cancelled dialog or the message returns before the study is notified.
void Objects3DTabWidget::RunLockCommand(Lock lock)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const bool movements = lock == Lock::Movements;
    // Having a lock and having it in force are separate questions, and the three branches below
    // depend on both answers.
    const bool has = movements ? Geometry::LocksOf(*scene).HasObjectMovementLock()
                               : Geometry::LocksOf(*scene).HasObjectGroupingLock();
    const bool inForce = movements ? Geometry::LocksOf(*scene).IsObjectMovementLocked()
                                   : Geometry::LocksOf(*scene).IsObjectGroupingLocked();
    if (!has) {
        PasswordDialog dialog(true, this);
        // The dialog accepts itself only for a password it takes.
        if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
            return;
        // The new lock is stored with this installation's identifier as its owner, next to the
        // password.
        const std::string owner = ApplicationSettings::GetInstallationIdentifier();
        if (movements)
            Geometry::LocksOf(*scene).SetObjectMovementLock(dialog.GetTextPassword(), owner);
        else
            Geometry::LocksOf(*scene).SetObjectGroupingLock(dialog.GetTextPassword(), owner);
    } else if (!inForce) {
        UserDialogs::Current().ShowInformation(this,
            movements ? tr("Object movements lock") : tr("Object grouping lock"),
            movements ? tr("Object movements are already locked!") : tr("Object grouping are already locked!"));
        return;
    } else {
        PasswordDialog dialog(false, this);
        // The lock digests come first in what the study keeps: implants, movements, grouping.
        dialog.Init(Geometry::LocksOf(*scene).GetStoredLockDigests()[movements ? 1 : 2]);
        if (!UserDialogs::Current().ExecDialog(&dialog) || dialog.result() != QDialog::Accepted)
            return;
        if (movements)
            Geometry::LocksOf(*scene).UnlockObjectMovement(dialog.GetTextPassword());
        else
            Geometry::LocksOf(*scene).UnlockObjectGrouping(dialog.GetTextPassword());
    }
    // Reached after a lock was set or an unlock was requested.
    NotifyStudy();
}

} // namespace Zelk::Components
