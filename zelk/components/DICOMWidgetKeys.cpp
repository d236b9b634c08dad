// The slice view's keys and the manipulator handle of the selected object: the handle's place and
// drawing, and the arrow keys that move or turn the selected implant or object a step at a time.
#include "zelk/components/DICOMWidget.h"

#include "zelk/components/BaseViewWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAccess.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/SliceUtils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace Zelk::Components {

namespace {

// Takes a copy because MirrorVector changes its argument in place.
Math::Vector Mirrored(Math::Vector v)
{
    Utils::MirrorVector(v);
    return v;
}

// Turns by degrees about the axis along the normal of the plane spanned by u and v (scene
// directions), through the scene point c.
Math::Matrix TurnAboutViewNormal(const Math::Vector& u, const Math::Vector& v, const Math::Point& c, float degrees)
{
    // The rightmost factor acts first: c is moved to the origin, frame brings the view normal onto
    // the x axis, RotateX turns, and the inverses undo the first two. Point c therefore stays
    // where it is.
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
    // The result may be null, and callers must test it. The cast gives both branches the common
    // Moveable type.
    const Geometry::GeometryParameters& selection = Geometry::Scene::GetParameters(scene);
    return selection.selectionIsObject ? static_cast<const Geometry::Moveable*>(Geometry::Scene::ObjectSceneOf(&scene)->GetSelectedGeometryObject())
                                       : Geometry::Scene::GetGeometryGroupByID(scene, selection.selectedGroupId);
}

} // namespace

// Finds the pixel where the selected item's handle belongs. False means no handle may be shown or
// used, and out is then left as it was.
bool DICOMWidget::GetHandlePosition(Math::Point& out) const
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene || !m_ownerView || !m_handleAllowed)
        return false;
    const BaseViewWidget::ViewState& shown = m_ownerView->GetViewState();
    if (!shown.showOutline || !shown.show3DObjects || !Geometry::Scene::IsEditingAllowed(*scene))
        return false;
    const Geometry::Moveable* item = GetSelectedItem(*scene);
    if (!item || !item->IsVisible() || item->IsMovementLocked())
        return false;
    // The cast gives null for a group, so this test stops only a single nerve object.
    if (const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item); object && object->IsNerve())
        return false;
    Math::Point pivot = item->GetMoveableParameters().GetPivot();
    // The pivot goes from the item's space to the scene, then to the volume, then to pixels; each
    // conversion expects the result of the one before.
    pivot.Transform(Geometry::Scene::ObjectSceneOf(scene)->GetGlobalMatrix());
    out = GetSectionMapping().ToPixel(Layers::LayerContainer::SceneToVolume(pivot));
    return true;
}

// Starts from the chosen tool each time, so letting go of a modifier restores it. Shift wins when
// Ctrl is held as well.
void DICOMWidget::UpdateObjectToolFromModifiers(Qt::KeyboardModifiers modifiers)
{
    m_activeObjectTool = m_state.objectTool;
    if (modifiers & Qt::ShiftModifier)
        m_activeObjectTool = RotateObject;
    else if (modifiers & Qt::ControlModifier)
        m_activeObjectTool = MoveObject;
}

namespace {

// Degrees from the downward screen direction, counted through -x first, in [0, 360]; the turn
// drag's arc is drawn with the same 3.1415 as its angles.
float ArcAngle(const Math::Point& centre, const Math::Point& to)
{
    // Screen y grows downward. A point left of the centre gives about 90, above 180, right about
    // 270. Straight below gives 360 rather than 0, because x = 0 takes the second branch; a point
    // on the centre itself gives about 270.
    Math::Vector d(to.x - centre.x, to.y - centre.y, 0.0f);
    const float length = std::hypot(d.x, d.y);
    if (length > 0.0f)
        d = d * (1.0f / length);
    // Rounding can push the cosine just past 1, for which acos would return NaN.
    const float c = std::clamp(d.y, -1.0f, 1.0f);
    float degrees = std::acos(c) * 180.0f / Math::kPiTo4PlacesF;
    if (d.x >= 0.0f)
        degrees = 360.0f - degrees;
    return degrees;
}

} // namespace

