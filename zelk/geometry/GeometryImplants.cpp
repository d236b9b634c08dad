/*
 * Lets the user grab, move, rotate and mark the scene's implants. A handle drag starts with a hit
 * test that stores the implant's index in m_handle; the move and finish calls then work from that
 * index. An axis drag works on the selected implant instead: a start call picks an axis and opens
 * the undo step, continue calls go on only while an axis is selected, and a finish call closes it.
 * Marking, colour and name changes also apply to the selected implant.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/KeyboardState.h"

#include <memory>

namespace Zelk::Geometry {

namespace {

// The release handlers only close a drag that actually picked an axis.
bool FinishAxisDrag(Moveable* implant, void (Moveable::*finish)())
{
    // The return value says whether there was an implant to handle, not whether a drag was closed:
    // an implant with no axis picked still gives true.
    if (!implant)
        return false;
    if (implant->GetSelectedAxis() != 0)
        (implant->*finish)();
    return true;
}

// Sets the flag on the selected implant and clears it on the others, as one undo step;
// true when anything changed.
bool MarkSelectedImplant(
    const Geometry& geometry, int selected, void (SceneImplant::*mark)(const bool&, History::HistorySet*))
{
    // The setter runs on every SceneImplant with false for all but the selected one, so the flag
    // ends up on one implant at most. With selected at -1 it is cleared everywhere.
    auto set = std::make_unique<History::HistorySet>();
    for (std::size_t i = 0; i < geometry.GetImplants().size(); ++i)
        if (SceneImplant* implant = geometry.GetSceneImplant(static_cast<int>(i)))
            (implant->*mark)(static_cast<int>(i) == selected, set.get());
    // The setters record their changes in the set, so an empty set is read as no change and no
    // blank undo step is added.
    if (set->IsEmpty())
        return false;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    return true;
}

} // namespace

// Null has two meanings here: the index is out of range, such as -1 for no selection, or the item
// is a Moveable of another kind. Callers rely on this and pass the selected index unchecked.
SceneImplant* Geometry::GetSceneImplant(int index) const
{
    const auto& implants = m_implants.items;
    if (index < 0 || index >= static_cast<int>(implants.size()))
        return nullptr;
    return dynamic_cast<SceneImplant*>(implants[static_cast<std::size_t>(index)]);
}

// One depth variable runs through all the PickPoint calls, and the last implant reporting a hit
// decides the outcome. With implant 2 selected, hits on 0 and then 2 grab it, while hits on 2 and
// then 3 clear the handle again. When nothing is hit, m_handle stays as it was.
bool Geometry::CheckImplantHandle(float x, float y, const Math::Matrix& view, float& depth)
{
    // A locked study keeps its implants where they are.
    if (IsImplantsMovementLocked())
        return false;
    const auto filter = [this, &view](const Math::Point& ndc) { return PassesClipPlanes(ndc, view); };
    bool grabbed = false;
    for (std::size_t i = 0; i < m_implants.items.size(); ++i) {
        Moveable* item = m_implants.items[i];
        SceneImplant* implant = GetSceneImplant(static_cast<int>(i));
        if (!implant || !item->IsVisible() || item->IsMovementLocked())
            continue;
        Math::GeometryObjectPoint hit;
        if (!implant->PickPoint(x, y, depth, view, hit, filter))
            continue;
        // Only the selected implant is grabbed; another one in front of it hides it.
        if (static_cast<int>(i) == m_parameters.selectedImplant) {
            m_handle.kind = ImplantHandle;
            m_handle.index = static_cast<int>(i);
            grabbed = true;
        } else {
            m_handle.kind = NoHandle;
            grabbed = false;
        }
    }
    return grabbed;
}

void Geometry::MoveImplantHandle(
    const Math::Matrix& view, const Math::Point& from, const Math::Point& to, bool firstMove)
{
    const int index = m_handle.index;
    // The index was stored by an earlier call, so the range and the lock are tested again before
    // it is used.
    if (index < 0 || index >= static_cast<int>(m_implants.items.size()) || IsImplantsMovementLocked())
        return;
    Moveable* implant = m_implants.items[static_cast<std::size_t>(index)];
    // The inverse of view and global matrix together takes both pointer positions back into the
    // space the implants are placed in, so d is a shift in scene units and not in screen units.
    const Math::Matrix working = Product(view, m_parameters.globalMatrix);
    Math::Matrix inverse = working;
    inverse.Invert();
    const Math::Point a = from * inverse;
    const Math::Point b = to * inverse;
    const Math::Vector d(b.x - a.x, b.y - a.y, b.z - a.z);
    const Utils::KeyboardState& keys = Utils::KeyboardState::Instance();

    // The first move opens the drag's one undo step; the implant records itself into it.
    std::unique_ptr<History::HistorySet> set;
    if (firstMove) {
        implant->StoreDragStart();
        set = std::make_unique<History::HistorySet>();
    }
    // Control or mode 1 moves and is tested first, so Control wins over Shift and also over mode
    // 2. Rotation needs Shift or mode 2.
    if (keys.IsPressed(Qt::Key_Control) || m_handle.dragMode == 1) {
        implant->SetDragging(true);
        if (set) {
            implant->MoveInLocalSpace(d, set.get(), false);
        } else {
            // The drag's first move holds the place from before it.
            const History::GestureScope unrecorded(History::kUnrecorded);
            implant->MoveInLocalSpace(d, nullptr, false);
        }
    } else if (keys.IsPressed(Qt::Key_Shift) || m_handle.dragMode == 2) {
        implant->SetRotating(true);
        // The set is null after the first move, so later rotation steps have no set to record
        // into. Rotation gets the raw screen points, not the converted ones.
        implant->RotateInScreenPlane(working, from, to, firstMove, set.get());
    }
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
}

void Geometry::FinishImplantHandle()
{
    const int index = m_handle.index;
    // The stored index may no longer fit the list, in which case there are no marks to reset.
    if (index >= 0 && index < static_cast<int>(m_implants.items.size()))
        m_implants.items[static_cast<std::size_t>(index)]->ResetDragMarks();
}

// The common gate of the axis drags: null when the setting for moving implants in the 3D view is
// off, when implants are locked, when nothing is selected or when the selected implant is hidden.
// It is asked again on every step, so a drag stops as soon as one of these changes.
Moveable* Geometry::GetDraggableSelectedImplant() const
{
    if (!ApplicationSettings::ApplicationSettings::Instance().GetMoveAndRotateImplantsIn3DView()
        || IsImplantsMovementLocked())
        return nullptr;
    const int index = m_parameters.selectedImplant;
    if (index < 0 || index >= static_cast<int>(m_implants.items.size()))
        return nullptr;
    Moveable* implant = m_implants.items[static_cast<std::size_t>(index)];
    return implant->IsVisible() ? implant : nullptr;
}

bool Geometry::FinishSelectedImplantMovement()
{
    return FinishAxisDrag(GetDraggableSelectedImplant(), &Moveable::MovementFinished);
}

bool Geometry::FinishSelectedImplantPivotMovement()
{
    return FinishAxisDrag(GetDraggableSelectedImplant(), &Moveable::PivotMovementFinished);
}

bool Geometry::FinishSelectedImplantRotation()
{
    return FinishAxisDrag(GetDraggableSelectedImplant(), &Moveable::RotationFinished);
}

bool Geometry::StartSelectedImplantStep(
    const Math::Matrix& view, const Math::Point& screenPoint, int pickMode, const ImplantStep& step)
{
    Moveable* implant = GetDraggableSelectedImplant();
    if (!implant)
        return false;
    const Math::Matrix working = Product(view, m_parameters.globalMatrix);
    // Picking comes before the set is created, so a click that misses every axis leaves no undo
    // step. The axis found here is what the continue and finish calls later look up through
    // GetSelectedAxis.
    if (implant->PickAxis(working, screenPoint, pickMode) == 0)
        return false;
    auto set = std::make_unique<History::HistorySet>();
    // The step runs before this function returns, which is why the callers' lambdas may capture
    // their arguments by reference.
    step(*implant, working, set.get());
    AddParametersToHistory(set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyImplantStepped();
    return true;
}

bool Geometry::ContinueSelectedImplantStep(const Math::Matrix& view, const ImplantStep& step)
{
    Moveable* implant = GetDraggableSelectedImplant();
    if (!implant || implant->GetSelectedAxis() == 0)
        return false;
    // The null set keeps follow-up steps out of the history; the set added by the start call
    // stands for the whole drag.
    step(*implant, Product(view, m_parameters.globalMatrix), nullptr);
    NotifyImplantStepped();
    return true;
}

void Geometry::NotifyImplantStepped()
{
    NotifyComponentsChanged();
    NotifyRepaint();
    NotifyModified();
}

bool Geometry::StartSelectedImplantMovement(
    const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value)
{
    // Moving and pivoting pick with mode 0, rotation with mode 1. The true passed on marks the
    // first step of a drag, and the continuing call passes false with no set.
    return StartSelectedImplantStep(view, screenPoint, 0,
        [&](Moveable& implant, const Math::Matrix& working, History::HistorySet* set) {
            implant.MoveInLocalSpace(working, screenPoint, value, true, set, false);
        });
}

bool Geometry::MoveSelectedImplant(const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value)
{
    return ContinueSelectedImplantStep(view, [&](Moveable& implant, const Math::Matrix& working, History::HistorySet*) {
        implant.MoveInLocalSpace(working, screenPoint, value, false, nullptr, false);
    });
}

bool Geometry::StartSelectedImplantPivotMovement(
    const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& second)
{
    // The set parameter is left unnamed because MovePivot does not take one; the shared set then
    // holds just the scene parameters.
    return StartSelectedImplantStep(
        view, screenPoint, 0, [&](Moveable& implant, const Math::Matrix& working, History::HistorySet*) {
            // The pivot step keeps its own undo record.
            if (auto* own = dynamic_cast<SceneImplant*>(&implant))
                own->MovePivot(working, screenPoint, second, true);
        });
}

bool Geometry::MoveSelectedImplantPivot(
    const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& second)
{
    return ContinueSelectedImplantStep(view, [&](Moveable& implant, const Math::Matrix& working, History::HistorySet*) {
        // A Moveable that is not a SceneImplant has no pivot step: nothing moves, yet the call
        // still notifies and returns true.
        if (auto* own = dynamic_cast<SceneImplant*>(&implant))
            own->MovePivot(working, screenPoint, second, false);
    });
}

bool Geometry::StartSelectedImplantRotation(
    const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value, const Math::Vector& data)
{
    return StartSelectedImplantStep(view, screenPoint, 1,
        [&](Moveable& implant, const Math::Matrix& working, History::HistorySet* set) {
            implant.RotateInLocalSpace(working, screenPoint, value, data, true, set, false);
        });
}

bool Geometry::RotateSelectedImplant(
    const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value, const Math::Vector& data)
{
    return ContinueSelectedImplantStep(view, [&](Moveable& implant, const Math::Matrix& working, History::HistorySet*) {
        implant.RotateInLocalSpace(working, screenPoint, value, data, false, nullptr, false);
    });
}

void Geometry::SetSelectedImplantLeading()
{
    // Marking the implant that already leads changes nothing, so the listeners are not told and
    // the scene is not reported as modified.
    if (!MarkSelectedImplant(*this, m_parameters.selectedImplant, &SceneImplant::SetLeading))
        return;
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

void Geometry::SetSelectedImplantLeadingAbutment()
{
    // The leading abutment is a flag of its own, so it can sit on a different implant than the
    // leading one.
    if (!MarkSelectedImplant(*this, m_parameters.selectedImplant, &SceneImplant::SetLeadingAbutment))
        return;
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

void Geometry::SetSelectedImplantColor(const Color& colour)
{
    const int index = m_parameters.selectedImplant;
    if (index < 0 || index >= static_cast<int>(m_implants.items.size()))
        return;
    Moveable* implant = m_implants.items[static_cast<std::size_t>(index)];
    // Has to come before the assignment: recorded afterwards, the step would hold the new colour
    // and undo would have nothing to bring back.
    implant->AddToHistory(nullptr);
    implant->GetMoveableParameters().color = colour;
    NotifyRepaint();
    NotifyModified();
    NotifyComponentsChanged();
}

void Geometry::SetSelectedImplantName(const std::wstring& name)
{
    // The lookup gives null when nothing is selected, and the name is then dropped silently.
    if (SceneImplant* implant = GetSceneImplant(m_parameters.selectedImplant))
        implant->SetName(name, nullptr);
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

void Geometry::FinishSetupToothHandle()
{
    // For this handle, index holds an object type and not a list position as it does for implants,
    // so it is looked up by type, with one fixed type as the fallback.
    GeometryObject* object = GetGeometryObjectOfType(m_handle.index);
    if (!object)
        object = GetGeometryObjectOfType(0x10700);
    if (!object)
        return;
    // A grouped object is dragged through its outermost group, so the drag marks to reset are the
    // group's and not the object's.
    Moveable* item = object->IsInGroup() ? GetOutermostGroup(object) : object;
    if (item)
        item->ResetDragMarks();
}

} // namespace Zelk::Geometry
