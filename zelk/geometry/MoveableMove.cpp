/*
 * Translates movable items, either by a mouse drag projected on the selected arrow or by a given
 * delta. A drag comes in as repeated calls: the call with start set picks the handle and records
 * history, and later calls rely on that handle and add their own step. The receiving item supplies
 * the axis, and Apply carries the step to the items it visits. Pivot-only edits change the pivot
 * points and pivotMatrix and leave transformation alone.
 */
#include "zelk/geometry/Moveable.h"

#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/TransformBuilders.h"

namespace Zelk::Geometry {

using namespace TransformBuilders;

namespace {

// Returns a reference into p, so the caller's += changes the stored total. A handle with neither
// the sagittal nor the coronal bit ends up at the axial total, so the caller checks for an arrow
// first.
float& AxisOffset(MoveableParameters& p, int handle)
{
    if (handle & Moveable::ArrowSagittal)
        return p.axisOffsetSagittal;
    if (handle & Moveable::ArrowCoronal)
        return p.axisOffsetCoronal;
    return p.axisOffsetAxial;
}

void TransformPoints(MoveableParameters& p, const Math::Matrix& m)
{
    for (int i = 0; i < 3; ++i)
        p.points[i] = p.points[i] * m;
}

} // namespace

void Moveable::MovePivot(const Math::Vector& step)
{
    MoveableParameters& p = GetMoveableParameters();
    for (int i = 0; i < 3; ++i)
        p.points[i] += step;
    const Math::Matrix parent = GetParentMatrix();
    // step is in scene coordinates, while pivotMatrix acts before the parent matrix. The rightmost
    // factor acts first, so the frame goes out through parent, is shifted there and comes back
    // through the inverse.
    p.pivotMatrix = Product({ Inverse(parent), Translation(step), parent, p.pivotMatrix });
}

Math::Vector Moveable::MoveAlongAxis(const Math::Vector& axis, const Math::Vector& offset, bool pivotOnly)
{
    Math::Vector unit(axis);
    unit.Normalize();
    const Math::Vector step = unit * ProjectOnAxis(axis, offset);
    if (pivotOnly) {
        MovePivot(step);
        // The pivot has already moved, so the zero step leaves the caller nothing to add to
        // transformation.
        return Math::Vector();
    }
    OnMoveAlongAxis(step);
    return step;
}

// Picks the axis and records history on the first step, then adds each step along the receiving
// item's arrow to the drag distance and the axis offset.
void Moveable::FollowDragStep(Moveable& moveable, const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
    const Math::Vector& offset, bool start, HistoryStepScope& history)
{
    const int handle = m_selectedHandle;
    if (start) {
        moveable.PickAxis(viewMatrix, screenPoint, 0);
        moveable.AddToHistory(history.Get());
        moveable.m_isDragging = true;
        // The receiving item picked first, so its handle is the one under the mouse.
        if (m_selectedHandle & ArrowHandles)
            moveable.m_dragDistance = ProjectOnAxis(GetAxis(m_selectedHandle), offset);
    } else if (handle & ArrowHandles) {
        // Projections of 2, 3 and 1 over three calls leave a drag distance of 6 but add only 4 to
        // the axis offset, because the first call sets the distance and skips the offset.
        const float step = ProjectOnAxis(GetAxis(handle), offset);
        moveable.m_dragDistance += step;
        AxisOffset(moveable.GetMoveableParameters(), handle) += step;
    }
}

void Moveable::MoveInLocalSpace(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
    const Math::Vector& offset, bool start, History::HistorySet* set, bool pivotOnly)
{
    if (IsMovementLocked())
        return;
    const Math::Matrix mandible = IsOnMandible() && m_owner ? m_ownerScene->GetMandibleMatrix() : Math::Matrix();
    const Math::Matrix mandibleInverse = Inverse(mandible);
    HistoryStepScope history(set);
    Moveable* receiving = this;
    Apply([&, receiving](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        MoveableParameters& p = moveable->GetMoveableParameters();
        // Must run before the handle is read and before the item moves: on the first step it picks
        // the handle and records the state that undo returns to.
        receiving->FollowDragStep(*moveable, viewMatrix, screenPoint, offset, start, history);
        const Math::Vector axis = receiving->GetAxis(receiving->m_selectedHandle);
        const Math::Vector d = moveable->MoveAlongAxis(axis, offset, pivotOnly);
        if (pivotOnly)
            return;
        // The step is in scene coordinates, so it is wrapped in the jaw's matrix and its inverse;
        // off the mandible both are identity and move is a plain translation.
        const Math::Matrix move = Product({ mandibleInverse, Translation(d), mandible });
        TransformPoints(p, move);
        p.transformation = Product({ move, p.transformation });
    });
    NotifyModified();
}

void Moveable::MoveInLocalSpace(const Math::Vector& delta, History::HistorySet* set, bool pivotOnly)
{
    if (IsMovementLocked())
        return;
    {
        HistoryStepScope history(set);
        if (pivotOnly) {
            AddToHistory(history.Get());
            MovePivot(delta);
        } else {
            Apply([&](Item3D* item) {
                auto* moveable = static_cast<Moveable*>(item);
                moveable->AddToHistory(history.Get());
                MoveableParameters& p = moveable->GetMoveableParameters();
                for (int i = 0; i < 3; ++i)
                    p.points[i] += delta;
                p.transformation = Product({ Translation(delta), p.transformation });
            });
        }
    }
    if (!set) {
        NotifyStateChanged();
        NotifyViewChanged();
    }
    NotifyModified();
}

void Moveable::MoveMandible(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
    const Math::Vector& offset, bool start, History::HistorySet* set)
{
    if (IsMovementLocked())
        return;
    HistoryStepScope history(set);
    Moveable* receiving = this;
    Apply([&, receiving](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        MoveableParameters& p = moveable->GetMoveableParameters();
        receiving->FollowDragStep(*moveable, viewMatrix, screenPoint, offset, start, history);
        Math::Vector unit = receiving->GetAxis(receiving->m_selectedHandle);
        unit.Normalize();
        const Math::Vector d = unit * receiving->ProjectOnAxis(unit, offset);
        p.transformation = Product({ Translation(d), p.transformation });
    });
    NotifyModified();
}

} // namespace Zelk::Geometry
