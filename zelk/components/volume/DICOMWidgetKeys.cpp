// The slice view's keys and the manipulator handle of the selected object: the handle's place, and
// the arrow keys that move or turn the selected implant or object a step at a time. The active
// object tool draws the handle and takes the object's steps.
#include "zelk/components/volume/DICOMWidget.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/volume/imagetools/ObjectToolHandler.h"
#include "zelk/components/volume/imagetools/ObjectToolRegistry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/ValueForms.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace Zelk::Components {

namespace {

// Takes a copy because MirrorVector changes its argument in place. The section's axes and steps
// are volume directions, and mirroring makes them scene directions.
Math::Vector Mirrored(Math::Vector v)
{
    Utils::MirrorVector(v);
    return v;
}

// Turns by degrees about the axis along the normal of the plane spanned by u and v (scene
// directions), through the scene point c.
Math::Matrix TurnAboutViewNormal(const Math::Vector& u, const Math::Vector& v, const Math::Point& c, float degrees)
{
    // The calls read from last to first: c goes to the origin, the frame brings the view's normal
    // onto x, RotateX turns about it, and the inverse frame and the first translation lead back.
    // The point c itself therefore stays where it is.
    Math::Matrix frame;
    frame.SetAxes(u, v);
    Math::Matrix r;
    r.Translate(c.x, c.y, c.z);
    r.Multiply(Math::Inverse(frame));
    r.RotateX(degrees);
    r.Multiply(frame);
    r.Translate(-c.x, -c.y, -c.z);
    return r;
}

// The selected object, or the selected group while the selection names a group.
const Geometry::Moveable* GetSelectedItem(const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& selection = Geometry::ParametersOf(scene).GetParameters();
    // The cast gives both branches one pointer type. The callers test the result for null, which
    // is how an empty selection reaches them.
    return selection.selectionIsObject
        ? static_cast<const Geometry::Moveable*>(Geometry::ObjectSceneOf(&scene)->GetSelectedGeometryObject())
        : Geometry::ItemsOf(scene).GetGeometryGroupByID(selection.selectedGroupId);
}

} // namespace

bool DICOMWidget::GetHandlePosition(Math::Point& out) const
{
    const Geometry::Geometry* scene = GetScene();
    // On every refusal the function returns before out is written, so the caller may use the point
    // only after a true result.
    if (!scene || !m_ownerView || !m_handleAllowed)
        return false;
    const BaseViewWidget::ViewState& shown = m_ownerView->GetViewState();
    if (!shown.showOutline || !shown.show3DObjects || !Geometry::DisplayOf(*scene).IsEditingAllowed())
        return false;
    const Geometry::Moveable* item = GetSelectedItem(*scene);
    if (!item || !item->IsVisible() || item->IsMovementLocked())
        return false;
    // The cast yields null for a group, so this test holds back single nerves only and a selected
    // group passes.
    if (const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item); object && object->IsNerve())
        return false;
    // The pivot goes through the global matrix into the scene, from there into the volume, and
    // through the section mapping to a widget pixel.
    Math::Point pivot = item->GetMoveableParameters().GetPivot();
    pivot.Transform(Geometry::ObjectSceneOf(scene)->GetGlobalMatrix());
    out = GetSectionMapping().ToPixel(Layers::LayerContainer::SceneToVolume(pivot));
    return true;
}

void DICOMWidget::UpdateObjectToolFromModifiers(Qt::KeyboardModifiers modifiers)
{
    // Each call starts again from the chosen tool, so letting go of the key brings that tool back
    // without anything having been saved. Shift wins when both keys are held.
    m_activeObjectTool = m_state.objectTool;
    if (modifiers & Qt::ShiftModifier)
        m_activeObjectTool = RotateObject;
    else if (modifiers & Qt::ControlModifier)
        m_activeObjectTool = MoveObject;
}

void DICOMWidget::DrawObjectHandle(QPainter* painter)
{
    // Cleared first so that an early return leaves no handle behind. MoveWithArrowKey also reads
    // this flag: without a drawn handle the arrow keys leave the object alone.
    m_handleVisible = false;
    UpdateObjectToolFromModifiers(QApplication::keyboardModifiers());
    const ObjectToolHandler& tool = ObjectToolRegistry::Shared().Find(m_activeObjectTool);
    Math::Point p;
    if (!tool.HasHandle() || !GetHandlePosition(p))
        return;
    m_handlePosition = p;
    m_handleVisible = true;
    tool.Draw(*painter, p, m_handleDrag);
}