// Lists the points of the arc from the grab point to the pointer, always in the direction of
// growing angles. From 350 to 10 the end becomes 370, giving points at 350, 355, 360, 365 and 370.
std::vector<QPointF> DICOMWidget::GetSweptArc(const Math::Point& centre, const Math::Point& start, const Math::Point& current)
{
    constexpr float kRadius = 100.0f;
    const float from = ArcAngle(centre, start);
    float to = ArcAngle(centre, current);
    if (to < from)
        to += 360.0f;
    std::vector<QPointF> arc;
    arc.reserve(std::size_t((to - from) / 5.0f) + 2);
    // The reverse of ArcAngle: 90 degrees lands 100 pixels left of the centre.
    const auto at = [&](float degrees) {
        const float r = degrees * Math::kPiTo4PlacesF / 180.0f;
        return QPointF(centre.x - kRadius * std::sin(r), centre.y + kRadius * std::cos(r));
    };
    for (float degrees = from; degrees < to; degrees += 5.0f)
        arc.push_back(at(degrees));
    // Added on its own so the arc ends exactly at the pointer when the sweep is no multiple of 5.
    // It also means the list is never empty.
    arc.push_back(at(to));
    return arc;
}

// Besides drawing, this sets m_handleVisible and m_handlePosition. MoveWithArrowKey moves objects
// only while the flag is set, so it is cleared first and stays false on the early return.
void DICOMWidget::DrawObjectHandle(QPainter* painter)
{
    m_handleVisible = false;
    UpdateObjectToolFromModifiers(QApplication::keyboardModifiers());
    Math::Point p;
    const int tool = m_activeObjectTool;
    // The range test relies on the drawable tools lying together, from RotateObject to
    // ScaleObject.
    if (tool < RotateObject || tool > ScaleObject || !GetHandlePosition(p))
        return;
    m_handlePosition = p;
    m_handleVisible = true;
    const int x = int(p.x), y = int(p.y);
    painter->save();
    painter->setPen(QColor(0, 255, 0));
    painter->setBrush(QColor(0, 255, 0));
    painter->drawRect(x - 2, y - 2, 5, 5);
    if (tool == RotateObject) {
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QPointF(p.x, p.y), 90.0, 90.0);
        if (m_ringGrabbed && m_dragMode == 18) {
            const std::vector<QPointF> arc = GetSweptArc(p, m_ringGrabPoint, m_rotationCurrentPoint);
            if (!arc.empty()) {
                painter->drawLine(QPointF(p.x, p.y), arc.front());
                painter->drawLine(QPointF(p.x, p.y), arc.back());
                painter->drawPolyline(arc.data(), int(arc.size()));
            }
        }
    } else {
        painter->drawLine(x - 20, y, x + 20, y);
        painter->drawLine(x, y - 20, x, y + 20);
        // Scaling uses the same cross as the other tools, with a short bar across each end.
        if (tool == ScaleObject) {
            painter->drawLine(x - 20, y + 5, x - 20, y - 5);
            painter->drawLine(x + 20, y + 5, x + 20, y - 5);
            painter->drawLine(x + 5, y - 20, x - 5, y - 20);
            painter->drawLine(x + 5, y + 20, x - 5, y + 20);
        }
    }
    painter->restore();
}

// Subtracting two volume points cancels the section's position and leaves a pure direction. Steps
// are cut to whole pixels, which suits the arrow keys' -1 and 1.
Math::Vector DICOMWidget::PixelStepToScene(float dx, float dy) const
{
    const Math::Point origin = GetVolumePointAt(0, 0);
    const Math::Point moved = GetVolumePointAt(int(dx), int(dy));
    return Mirrored(Math::Vector(moved - origin));
}

// The step is given in scene directions, but the implant's matrix lies beneath the global one. The
// new matrix is inverse(global) * step * global * old, so the implant shifts by exactly sceneStep
// once global is applied.
void DICOMWidget::MoveImplantBy(Implants::Implant* implant, const Math::Vector& sceneStep, bool newStep)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    const Math::Matrix global = Geometry::Scene::ObjectSceneOf(scene)->GetGlobalMatrix();
    Math::Matrix m = Math::Inverse(global);
    Math::Matrix step;
    step.Translate(sceneStep.x, sceneStep.y, sceneStep.z);
    m.Multiply(step);
    m.Multiply(global);
    m.Multiply(implant->GetMatrix());
    implant->SetMatrix(m, newStep);
}

// Wraps the turn in the global matrix as MoveImplantBy does with its step. The outline's centre is
// taken as a scene point.
void DICOMWidget::RotateImplantBy(const ImplantHandle& outline, float degrees, bool newStep)
{
    const Geometry::Geometry* scene = GetScene();
    if (!scene || !outline.implant)
        return;
    const SectionMapping mapping = GetSectionMapping();
    const Math::Matrix global = Geometry::Scene::ObjectSceneOf(scene)->GetGlobalMatrix();
    Math::Matrix m = Math::Inverse(global);
    m.Multiply(TurnAboutViewNormal(Mirrored(mapping.axisU), Mirrored(mapping.axisV), outline.centre, degrees));
    m.Multiply(global);
    m.Multiply(outline.implant->GetMatrix());
    outline.implant->SetMatrix(m, newStep);
}

