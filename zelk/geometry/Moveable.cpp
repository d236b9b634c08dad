/*
 * Supplies the default behaviour of a movable item and the bookkeeping around its edits. Lasting
 * values are reached through the virtual GetMoveableParameters, while the drag flags, the selected
 * handle and the gizmo sizes sit in the item itself. Edits that support undo call AddToHistory
 * before they write, so the record can hold the old state. Changes meant for more than this item
 * go through Apply, whose callback treats each item it receives as a Moveable. The Finished
 * methods end a drag by clearing the flags and the handle here, then do their remaining work per
 * item.
 */
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/GeometryObjectScene.h"

#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/TransformBuilders.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"

#include <QDebug>

#include <cmath>
#include <memory>

namespace Zelk::Geometry {

using namespace TransformBuilders;

Moveable::Moveable(Geometry* owner)
    : m_owner(owner)
    , m_ownerScene(ObjectSceneOf(owner))
{
}

// The base class's view and GetMoveableParameters are the same object, so a change made through
// one shows in the other. The call is pure virtual in this class and must not be made from its
// constructor.
Item3DParameters& Moveable::GetParameters()
{
    return GetMoveableParameters();
}

const Item3DParameters& Moveable::GetParameters() const
{
    return GetMoveableParameters();
}

bool Moveable::IsVisible() const
{
    return GetMoveableParameters().visible;
}

Math::Matrix Moveable::GetModelMatrix() const
{
    const MoveableParameters& p = GetMoveableParameters();
    // The scale acts first, in the item's own axes, and the placement follows: with a scale of 2
    // and a shift of 10, x = 1 lands at 12, not 22.
    return Product({ p.transformation, p.scaleMatrix });
}

Math::Matrix Moveable::GetParentMatrix() const
{
    return Math::Matrix();
}

Math::Point Moveable::GetCenter() const
{
    return Math::Point();
}

void Moveable::OnMoveAlongAxis(const Math::Vector&) { }

Moveable* Moveable::Duplicate()
{
    return nullptr;
}

bool Moveable::IsScalable() const
{
    return GetMoveableParameters().scalable;
}

void Moveable::SetScalable(bool scalable)
{
    GetMoveableParameters().scalable = scalable;
}

bool Moveable::IsMovementLocked() const
{
    return GetMoveableParameters().movementLocked;
}

// Both pointers must change together, since the Finished methods notify through m_ownerScene and
// not through m_owner.
void Moveable::SetGeometry(Geometry* owner)
{
    m_owner = owner;
    m_ownerScene = ObjectSceneOf(owner);
}

bool Moveable::IsOnMandible() const
{
    return false;
}

Math::Point Moveable::GetRotationCenter() const
{
    return Math::Point();
}

void Moveable::SetMatrix(const Math::Matrix& m, History::HistorySet* set)
{
    // A null set means no undo record here, unlike in SetVisible, where null opens a set of its
    // own.
    if (set)
        AddToHistory(set);
    GetMoveableParameters().transformation = m;
}

bool Moveable::SetScaleMatrixChecked(const Math::Matrix& m)
{
    // Checked before anything is recorded, so a refused matrix leaves no undo step behind.
    if (!IsScaleWithinLimits(m))
        return false;
    AddToHistory(nullptr);
    GetMoveableParameters().scaleMatrix = m;
    return true;
}

Math::Vector Moveable::GetAxis(int flag) const
{
    switch (flag) {
    case ArrowSagittal:
        return m_sagittalAxis;
    case ArrowCoronal:
        return m_coronalAxis;
    case ArrowAxial:
        return m_axialAxis;
    // Ring flags and combinations such as 3 end here; ProjectOnAxis turns the zero vector into a
    // distance of 0.
    default:
        return Math::Vector();
    }
}

int Moveable::PickAxis(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    m_selectedHandle = HitTestHandles(viewMatrix, screenPoint, mode);
    return m_selectedHandle;
}

float Moveable::ProjectOnAxis(const Math::Vector& axis, const Math::Vector& offset) const
{
    // The signed distance of pivot + offset from the plane through the pivot reduces to this dot
    // product; a zero axis (no arrow selected) gives 0 instead of a NaN plane.
    Math::Vector unit(axis);
    // Makes the result independent of the axis length: axis (0, 0, 2) with offset (3, 4, 5) gives
    // 5, not 10.
    unit.Normalize();
    return static_cast<float>(
        double(unit.x) * offset.x + double(unit.y) * offset.y + double(unit.z) * offset.z);
}

void Moveable::SetGizmoSizes(
    float ringRadius, float lineLength, float lineWidth, float arrowheadLength, float arrowheadWidth)
{
    m_ringRadius = ringRadius;
    m_lineLength = lineLength;
    m_lineWidth = lineWidth;
    m_arrowheadLength = arrowheadLength;
    m_arrowheadWidth = arrowheadWidth;
    // Chord of one degree at the ring radius.
    const double chord = 2.0 * ringRadius * std::sin(0.5 * Math::kPiTo4Places / 180.0);
    if (chord > 0.0) {
        // Rounded up to whole degrees, the first from half the line length. Radius 10 has a chord
        // of about 0.1745, so a line of 5 gives 15 degrees and an arrowhead of 2 gives 12.
        m_ringGapDegrees = static_cast<float>(std::ceil(lineLength / chord / 2.0));
        m_arrowheadDegrees = static_cast<float>(std::ceil(arrowheadLength / chord));
    } else {
        // Without a positive radius there is no chord to divide by; -1 marks the gap as not
        // derived.
        m_ringGapDegrees = -1.0f;
        m_arrowheadDegrees = 0.0f;
    }
}

void Moveable::SetVisible(bool visible, History::HistorySet* set)
{
    // Only this item's flag is compared; when it already matches, nothing is recorded or notified.
    if (visible == IsVisible())
        return;
    std::unique_ptr<History::HistorySet> own;
    if (!set) {
        own = std::make_unique<History::HistorySet>();
        set = own.get();
    }
    Apply([set, visible](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        moveable->AddToHistory(set);
        moveable->GetMoveableParameters().visible = visible;
    });
    // With a caller's set, filing it and sending the notifications is left to the caller.
    // Otherwise the history manager receives the filled set through release, after the last item
    // has changed.
    if (own) {
        History::HistoryManager::Instance().AddHistorySet(own.release());
        NotifyModified();
        NotifyViewChanged();
        NotifyStateChanged();
    }
}

void Moveable::SetMovementLocked(bool locked)
{
    History::CommandsSet scope(true);
    Apply([&scope, locked](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        moveable->AddToHistory(&scope);
        moveable->GetMoveableParameters().movementLocked = locked;
    });
    // Both updates wait until Apply has returned, so the new flag is in place on the items it
    // reached.
    scope.UpdateObserver0();
    scope.UpdateObserver5();
}

void Moveable::MovementFinished()
{
    m_isDragging = false;
    m_isRotating = false;
    m_selectedHandle = HandleNone;
    Apply([](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        // Each item reports to its own scene, and one without a scene is skipped.
        if (moveable->m_ownerScene)
            moveable->m_ownerScene->OnObjectTransformChanged(1);
    });
}

void Moveable::PivotMovementFinished()
{
    MovementFinished();
}

void Moveable::RotationFinished()
{
    m_isDragging = false;
    m_isRotating = false;
    m_selectedHandle = HandleNone;
    Apply([](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        qDebug() << "Rotation finished, pivot" << moveable->GetMoveableParameters().currentPoint;
        if (moveable->m_ownerScene)
            moveable->m_ownerScene->OnObjectTransformChanged(1);
    });
}

void Moveable::ScaleFinished()
{
    m_isDragging = false;
    m_isRotating = false;
    m_selectedHandle = HandleNone;
    Apply([](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        qDebug() << "Scale finished for " << static_cast<const void*>(moveable);
        MoveableParameters& p = moveable->GetMoveableParameters();
        // These offsets lie in the lasting parameters, so clearing the drag flags does not reset
        // them. Zeroing them for each item keeps one scale drag from carrying over into the next.
        p.axisOffsetAxial = 0.0f;
        p.axisOffsetCoronal = 0.0f;
        p.axisOffsetSagittal = 0.0f;
    });
}

} // namespace Zelk::Geometry