Math::Vector DICOMWidget::PixelStepToScene(float dx, float dy) const
{
    // Subtracting two points cancels the pan and the widget's centre and leaves only the step. At
    // a scale of 0.2 a step of one pixel is 0.2 mm on a flat section. Fractions of a pixel are cut
    // off by the conversion to int.
    const Math::Point origin = GetVolumePointAt(0, 0);
    const Math::Point moved = GetVolumePointAt(int(dx), int(dy));
    return Mirrored(Math::Vector(moved - origin));
}

bool DICOMWidget::ImplantMovedBy(
    const Implants::Implant& implant, const Math::Vector& sceneStep, Math::Matrix& placement)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene)
        return false;
    const Math::Matrix global = Geometry::ObjectSceneOf(scene)->GetGlobalMatrix();
    // The step is given in scene directions, but the implant's matrix lies beneath the global one.
    // Read from the right, the product places the implant, goes to the scene, steps there and
    // comes back. With an identity global matrix it is simply the step times the implant's matrix.
    placement = Math::Inverse(global);
    Math::Matrix step;
    step.Translate(sceneStep.x, sceneStep.y, sceneStep.z);
    placement.Multiply(step);
    placement.Multiply(global);
    placement.Multiply(implant.GetMatrix());
    return true;
}

void DICOMWidget::MoveImplantBy(Implants::Implant* implant, const Math::Vector& sceneStep)
{
    Math::Matrix m;
    if (ImplantMovedBy(*implant, sceneStep, m))
        implant->SetMatrix(m);
}

// Gives the same placement as MoveImplantBy but adds nothing to the history. It is meant for a
// change that an undo step already recorded covers.
void DICOMWidget::MoveImplantByUnrecorded(Implants::Implant* implant, const Math::Vector& sceneStep)
{
    Math::Matrix m;
    if (ImplantMovedBy(*implant, sceneStep, m))
        implant->SetMatrixUnrecorded(m);
}

bool DICOMWidget::ImplantTurnedBy(const ImplantHandle& outline, float degrees, Math::Matrix& placement)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene || !outline.implant)
        return false;
    // The same sandwich as in ImplantMovedBy, with a turn in the middle. The mapping's axes are
    // volume directions and are mirrored first, while the outline's centre is used as a scene
    // point.
    const SectionMapping mapping = GetSectionMapping();
    const Math::Matrix global = Geometry::ObjectSceneOf(scene)->GetGlobalMatrix();
    placement = Math::Inverse(global);
    placement.Multiply(TurnAboutViewNormal(Mirrored(mapping.axisU), Mirrored(mapping.axisV), outline.centre, degrees));
    placement.Multiply(global);
    placement.Multiply(outline.implant->GetMatrix());
    return true;
}

void DICOMWidget::RotateImplantBy(const ImplantHandle& outline, float degrees)
{
    Math::Matrix m;
    if (ImplantTurnedBy(outline, degrees, m))
        outline.implant->SetMatrix(m);
}

void DICOMWidget::RotateImplantByUnrecorded(const ImplantHandle& outline, float degrees)
{
    Math::Matrix m;
    if (ImplantTurnedBy(outline, degrees, m))
        outline.implant->SetMatrixUnrecorded(m);
}

bool DICOMWidget::SelectionTurnedBy(float degrees, Math::Matrix& turn)
{
    Geometry::Geometry* scene = GetScene();
    const Geometry::Moveable* item = scene ? GetSelectedItem(*scene) : nullptr;
    if (!item)
        return false;
    // Unlike ImplantTurnedBy, this returns the bare turn in the scene and not a finished
    // placement, because MoveSelectedByMatrix applies it to the selection itself. The pivot must
    // pass through the global matrix to serve as the turn's centre.
    Math::Point centre = item->GetMoveableParameters().GetPivot();
    centre.Transform(Geometry::ObjectSceneOf(scene)->GetGlobalMatrix());
    const SectionMapping mapping = GetSectionMapping();
    turn = TurnAboutViewNormal(Mirrored(mapping.axisU), Mirrored(mapping.axisV), centre, degrees);
    return true;
}

void DICOMWidget::RotateSelectedBy(float degrees)
{
    Math::Matrix turn;
    // A true result implies a scene, so GetScene is dereferenced without a further test.
    if (SelectionTurnedBy(degrees, turn))
        Geometry::ItemsOf(*GetScene()).MoveSelectedByMatrix(turn);
}

