/*
 * Turns mouse drags and wheel turns into moves, rotations, pivot shifts and scalings of the
 * selected object or group. A move or rotate drag runs as a start step, the transform and a
 * complete step. The call with `first` set opens a history set and later calls carry a null one,
 * so the whole drag is a single undo step. The finish methods end the transform and, when the
 * setup change is confirmed, bring tooth collisions up to date. All of them work on the selection
 * held in the scene parameters, so it has to stay the same from the first step to the finish.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

// The default of the bone-thickness setting: how far a restricted tooth's pivot may leave the
// restriction points of its jaw.
constexpr float kBoneThickness = 2.5f;

// The gum model counts as mandible here. The answer steers a drag three times: the start step
// records the object itself, the transform uses the mandible calls without collision detection,
// and the complete step clears the soft tissue data instead of updating it.
bool IsMandibleModel(int type)
{
    return GeometryObjectTypes::IsMandibleType(type) || GeometryObjectTypes::IsMandibleGingivaType(type);
}

float PointDistance(const Math::Point& a, const Math::Point& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Squares and sum are taken in double; only the result is narrowed to float.
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

} // namespace

bool Geometry::IsMouseEditingEnabled() const
{
    for (bool on : m_manipulatorSwitches)
        if (on)
            return true;
    return false;
}

bool Geometry::IsSelectedMoveableMovable() const
{
    const Moveable* item = GetSelectedMoveable();
    return item && !item->IsMovementLocked();
}

// The selection is either an object, looked up by type, or a group, looked up by id;
// `selectionIsObject` says which of the two fields counts. The result can be null, so callers test
// it.
const Moveable* Geometry::GetSelectedMoveable() const
{
    return m_parameters.selectionIsObject
        ? static_cast<const Moveable*>(GetGeometryObjectOfType(m_parameters.selectedObjectType))
        : GetGeometryGroupByID(m_parameters.selectedGroupId);
}

// A list of fewer than two points restricts nothing, see IsRestrictedMoveAllowed; passing an empty
// one therefore lifts the limit for that jaw.
void Geometry::SetRestrictionPoints(bool lower, std::vector<Math::Point> points)
{
    (lower ? m_lowerRestrictionPoints : m_upperRestrictionPoints) = std::move(points);
}

void Geometry::DropOcclusionDisplay(History::HistorySet*)
{
    if (!m_parameters.occlusionShown)
        return;
    // RecordOcclusionDisplay records what undo shows again; the operation refreshes.
    ParameterChange stored(*this, nullptr, kStoreOnly);
    // Both setters have to run while `stored` is alive. It must stay a named local, since a
    // temporary would end before the first call.
    SetOcclusionShown(false);
    SetOcclusionDisplayKind(0);
}

void Geometry::RecordOcclusionDisplay(History::HistorySet* set)
{
    if (!set || !m_parameters.occlusionShown)
        return;
    // Display kind 1 is recorded as Occlusion and any other kind, such as 2, as Marker. This has
    // to run before DropOcclusionDisplay, which sets the kind to 0 and the shown flag to false;
    // afterwards the test above would return without recording.
    const int kind = m_parameters.occlusionDisplayKind == 1 ? HistoryCommandGeometry::Occlusion
                                                            : HistoryCommandGeometry::Marker;
    set->AddCommand(new HistoryCommandGeometry(set, kind, this));
}

// Builds the matrix a drag is measured in by multiplying the view first, then the item's indirect
// matrix, then the global matrix. The order matters because matrix products do not commute.
// Objects take the full indirect matrix and other items the articulator one; a null item leaves
// just view and global matrix.
Math::Matrix Geometry::GetDragMatrix(const Math::Matrix& view, Moveable* item) const
{
    Math::Matrix m = view;
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::Full);
    if (auto* object = dynamic_cast<GeometryObject*>(item)) {
        // An attachment moves in the frame of its tooth.
        const GeometryObject* frame = object;
        // Dividing by -10 turns an attachment's type into that of its tooth: -163 gives 16, as
        // integer division drops the last digit. If that tooth is not in the scene, the
        // attachment's own frame is used.
        if (object->IsAttachment())
            if (const GeometryObject* tooth = GetGeometryObjectOfType(object->GetType() / -10))
                frame = tooth;
        m.Multiply(indirect.GetMatrix(frame));
    } else if (item) {
        m.Multiply(indirect.GetArticulatorMatrix(item));
    }
    m.Multiply(m_parameters.globalMatrix);
    return m;
}

// Tests where the pivot would be after the move, not where it is now. The move passes when the
// pivot ends up closer than the limit to at least one point of its jaw; exactly 2.5 is already too
// far.
bool Geometry::IsRestrictedMoveAllowed(const GeometryObject* object, const Math::Vector& offset) const
{
    if (!m_movementRestriction)
        return true;
    const int type = object->GetType();
    const std::vector<Math::Point>* points = nullptr;
    if (GeometryObjectTypes::IsUpperJawType(type))
        points = &m_upperRestrictionPoints;
    else if (GeometryObjectTypes::IsLowerJawType(type))
        points = &m_lowerRestrictionPoints;
    // Starting at 0 lets the move pass when there is nothing to measure against: an object of
    // neither jaw, or a jaw with fewer than two points.
    float t = 0.0f;
    if (points && points->size() >= 2) {
        const Math::Point pivot = object->GetPivot() + offset;
        t = PointDistance(pivot, points->front());
        // Stops at the first point that is near enough, so `t` is not always the smallest
        // distance. With distances 4.0, 2.1 and 1.0 it ends at 2.1 and the last point is not
        // measured.
        for (std::size_t i = 1; i < points->size() && t >= kBoneThickness; ++i)
            t = std::min(t, PointDistance(pivot, (*points)[i]));
    }
    return t < kBoneThickness;
}

void Geometry::DragSelectedMove(
    const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
{
    if (!IsMouseEditingEnabled() || !IsEditingAllowed() || IsObjectMovementLocked()
        || !IsSelectedMoveableMovable())
        return;
    std::unique_ptr<History::HistorySet> set;
    if (m_parameters.selectionIsObject) {
        Math::Matrix working;
        GeometryObject* object = StartObjectDragStep(view, point, 0, first, working, set);
        if (!object)
            return;
        if (IsMandibleModel(object->GetType())) {
            object->MoveMandible(working, point, vector, first, set.get());
        } else if (object->IsAttachment()) {
            // Attachments skip both the restriction test and collision detection.
            object->MoveInLocalSpace(working, point, vector, first, set.get(), true);
        } else if (IsRestrictedMoveAllowed(object, vector)) {
            object->MoveInLocalSpace(working, point, vector, first, set.get(), false);
            DetectCollisionsOfObject(object);
        }
        // Runs even when the restriction refused the move, so a set opened on the first step still
        // reaches the history and later steps of the drag belong to it.
        CompleteObjectDragStep(object, std::move(set), first);
    } else if (Moveable* group = StartGroupDragStep(first, set)) {
        group->MoveInLocalSpace(GetDragMatrix(view, group), point, vector, first, set.get(), false);
        CompleteGroupDragStep(group, std::move(set));
    }
}

void Geometry::DragSelectedRotate(const Math::Matrix& view, const Math::Point& point, const Math::Vector& a,
    const Math::Vector& b, bool first)
{
    if (!IsEditingAllowed() || IsObjectMovementLocked() || !IsSelectedMoveableMovable())
        return;
    std::unique_ptr<History::HistorySet> set;
    if (m_parameters.selectionIsObject) {
        // Forces are applied along their direction and never turned.
        const GeometryObject* selected = GetGeometryObjectOfType(m_parameters.selectedObjectType);
        // Leaves before the start step, so no handle is picked and no history set is opened.
        if (selected && GeometryObjectTypes::IsForceApplicationType(selected->GetType()))
            return;
        Math::Matrix working;
        GeometryObject* object = StartObjectDragStep(view, point, 1, first, working, set);
        if (!object)
            return;
        if (IsMandibleModel(object->GetType())) {
            object->RotateObject(working, point, a, b, first, set.get());
        } else {
            object->RotateInLocalSpace(working, point, a, b, first, set.get(), object->IsAttachment());
            if (!object->IsAttachment())
                DetectCollisionsOfObject(object);
        }
        CompleteObjectDragStep(object, std::move(set), first);
    } else if (Moveable* group = StartGroupDragStep(first, set)) {
        group->RotateInLocalSpace(GetDragMatrix(view, group), point, a, b, first, set.get(), false);
        CompleteGroupDragStep(group, std::move(set));
    }
}

void Geometry::FinishSelectedMove()
{
    FinishSelectedTransform(&Moveable::MovementFinished);
}

void Geometry::FinishSelectedRotate()
{
    FinishSelectedTransform(&Moveable::RotationFinished);
}

// Shared end of move and rotate; `finished` is the Moveable method that closes the given kind of
// transform. For a group the same pointer goes on to its teeth, so group and teeth end the same
// kind.
void Geometry::FinishSelectedTransform(void (Moveable::*finished)())
{
    if (!IsEditingAllowed() || IsObjectMovementLocked() || !IsSelectedMoveableMovable())
        return;
    if (m_parameters.selectionIsObject) {
        GeometryObject* object = GetGeometryObjectOfType(m_parameters.selectedObjectType);
        if (!object || !object->IsVisible())
            return;
        if (object->IsTransforming()) {
            (object->*finished)();
            // ConfirmSetupChange stands last so that it is asked only for a tooth whose collisions
            // would then be calculated. It also has to follow the finish call above.
            if (IsPenetrationTooth(object) && !object->IsPhantom() && ConfirmSetupChange())
                CalculateToothCollisions(object);
        }
        m_moved = false;
    } else if (Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId)) {
        // Stays false when the group was not transforming; the teeth are still finished, but
        // without a confirmed change.
        bool confirmed = false;
        if (group->IsTransforming()) {
            (group->*finished)();
            confirmed = ConfirmSetupChange();
        }
        FinishGroupTeeth(OwnGroupId(group), finished, confirmed);
    }
    NotifyGeometryChanged();
}

void Geometry::DragSelectedPivot(
    const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
{
    if (!IsEditingAllowed() || IsObjectMovementLocked() || !IsSelectedMoveableMovable())
        return;
    Moveable* item = GetSelectedMoveable();
    if (!item)
        return;
    Math::Matrix working = view;
    working.Multiply(
        GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetArticulatorMatrix(item));
    working.Multiply(m_parameters.globalMatrix);
    // The null history set means that this call gets nowhere to record a pivot step.
    item->MoveInLocalSpace(working, point, vector, first, nullptr, true);
    if (!m_parameters.selectionIsObject) {
        NotifyRepaint();
        NotifyModified();
    }
}

void Geometry::FinishSelectedPivot()
{
    Moveable* item = GetSelectedMoveable();
    if (item && item->IsVisible())
        item->PivotMovementFinished();
    NotifyGeometryChanged();
}

void Geometry::WheelMoveSelected(int& handle, int& delta)
{
    if (!IsMouseEditingEnabled() || !IsSelectedMoveableMovable())
        return;
    // A wheel turn that may not edit still repaints, unlike the refusals above.
    if (!IsEditingAllowed() || IsObjectMovementLocked()) {
        NotifyRepaint();
        return;
    }
    // The sign is reversed and the amount scaled down: a delta of 120 gives a step of -2.4.
    const float step = static_cast<float>(delta) * -0.02f;
    if (m_parameters.selectionIsObject) {
        GeometryObject* object = GetGeometryObjectOfType(m_parameters.selectedObjectType);
        if (!object)
            return;
        const int type = object->GetType();
        float x = step;
        // Turns the wheel the same way on screen for both jaws and both sides.
        if (GeometryObjectTypes::IsUpperJawType(type))
            x = -x;
        // The two flips can cancel out. With a step of -2.4, an upper-jaw type inside this range
        // is flipped once and moves by 2.4, while one outside it is flipped twice and moves by
        // -2.4 again.
        if (type < 5376 || type > 75519)
            x = -x;
        Math::Vector axis = object->GetAxis(handle);
        // Normalising makes the distance depend on the step alone and not on the length of the
        // axis vector.
        axis.Normalize();
        object->MoveInLocalSpace(axis * x, nullptr, object->IsAttachment());
        if (!object->IsAttachment())
            DetectCollisionsOfObject(object);
        // A wheel turn has no release event to end it, so the move is finished in the same call
        // that made it.
        object->MovementFinished();
        if (IsPenetrationTooth(object) && ConfirmSetupChange())
            CalculateToothCollisions(object);
    } else if (Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId)) {
        Math::Vector axis = group->GetAxis(handle);
        axis.Normalize();
        group->SetDragging(true);
        auto set = std::make_unique<History::HistorySet>();
        group->MoveInLocalSpace(axis * step, set.get(), false);
        History::HistoryManager::Instance().AddHistorySet(set.release());
        if (group->IsTransforming()) {
            // Same end as FinishSelectedTransform, done at once: the group is closed first, then
            // its teeth with the answer to the confirmation.
            group->MovementFinished();
            FinishGroupTeeth(OwnGroupId(group), &Moveable::MovementFinished, ConfirmSetupChange());
        }
        DetectCollisionsOfGroup(OwnGroupId(group));
    }
    NotifyRepaint();
}

void Geometry::DragSelectedScale(
    const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
{
    if (!IsMouseEditingEnabled() || !IsEditingAllowed() || IsObjectMovementLocked()
        || !IsSelectedMoveableMovable())
        return;
    GeometryObject* object
        = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    Moveable* item
        = object ? static_cast<Moveable*>(object) : GetGeometryGroupByID(m_parameters.selectedGroupId);
    if (!item || !item->IsVisible() || !item->IsScalable())
        return;
    m_moved = true;
    // Only the first move records, so the step restores the scale from before the drag.
    std::unique_ptr<History::HistorySet> set;
    if (first) {
        set = std::make_unique<History::HistorySet>();
        RecordOcclusionDisplay(set.get());
        m_collidingObjects = GetOpposingJawContacts(m_parameters.selectedObjectType);
    }
    Math::Matrix working = view;
    if (object)
        working.Multiply(
            GeometryObjectIndirectMatrix(this, GeometryObjectIndirectMatrix::Full).GetMatrix(object));
    working.Multiply(m_parameters.globalMatrix);
    // The handle is picked on the first step alone and read back later, so the drag keeps its axis
    // when the mouse wanders off it. Zero means no handle, and then nothing is scaled.
    const int handle = first ? item->PickAxis(working, point, 0) : item->GetSelectedAxis();
    if (handle != 0) {
        const bool attachment = object && object->IsAttachment();
        // The item's centre goes in where the other drags pass the mouse point; the mouse point
        // only serves to pick the handle.
        item->ScaleInLocalSpace(working, item->GetCenter(), vector, first, set.get(), attachment);
        if (object)
            DetectCollisionsOfObject(object);
        else
            DetectCollisionsOfGroup(OwnGroupId(item));
        if (IsOcclusionColouringShown() && !m_parameters.automaticOcclusionUpdate)
            DropOcclusionDisplay(set.get());
        ClearContactLabelPositions();
    }
    // An empty set is not released, so the unique_ptr deletes it and no blank undo step appears.
    if (set && !set->IsEmpty())
        History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyRepaint();
}

void Geometry::FinishSelectedScale()
{
    Moveable* item = GetSelectedMoveable();
    if (item && item->IsVisible())
        item->ScaleFinished();
    NotifyGeometryChanged();
}

// Checks and prepares one step of an object drag, filling `working` with the drag matrix. It
// returns null when the object is missing or hidden or no handle is held, and callers must then
// stop. `axis` goes to the handle picking: 0 for a move, 1 for a rotation. `set` is filled on the
// first step only.
GeometryObject* Geometry::StartObjectDragStep(const Math::Matrix& view, const Math::Point& point, int axis, bool first,
    Math::Matrix& working, std::unique_ptr<History::HistorySet>& set)
{
    GeometryObject* object = GetGeometryObjectOfType(m_parameters.selectedObjectType);
    if (!object || !object->IsVisible())
        return nullptr;
    working = GetDragMatrix(view, object);
    if (first) {
        // A press beside the handles ends here, before a history set exists and before the moved
        // flag is set.
        if (object->PickAxis(working, point, axis) == 0)
            return nullptr;
        set = std::make_unique<History::HistorySet>();
        // Everything recorded here has to come before the caller transforms the object, because it
        // describes the state undo returns to.
        RecordOcclusionDisplay(set.get());
        m_collidingObjects = GetOpposingJawContacts(object->GetType());
        if (IsMandibleModel(object->GetType()))
            object->AddToHistory(set.get());
    } else if (object->GetSelectedAxis() == 0) {
        return nullptr;
    }
    m_moved = true;
    return object;
}

// Unlike the object version it picks no handle and builds no matrix; a visible group is enough to
// go on. The set is again opened on the first step only.
Moveable* Geometry::StartGroupDragStep(bool first, std::unique_ptr<History::HistorySet>& set)
{
    Moveable* group = GetGeometryGroupByID(m_parameters.selectedGroupId);
    if (!group || !group->IsVisible())
        return nullptr;
    if (first)
        set = std::make_unique<History::HistorySet>();
    return group;
}

// Takes ownership of the set, which is null after the first step. The history receives it last,
// because each step before that still adds to it or passes it on through get().
void Geometry::CompleteObjectDragStep(GeometryObject* object, std::unique_ptr<History::HistorySet> set, bool first)
{
    const int type = object->GetType();
    if (IsMandibleModel(type)) {
        // The gum's influence tables were made for the mandible where it was.
        ClearSoftTissueMovementData(*this);
    } else if (first) {
        UpdateSoftTissueMovement(
            *this, GeometryObjectTypes::IsUpperJawType(type), GeometryObjectTypes::IsLowerJawType(type), set.get());
    } else {
        UpdateSoftTissueMovementUnrecorded(
            *this, GeometryObjectTypes::IsUpperJawType(type), GeometryObjectTypes::IsLowerJawType(type));
    }
    // Comes before the occlusion display is dropped, so the parameters are recorded with the
    // display still on.
    if (set)
        AddParametersToHistory(set.get());
    if (IsOcclusionColouringShown() && !m_parameters.automaticOcclusionUpdate)
        DropOcclusionDisplay(set.get());
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set.release());
    ClearContactLabelPositions();
    NotifyComponentsChanged();
    NotifyRepaint();
    NotifyModified();
}

void Geometry::CompleteGroupDragStep(Moveable* group, std::unique_ptr<History::HistorySet> set)
{
    // Collisions of the whole group are detected here once, so the group branches of move and
    // rotate do not do it themselves.
    DetectCollisionsOfGroup(OwnGroupId(group));
    // Only the first step of a drag opens a set, and only it records the gum.
    bool upper = false, lower = false;
    // Asks which jaws the scene has, where the object version derives the jaw from the type of the
    // dragged object.
    GetJawsPresent(*this, upper, lower);
    if (set)
        UpdateSoftTissueMovement(*this, upper, lower, set.get());
    else
        UpdateSoftTissueMovementUnrecorded(*this, upper, lower);
    DropOcclusionDisplay(set.get());
    if (set) {
        AddParametersToHistory(set.get());
        // release() hands the set over, so `set` is null from here on and must not be used again.
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    ClearContactLabelPositions();
    NotifyRepaint();
    NotifyComponentsChanged();
    NotifyModified();
}

} // namespace Zelk::Geometry