// Hands the turn over in scene space, with no global matrix around it as for implants. The pivot
// must therefore be brought into the scene before it serves as the centre.
void DICOMWidget::RotateSelectedBy(float degrees, bool newStep)
{
    Geometry::Geometry* scene = GetScene();
    const Geometry::Moveable* item = scene ? GetSelectedItem(*scene) : nullptr;
    if (!item)
        return;
    Math::Point centre = item->GetMoveableParameters().GetPivot();
    centre.Transform(Geometry::Scene::ObjectSceneOf(scene)->GetGlobalMatrix());
    const SectionMapping mapping = GetSectionMapping();
    Geometry::Scene::MoveSelectedByMatrix(*scene, TurnAboutViewNormal(Mirrored(mapping.axisU), Mirrored(mapping.axisV), centre, degrees), newStep);
}

// One key press moves by a pixel or turns by an angle, depending on the tool: 1 degree for Left
// and Right, 5 degrees for Up and Down. A selected implant in implant mode is handled first;
// otherwise the selected object or group is moved.
void DICOMWidget::MoveWithArrowKey(int key, Qt::KeyboardModifiers modifiers)
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    float dx = 0.0f, dy = 0.0f, degrees = 0.0f;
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
    if (Implants::Implant* implant = Geometry::Scene::GetWorkMode(*scene) == Geometry::WorkMode::Implants
            ? Implants::GetSelectedImplant(*scene)
            : nullptr) {
        // An implant without an outline entry is left alone: the turn needs the centre stored
        // there.
        const auto found = std::find_if(m_implantOutlines.begin(), m_implantOutlines.end(),
            [implant](const ImplantHandle& outline) { return outline.implant == implant; });
        if (found == m_implantOutlines.end())
            return;
        m_pickedImplantOutline = *found;
        // Key after key goes into one undo step until something else is recorded.
        const bool merge = history.LastUndoSetHasID(m_lastImplantKeyCommand);
        // For implants every tool but RotateObject moves.
        if (shift || m_activeObjectTool == RotateObject)
            RotateImplantBy(m_pickedImplantOutline, degrees, !merge);
        else
            MoveImplantBy(implant, PixelStepToScene(dx, dy), !merge);
        // Read after the change, which is what creates the undo step. The first key finds no
        // matching ID, opens a step and stores its ID; the second finds it and joins that step.
        if (!merge)
            m_lastImplantKeyCommand = history.GetLastUndoID();
        UpdateImage();
        return;
    }
    if (!m_handleVisible)
        return;
    // Objects keep an ID apart from the implants', so keys for one never join the other's undo
    // step.
    const bool merge = history.LastUndoSetHasID(m_lastObjectKeyCommand);
    const bool ctrl = modifiers & Qt::ControlModifier, alt = modifiers & Qt::AltModifier;
    Math::Matrix step;
    const Math::Vector d = PixelStepToScene(dx, dy);
    step.Translate(d.x, d.y, d.z);
    switch (m_activeObjectTool) {
    case RotateObject: RotateSelectedBy(degrees, !merge); break;
    case MoveObject: Geometry::Scene::MoveSelectedByMatrix(*scene, step, !merge); break;
    case MovePivot: Geometry::Scene::MoveSelectedPivotByMatrix(*scene, step, !merge); break;
    default: {
        // Alt moves and turns with one key. The move opens the undo step if one is needed, and
        // clearing newStep lets the turn join it.
        bool newStep = !merge;
        if (ctrl || alt) {
            Geometry::Scene::MoveSelectedByMatrix(*scene, step, newStep);
            newStep = false;
        }
        if (shift || alt)
            RotateSelectedBy(degrees, newStep);
        break;
    }
    }
    if (!merge)
        m_lastObjectKeyCommand = history.GetLastUndoID();
    UpdateImage();
}

void DICOMWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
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
    // QWidget's handler ignores the key, so it still travels on to the parent widget, even when it
    // was used here.
    QWidget::keyPressEvent(event);
}

// Redraws once the modifier is up, so the handle goes back to the chosen tool.
void DICOMWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control)
        UpdateImage();
    QWidget::keyReleaseEvent(event);
}

} // namespace Zelk::Components