void DICOMWidget::RotateSelectedByUnrecorded(float degrees)
{
    Math::Matrix turn;
    if (SelectionTurnedBy(degrees, turn))
        Geometry::ItemsOf(*GetScene()).MoveSelectedByMatrixUnrecorded(turn);
}

void DICOMWidget::MoveWithArrowKey(int key, Qt::KeyboardModifiers modifiers)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    float dx = 0.0f, dy = 0.0f, degrees = 0.0f;
    // Each key sets both a step in pixels and an angle, and the active tool decides which one
    // counts. Widget y grows downwards, hence -1 for Up. Left and Right turn by 1 degree, Up and
    // Down by 5.
    switch (key) {
    case Qt::Key_Left: dx = -1.0f, degrees = -1.0f; break;
    case Qt::Key_Right: dx = 1.0f, degrees = 1.0f; break;
    case Qt::Key_Up: dy = -1.0f, degrees = -5.0f; break;
    case Qt::Key_Down: dy = 1.0f, degrees = 5.0f; break;
    default: return;
    }
    UpdateObjectToolFromModifiers(modifiers);
    const bool shift = modifiers & Qt::ShiftModifier;
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (Implants::Implant* implant = Geometry::DisplayOf(*scene).GetWorkMode() == Geometry::WorkMode::Implants
            ? Implants::GetSelectedImplant(*scene)
            : nullptr) {
        const auto found = std::find_if(m_implantOutlines.begin(), m_implantOutlines.end(),
            [implant](const ImplantHandle& outline) { return outline.implant == implant; });
        // An implant without an outline in this view is left alone. Returning here also keeps the
        // key from reaching the object code below.
        if (found == m_implantOutlines.end())
            return;
        // A copy is kept because UpdateImage empties m_implantOutlines and fills it anew.
        m_pickedImplantOutline = *found;
        // Key after key goes into one undo step until something else is recorded.
        const bool merge = history.LastUndoSetHasID(m_lastImplantKeyCommand);
        const bool turns = shift || ObjectToolRegistry::Shared().Find(m_activeObjectTool).TurnsImplants();
        // The first key records the old placement and the following ones change the matrix
        // silently. Five presses of Left are therefore undone together, back to the place before
        // the first.
        if (turns && merge)
            RotateImplantByUnrecorded(m_pickedImplantOutline, degrees);
        else if (turns)
            RotateImplantBy(m_pickedImplantOutline, degrees);
        else if (merge)
            MoveImplantByUnrecorded(implant, PixelStepToScene(dx, dy));
        else
            MoveImplantBy(implant, PixelStepToScene(dx, dy));
        // Read after the change, because the recorded change is what creates the undo step. A
        // merged key records nothing, so the stored ID still holds.
        if (!merge)
            m_lastImplantKeyCommand = history.GetLastUndoID();
        UpdateImage();
        return;
    }
    if (!m_handleVisible)
        return;
    // Objects have an ID of their own, so their keys are never taken as a continuation of an
    // implant's.
    const bool merge = history.LastUndoSetHasID(m_lastObjectKeyCommand);
    const ObjectToolHandler& tool = ObjectToolRegistry::Shared().Find(m_activeObjectTool);
    if (merge)
        tool.StepUnrecorded(*this, PixelStepToScene(dx, dy), degrees, modifiers);
    else
        tool.Step(*this, PixelStepToScene(dx, dy), degrees, modifiers);
    if (!merge)
        m_lastObjectKeyCommand = history.GetLastUndoID();
    UpdateImage();
}

void DICOMWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        // The texts, buttons and ruler are painted over the cached image, so a plain update is
        // enough and nothing is rendered again.
        m_showInfo = !m_showInfo;
        update();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveWithArrowKey(event->key(), event->modifiers());
        break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
        // The handle shows the manipulator the modifier selects.
        UpdateImage();
        break;
    default:
        break;
    }
    // The base class runs for handled keys too. QWidget ignores the event there, so the parent
    // widget also gets to see the arrow keys.
    QWidget::keyPressEvent(event);
}

void DICOMWidget::keyReleaseEvent(QKeyEvent* event)
{
    // The handle is part of the cached image, so it takes a rebuild to show the tool that applies
    // once the key is up.
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control)
        UpdateImage();
    QWidget::keyReleaseEvent(event);
}

} // namespace Zelk::Components
