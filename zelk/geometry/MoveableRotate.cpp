/*
 * Turns movable items, or only a pivot frame, by ring and arrow drags, by given angles and in the
 * screen plane. A ring drag arrives as repeated calls: the start call picks the handle and saves
 * the gizmo axes and start angle, and later calls turn the mouse position into the increment since
 * the previous call. The increment becomes a matrix in the gizmo or screen frame, is carried to
 * scene space about the pivot and is applied to the items that Apply visits. Handle drags and the
 * screen-plane drag share the m_rotation fields, so a drag has to begin with a start call.
 */
#include "zelk/geometry/Moveable.h"

#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/TransformBuilders.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"

#include <cmath>

namespace Zelk::Geometry {

using namespace TransformBuilders;

namespace {

// The angle code of the gizmo converts with this value, not with pi.

Math::Matrix RotationX(float degrees)
{
    Math::Matrix m;
    m.RotateX(degrees);
    return m;
}

Math::Matrix RotationY(float degrees)
{
    Math::Matrix m;
    m.RotateY(degrees);
    return m;
}

Math::Matrix RotationZ(float degrees)
{
    Math::Matrix m;
    m.RotateZ(degrees);
    return m;
}

// The turn in the gizmo's frame that a drag of the handle asks for: a ring by the drag angle, an
// arrow by the mouse deltas. In local space the coronal and axial rings turn the other way, as the
// pivot frame's rings do. Identity for no handle.
Math::Matrix HandleTurn(int handle, float ringAngle, const Math::Vector& deltas, bool localSpace)
{
    // A step of 10 degrees on the coronal ring gives RotationY(-10) in local space and
    // RotationY(10) otherwise; the sagittal ring and the arrows ignore the flag.
    const float ringSign = localSpace ? -1.0f : 1.0f;
    switch (handle) {
    case Moveable::RingSagittal:
        return RotationX(ringAngle);
    case Moveable::RingCoronal:
        return RotationY(ringSign * ringAngle);
    case Moveable::RingAxial:
        return RotationZ(ringSign * ringAngle);
    case Moveable::ArrowSagittal:
        // The arrow signs match those UpdateDragAngle uses for m_rotationAngle, so the angle kept
        // for the drag agrees with the turn applied. Change both together.
        return RotationX(-deltas.x);
    case Moveable::ArrowCoronal:
        return RotationY(-deltas.y);
    case Moveable::ArrowAxial:
        return RotationZ(deltas.z);
    default:
        return Math::Matrix();
    }
}

// The line of sight under a screen point as two scene points.
void PickRay(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, Math::Point& p, Math::Point& q)
{
    const Math::Matrix inverse = Inverse(viewMatrix);
    p = Math::Point(screenPoint.x, screenPoint.y, -0.75f) * inverse;
    q = Math::Point(screenPoint.x, screenPoint.y, -0.5f) * inverse;
}

// Degrees in [0, 360) of the mouse on the circle in the plane through centre normal to normal,
// measured from r towards q.
float AngleOnCircle(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, const Math::Point& centre,
    const Math::Vector& normal, const Math::Vector& r, const Math::Vector& q)
{
    Math::Plane plane;
    plane.SetByPointAndNormal(centre, normal);
    Math::Point a, b;
    PickRay(viewMatrix, screenPoint, a, b);
    Math::Vector u;
    u.SetFromPoints(plane.IntersectLine(a, b), centre);
    u.Normalize();
    // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos returns
    // NaN, so those cases are set by hand.
    const float k = u.Dot(r);
    double angle;
    if (k > 1.0f)
        angle = 0.0;
    else if (k < -1.0f)
        angle = Math::kPiTo4Places;
    else
        angle = std::acos(double(k));
    const float degrees = static_cast<float>(angle * 180.0 / Math::kPiTo4Places);
    // acos covers only half the circle, and the sign of the q component picks the half. A mouse
    // directly opposite q gives k = 0 and about 90 degrees, which becomes about 270.
    return u.Dot(q) < 0.0f ? 360.0f - degrees : degrees;
}

} // namespace

Math::Matrix Moveable::GetGizmoFrame() const
{
    Math::Matrix frame;
    frame.SetAxes(m_coronalAxis, m_axialAxis);
    return frame;
}

// Measures against the axes saved at the start of the drag, so the zero direction stays put while
// the item turns. Gives 0 for arrows and for no handle, whose drags use no ring angle.
float Moveable::GetRingAngle(const Math::Matrix& viewMatrix, const Math::Point& screenPoint) const
{
    const MoveableParameters& p = GetMoveableParameters();
    Math::Vector normal, r, q;
    switch (m_selectedHandle) {
    case RingSagittal:
        normal = p.savedSagittalAxis;
        r = p.savedCoronalAxis;
        q = p.savedAxialAxis;
        break;
    case RingCoronal:
        normal = p.savedCoronalAxis;
        r = p.savedAxialAxis;
        // The minus sign gives this ring the same sense of rotation as the axial one, opposite to
        // the sagittal ring. The negated coronal and axial turns in local space go with it.
        q = -p.savedSagittalAxis;
        break;
    case RingAxial:
        normal = p.savedAxialAxis;
        r = p.savedCoronalAxis;
        q = p.savedSagittalAxis;
        break;
    default:
        return 0.0f;
    }
    return AngleOnCircle(viewMatrix, screenPoint, p.GetPivot(), Unit(normal) * 20.0f, Unit(r), Unit(q));
}

// Returns the degrees still to be applied for a ring. The start call and arrows give 0; HandleTurn
// takes an arrow's turn straight from deltas. m_rotationAngle is kept up to date for both kinds of
// handle.
float Moveable::UpdateDragAngle(
    const Math::Matrix& viewMatrix, const Math::Point& screenPoint, const Math::Vector& deltas, bool start)
{
    if (start) {
        PickAxis(viewMatrix, screenPoint, 1);
        if (m_selectedHandle & RingHandles) {
            MoveableParameters& p = GetMoveableParameters();
            // Saved before GetRingAngle runs, since it reads these copies.
            p.savedSagittalAxis = m_sagittalAxis;
            p.savedAxialAxis = m_axialAxis;
            p.savedCoronalAxis = m_coronalAxis;
            const float a = GetRingAngle(viewMatrix, screenPoint);
            m_rotationStartAngle = a;
            m_rotationAngle = a;
            m_rotationApplied = 0.0f;
            m_isRotating = true;
            return 0.0f;
        }
        m_rotationStartAngle = 0.0f;
        if (m_selectedHandle == ArrowSagittal)
            m_rotationAngle = -deltas.x;
        else if (m_selectedHandle == ArrowCoronal)
            m_rotationAngle = -deltas.y;
        else if (m_selectedHandle == ArrowAxial)
            m_rotationAngle = deltas.z;
        m_isRotating = true;
        return 0.0f;
    }
    if (m_selectedHandle & RingHandles) {
        float a = GetRingAngle(viewMatrix, screenPoint);
        // Crossing the start angle backwards continues past 360 instead of jumping back.
        if (a < m_rotationStartAngle)
            a += 360.0f;
        m_rotationAngle = a;
        // With a start angle of 350, a mouse at 5 becomes 365 and a total of 15; at 20 the total
        // is 30, and only the missing 15 is returned. Working from the total keeps rounding errors
        // from adding up over a long drag.
        const float total = m_rotationAngle - m_rotationStartAngle;
        const float applied = total - m_rotationApplied;
        m_rotationApplied = total;
        return applied;
    }
    if (m_selectedHandle == ArrowSagittal)
        m_rotationAngle -= deltas.x;
    else if (m_selectedHandle == ArrowCoronal)
        m_rotationAngle -= deltas.y;
    else if (m_selectedHandle == ArrowAxial)
        m_rotationAngle += deltas.z;
    return 0.0f;
}

// rotation must be a scene-space matrix that already contains its centre. The visited items get
// the same one, so a group turns as a rigid body. History is recorded first, while the item still
// has its old state; a null set records nothing.
void Moveable::ApplyRotation(const Math::Matrix& rotation, History::HistorySet* set)
{
    Apply([&](Item3D* item) {
        auto* moveable = static_cast<Moveable*>(item);
        if (set)
            moveable->AddToHistory(set);
        MoveableParameters& p = moveable->GetMoveableParameters();
        for (int i = 0; i < 3; ++i)
            p.points[i] = p.points[i] * rotation;
        p.transformation = Product({ rotation, p.transformation });
    });
}

// An arrow or empty handle leaves turn as identity, and the other factors then cancel, so
// pivotMatrix keeps its value apart from rounding. The signs follow HandleTurn in local space.
void Moveable::RotatePivotFrame(const Math::Point& centre, int handle, float angleDegrees)
{
    Math::Matrix turn;
    if (handle == RingSagittal)
        turn = RotationAbout(Unit(m_sagittalAxis), angleDegrees);
    else if (handle == RingCoronal)
        turn = RotationAbout(Unit(m_coronalAxis), -angleDegrees);
    else if (handle == RingAxial)
        turn = RotationAbout(Unit(m_axialAxis), -angleDegrees);
    const Math::Matrix parent = GetParentMatrix();
    MoveableParameters& p = GetMoveableParameters();
    p.pivotMatrix = Product(
        { Translation(centre), Inverse(parent), turn, parent, NegativeTranslation(centre), p.pivotMatrix });
}

float Moveable::RotateInLocalSpace(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
    const Math::Vector&, const Math::Vector& deltas, bool start, History::HistorySet* set, bool pivotOnly)
{
    if (IsMovementLocked())
        return 0.0f;
    // Has to come first: on the start call it picks the handle that the rest of the method reads.
    const float applied = UpdateDragAngle(viewMatrix, screenPoint, deltas, start);
    HistoryStepScope history(set);
    if (pivotOnly) {
        if (start)
            AddToHistory(history.Get());
        const MoveableParameters& p = GetMoveableParameters();
        RotatePivotFrame(GetCenter() * p.pivotMatrix, m_selectedHandle, applied);
        NotifyModified();
        return applied;
    }

    const Math::Matrix q = HandleTurn(m_selectedHandle, applied, deltas, true);
    Math::Matrix frame = GetGizmoFrame();
    // For an item on the mandible the jaw's rotation is folded into the frame, so the turn axes
    // account for it; RotateObject uses the gizmo frame alone.
    if (IsOnMandible() && m_owner)
        frame.Multiply(ItemsOf(*m_owner).GetMandibleGingivaRotation());
    const Math::Point pivot = GetPivot();
    // Read from the right: move the pivot to the origin, enter the gizmo frame, turn, leave the
    // frame, move back. The pivot itself therefore stays where it is.
    const Math::Matrix rotation
        = Product({ Translation(pivot), Inverse(frame), q, frame, NegativeTranslation(pivot) });
    ApplyRotation(rotation, start ? history.Get() : nullptr);
    NotifyModified();
    return applied;
}

float Moveable::RotateObject(const Math::Matrix& viewMatrix, const Math::Point& screenPoint,
    const Math::Vector&, const Math::Vector& deltas, bool start, History::HistorySet* set)
{
    if (IsMovementLocked())
        return 0.0f;
    const float applied = UpdateDragAngle(viewMatrix, screenPoint, deltas, start);
    const Math::Matrix q = HandleTurn(m_selectedHandle, applied, deltas, false);
    const Math::Matrix frame = GetGizmoFrame();
    const Math::Point pivot = GetPivot();
    const Math::Matrix rotation
        = Product({ Translation(pivot), Inverse(frame), q, frame, NegativeTranslation(pivot) });
    HistoryStepScope history(set);
    ApplyRotation(rotation, start ? history.Get() : nullptr);
    NotifyModified();
    return applied;
}

// Turns about the ring already selected and picks nothing, so without a selected ring it does
// nothing. An angle of 15 on the coronal ring gives RotationY(-15), the same sign as a local-space
// drag.
void Moveable::RotateInLocalSpaceByAngle(const float& angleDegrees, History::HistorySet* set, bool pivotOnly)
{
    const int handle = m_selectedHandle;
    if (!(handle & RingHandles))
        return;
    {
        HistoryStepScope history(set);
        if (pivotOnly) {
            AddToHistory(history.Get());
            const MoveableParameters& p = GetMoveableParameters();
            RotatePivotFrame(GetCenter() * Product({ p.pivotMatrix, p.scaleMatrix }), handle, angleDegrees);
        } else {
            Math::Matrix q;
            if (handle == RingSagittal)
                q = RotationX(angleDegrees);
            else if (handle == RingCoronal)
                q = RotationY(-angleDegrees);
            else
                q = RotationZ(-angleDegrees);
            const Math::Matrix frame = GetGizmoFrame();
            const Math::Point pivot = GetPivot();
            ApplyRotation(
                Product({ Translation(pivot), Inverse(frame), q, frame, NegativeTranslation(pivot) }), history.Get());
        }
    }
    NotifyModified();
    NotifyViewChanged();
    NotifyStateChanged();
}

void Moveable::RotateInGlobalSpace(const Math::Vector& anglesDegrees, History::HistorySet* set, bool pivotOnly)
{
    if (IsMovementLocked())
        return;
    // The rightmost factor acts first, so the turn is about the scene's z axis, then y, then x.
    // Swapping the factors can change the result as soon as two angles are non-zero.
    const Math::Matrix turn
        = Product({ RotationX(anglesDegrees.x), RotationY(anglesDegrees.y), RotationZ(anglesDegrees.z) });
    {
        // Recorded before the change: a record taken afterwards would make undo a no-op.
        HistoryStepScope history(set);
        if (pivotOnly) {
            AddToHistory(history.Get());
            MoveableParameters& p = GetMoveableParameters();
            const Math::Point centre = GetCenter() * Product({ p.pivotMatrix, p.scaleMatrix });
            p.pivotMatrix
                = Product({ Translation(centre), turn, NegativeTranslation(centre), p.pivotMatrix });
        } else {
            const Math::Point pivot = GetPivot();
            ApplyRotation(Product({ Translation(pivot), turn, NegativeTranslation(pivot) }), history.Get());
        }
    }
    if (!set) {
        NotifyViewChanged();
        NotifyStateChanged();
    }
    NotifyModified();
}

void Moveable::ScreenFrame(
    const Math::Matrix& viewMatrix, Math::Vector& up, Math::Vector& right, Math::Matrix& frame) const
{
    const Math::Matrix inverse = Inverse(viewMatrix);
    const Math::Point o = Math::Point(0, 0, 0) * inverse;
    const Math::Point y1 = Math::Point(0, 1, 0) * inverse;
    const Math::Point x1 = Math::Point(1, 0, 0) * inverse;
    up.SetFromPoints(y1, o);
    up.Normalize();
    right.SetFromPoints(x1, o);
    right.Normalize();
    // Removes from up its part along right, so the frame's axes are perpendicular even if the view
    // matrix skews them. For right (1, 0, 0) and up (0.6, 0.8, 0) this gives (0, 0.8, 0), then (0,
    // 1, 0) once normalized.
    up = right.Cross(up).Cross(right);
    up.Normalize();
    frame.SetAxes(up, right);
}

void Moveable::RotateInScreenPlane(
    const Math::Matrix& viewMatrix, float angleDegrees, bool start, History::HistorySet* set)
{
    if (IsMovementLocked())
        return;
    Math::Vector up, right;
    Math::Matrix frame;
    ScreenFrame(viewMatrix, up, right, frame);
    TurnInScreenFrame(frame, angleDegrees, start, set);
}

// Does not test the lock itself; both RotateInScreenPlane overloads do so before calling.
// angleDegrees is the increment since the last call, not the total of the drag.
void Moveable::TurnInScreenFrame(
    const Math::Matrix& frame, float angleDegrees, bool start, History::HistorySet* set)
{
    const Math::Point pivot = GetPivot();
    const Math::Matrix rotation = Product(
        { Translation(pivot), Inverse(frame), RotationX(-angleDegrees), frame, NegativeTranslation(pivot) });
    {
        HistoryStepScope history(set);
        Apply([&](Item3D* item) {
            auto* moveable = static_cast<Moveable*>(item);
            if (start)
                moveable->AddToHistory(history.Get());
            MoveableParameters& p = moveable->GetMoveableParameters();
            p.transformation = Product({ rotation, p.transformation });
        });
    }
    NotifyModified();
}

void Moveable::RotateInScreenPlane(const Math::Matrix& viewMatrix, const Math::Point&,
    const Math::Point& mousePoint, bool start, History::HistorySet* set)
{
    if (IsMovementLocked())
        return;
    Math::Vector up, right;
    Math::Matrix frame;
    ScreenFrame(viewMatrix, up, right, frame);
    float a = AngleOnCircle(viewMatrix, mousePoint, GetPivot(), Unit(up.Cross(right)) * 10.0f, right, up);
    m_rotationAngle = a;
    float applied = 0.0f;
    if (start) {
        m_rotationStartAngle = a;
        m_isRotating = true;
        // Angles are kept relative to the start, so the first following call applies only its own step.
        a = 0.0f;
    } else {
        if (a < m_rotationStartAngle)
            a += 360.0f;
        a -= m_rotationStartAngle;
        // After a start at 30, a mouse at 50 gives 20 and a step of 20; moving back to 45 gives 15
        // and a step of -5.
        applied = a - m_rotationApplied;
    }
    m_rotationApplied = a;
    TurnInScreenFrame(frame, applied, start, set);
}

} // namespace Zelk::Geometry
