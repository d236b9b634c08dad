/*
 * Turns mouse input on an appliance's handles into changes of its settings. PickHandle tests the
 * shown handles in screen space and stores the hit one; Drag reads that stored handle on each move
 * and writes offsets or angles straight into the owner's settings; FinishDrag ends the drag and
 * reports whether a full placement is due. The rings are measured by angle through StepTurn, the
 * axis lines by the cursor's movement along them. Calls must come in that order, since the turn
 * sums and the due flag live in the gizmo between them.
 */
#include "zelk/brackets/ApplianceGizmo.h"

#include "zelk/brackets/BracketGizmo.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/BracketVectors.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/KeyboardState.h"

#include <Qt>

#include <algorithm>
#include <cmath>

namespace Zelk::Brackets {

namespace {

// Both tolerances are in normalized device coordinates, where the view is 2 wide: 0.03 corresponds
// to 15 pixels in a view of 1000.
constexpr float kAxisTolerance = 0.03f;
constexpr float kRingTolerance = 0.02f;
constexpr float kRingRadius = 5.0f;
// Shift makes the axis moves this many times finer.
constexpr float kFineFactor = 20.0f;
constexpr float kArmLimit = 7.0f;

bool AllReferencePoints(const BracketSettings& s)
{
    return s.referencePointSet[0] && s.referencePointSet[1] && s.referencePointSet[2] && s.referencePointSet[3];
}

// Dropping the depth after the projection makes later distances count on the screen only, however
// far apart the points lie in the scene.
Math::Point Flat(const Math::Point& p, const Math::Matrix& view)
{
    Math::Point s = p * view;
    s.z = 0.0f;
    return s;
}

void FixedPoints(const BracketSettings& s, Math::Point f[4])
{
    for (int i = 0; i < 4; ++i)
        f[i] = s.afterPositioningPoints[i].position;
}

// Returns a reference, so the angulation drag writes to whichever of the two values the current
// mode uses.
float& ModeAngulation(BracketSettings& s)
{
    return s.afterPositioningMode ? s.angulationAfterPositioning : s.angulation;
}

} // namespace

int ApplianceGizmo::PickHandle(const Seat& seat, const Math::Matrix& view, const Math::Point& cursor, float& depth)
{
    const BracketSettings& s = *seat.settings;
    // A motion appliance without its reference points keeps its handle as an unused one does.
    if (!s.use || (m_kind == Kind::Motion && !AllReferencePoints(s)))
        return 0;
    // Unlike the return above, this one also forgets the held handle, so a later Drag finds
    // nothing to move.
    if (!AllReferencePoints(s) || !seat.hasSection) {
        m_activeHandle = 0;
        return 0;
    }
    const Math::Point j(cursor.x, cursor.y, 0.0f);
    const Math::Point* t = seat.surface;
    // Mirrors T2 and T1 about T0, so that each axis can be gripped on both sides of the seat: with
    // T0 at 0 and T2 at 2 along the line, it runs from -2 to 2.
    const Math::Point hy = t[0] + (t[0] - t[2]);
    const Math::Point hx = t[0] + (t[0] - t[1]);
    if (s.showYAxis && BracketGizmo::IsNearProjectedSegment(Flat(hy, view), Flat(t[2], view), j, kAxisTolerance)) {
        depth = (hy * view).z;
        m_activeHandle = BracketGizmo::kMoveOcclusalGingival;
        return m_activeHandle;
    }
    if (s.showXAxis && BracketGizmo::IsNearProjectedSegment(Flat(hx, view), Flat(t[1], view), j, kAxisTolerance)) {
        depth = (hx * view).z;
        m_activeHandle = BracketGizmo::kMoveMesialDistal;
        return m_activeHandle;
    }

    Math::Point f[4];
    FixedPoints(s, f);
    const Math::Vector n = GetFrameNormal(f);
    // A ring around f[1], spanned by two vectors as long as its radius. Drag builds the same pairs
    // again, so a change of direction here must be made there too, or the picked and the dragged
    // ring no longer match.
    struct Ring {
        bool shown;
        Math::Vector sine, cosine;
        int code;
    };
    // The numeric value of the type doubles as the arm ring's radius, here and in Drag.
    const float armLength = static_cast<float>(s.type);
    const Ring rings[4] = {
        { s.showZAxis != 0, BracketGizmo::ScaledDirection(f[1], f[3], kRingRadius),
            BracketGizmo::ScaledDirection(f[0], f[1], kRingRadius), BracketGizmo::kAngulationRing },
        { s.showAfterPositioningAxis1, BracketGizmo::ScaledDirection(f[1], f[2], kRingRadius), n * kRingRadius,
            BracketGizmo::kCoronalRing },
        { s.showAfterPositioningAxis2, BracketGizmo::ScaledDirection(f[1], f[3], kRingRadius), n * -kRingRadius,
            BracketGizmo::kAxialRing },
        { m_kind == Kind::Motion && seat.showArmRing, BracketGizmo::ScaledDirection(f[1], f[3], armLength),
            BracketGizmo::ScaledDirection(f[0], f[1], armLength), BracketGizmo::kArmRing },
    };
    // The first ring hit wins, in array order and after both axis lines; depth is not compared
    // between handles. It is written only on a hit.
    for (const Ring& ring : rings) {
        if (!ring.shown)
            continue;
        const int a = BracketGizmo::PickRingChord(f[1], ring.sine, ring.cosine, view, j, kRingTolerance);
        if (a < 0)
            continue;
        // A motion appliance measures its angulation and arm rings at the chord's far end.
        const bool farEnd = m_kind == Kind::Motion
            && (ring.code == BracketGizmo::kAngulationRing || ring.code == BracketGizmo::kArmRing);
        depth = (BracketGizmo::GetRingPoint(f[1], ring.sine, ring.cosine, float(farEnd ? a + 10 : a)) * view).z;
        m_dragStart = j;
        m_activeHandle = ring.code;
        return m_activeHandle;
    }
    m_activeHandle = 0;
    return 0;
}

// Returns the turn since the last call, while sum holds the turn since the start. With wrap, an
// angle below the start counts as past the full circle: from start 350, a move to 355 gives 5, and
// then 2 is read as 362 and gives 7. Turning back below the start gives a large step instead, 358
// for two degrees.
float ApplianceGizmo::StepTurn(Turn& turn, float angle, bool isStart, bool wrap)
{
    turn.angle = angle;
    if (isStart) {
        turn.start = angle;
        turn.sum = 0.0f;
        return 0.0f;
    }
    if (wrap && angle < turn.start)
        angle += 360.0f;
    turn.angle = angle;
    const float step = angle - turn.start - turn.sum;
    turn.sum = angle - turn.start;
    return step;
}

bool ApplianceGizmo::Drag(const Seat& seat, const Math::Matrix& view, const Math::Point& previous,
    const Math::Point& current, bool isStart, bool onWires, bool attachmentDrag, void* record,
    void (*callRecord)(void*))
{
    BracketSettings& s = *seat.settings;
    if (!s.use || !AllReferencePoints(s) || s.accept)
        return false;
    const bool motion = m_kind == Kind::Motion;
    const bool fine = Utils::KeyboardState::Instance().IsPressed(Qt::Key_Shift);
    const float turnSign = onWires ? -1.0f : 1.0f;
    const bool afterMode = !motion && s.afterPositioningMode != 0;
    // Motion appliance drags record no undo.
    const auto startUndo = [&]() {
        if (isStart && !motion)
            callRecord(record);
    };
    const Math::Point* t = seat.surface;
    Math::Point f[4];
    FixedPoints(s, f);
    Math::Point cursor = current;

    switch (m_activeHandle) {
    case BracketGizmo::kMoveMesialDistal:
    case BracketGizmo::kMoveOcclusalGingival: {
        const bool mesial = m_activeHandle == BracketGizmo::kMoveMesialDistal;
        const Math::Point ca = Flat(t[0], view);
        const Math::Point cb = Flat(mesial ? t[1] : t[2], view);
        Math::Plane pa;
        // This plane holds the projected axis line and the viewing direction, so projecting the
        // cursor onto it keeps only the movement along the line.
        pa.SetByPoints(ca, cb, cb + Math::Vector(0.0f, 0.0f, 1.0f));
        const Math::Point prev(previous.x, previous.y, 0.0f);
        const Math::Point cur(current.x, current.y, 0.0f);
        const Math::Vector e(pa.ProjectPoint(prev) - pa.ProjectPoint(cur));
        const float length = static_cast<float>(e.Length()) / (fine ? kFineFactor : 1.0f);
        // The sign of the move: 1 when the cursor goes from T0 towards T1 or T2, -1 when it goes
        // the other way. length itself has no sign.
        const float k = Math::Unit(e).Dot(Math::Unit(Math::Vector(ca - cb)));
        if (mesial) {
            const float step = -length * turnSign;
            if (afterMode) {
                startUndo();
                s.offsetLeftRightAfterPositioning += 3.0f * k * step;
                return true;
            }
            startUndo();
            // Off the wires, a move of 0.1 towards T1 takes a centre of 0.5 to 0.4, or to 0.6 on a
            // lingual appliance. The clamp keeps the centre off both ends.
            const float change = seat.lingual ? k * -step : k * step;
            s.mesialDistalCenter = std::clamp(s.mesialDistalCenter + change, 0.01f, 0.99f);
            if (!attachmentDrag)
                m_recalculateOnRelease = true;
            return true;
        }
        // The screen step along the line towards T2, taken back into model units.
        Math::Matrix inverse = view;
        inverse.Invert();
        const Math::Point v0 = t[0] * view;
        const Math::Point v2 = t[2] * view;
        const Math::Vector along = Math::Unit(Math::Vector(v2.x - v0.x, v2.y - v0.y, 0.0f));
        // v0 still has its depth and along has none, so the step is taken back to model space from
        // T0's own depth.
        const Math::Point moved = (v0 + along * length) * inverse;
        float j = t[0].Distance(moved);
        if (onWires)
            j = -j;
        if (afterMode) {
            startUndo();
            s.offsetUpDownAfterPositioning -= std::clamp(k * j, -1.0f, 1.0f);
            return true;
        }
        // A move of 0.5 towards T2 takes an offset of 4 to 3.5. The lower limit is applied last
        // and so wins when maxOffset is below 1, a case std::clamp does not allow.
        float offset = std::min(s.bracketOffset - k * j, seat.maxOffset);
        offset = std::max(offset, 1.0f);
        startUndo();
        s.bracketOffset = offset;
        m_recalculateOnRelease = true;
        return true;
    }
    case BracketGizmo::kAxialRing:
    case BracketGizmo::kCoronalRing: {
        const bool axial = m_activeHandle == BracketGizmo::kAxialRing;
        const Math::Vector n = GetFrameNormal(f);
        const Math::Vector a = BracketGizmo::ScaledDirection(f[1], axial ? f[3] : f[2], kRingRadius);
        const Math::Vector b = axial ? Math::Unit(-n) * kRingRadius : n * kRingRadius;
        const float g = BracketGizmo::GetDragAngle(view, f[1], a, b, cursor);
        if (isStart) {
            if (axial)
                m_showAngulationArc = false;
            else
                m_dragStart = current;
        }
        startUndo();
        const float step = StepTurn(axial ? m_axial : m_coronal, g, isStart, true) * turnSign;
        if (axial) {
            s.aroundAxial -= step;
            m_axialRotated = true;
        } else {
            s.aroundSagittal += step;
            m_coronalRotated = true;
        }
        m_recalculateOnRelease = true;
        return true;
    }
    case BracketGizmo::kAngulationRing:
    case BracketGizmo::kArmRing: {
        const bool arm = m_activeHandle == BracketGizmo::kArmRing;
        if (arm && !motion)
            return false;
        // The angulation ring is turned where the wire puts the tooth: its points go there and the
        // view is taken back through the same placement. The arm ring keeps the tooth's frame.
        Math::Matrix frame;
        Math::Matrix ringView = view;
        // If the placement cannot be inverted, the frame becomes the identity and the view stays
        // as it was, so points and view still belong together.
        if (!arm) {
            frame = m_wireFrame;
            Math::Matrix back = frame;
            if (back.Invert())
                ringView.Multiply(back);
            else
                frame = Math::Matrix();
        }
        // An ordinary drag keeps the points of its start, so all its angles are measured from the
        // same directions. An attachment drag takes them afresh on each move.
        if (isStart || attachmentDrag)
            for (int i = 0; i < 4; ++i)
                m_dragFixed[i] = f[i] * frame;
        const float radius = arm ? static_cast<float>(s.type) : kRingRadius;
        const Math::Vector a = BracketGizmo::ScaledDirection(m_dragFixed[1], m_dragFixed[3], radius);
        const Math::Vector b = BracketGizmo::ScaledDirection(m_dragFixed[0], m_dragFixed[1], radius);
        const float g = BracketGizmo::GetDragAngle(ringView, m_dragFixed[1], a, b, cursor);
        float step = 0.0f;
        if (isStart && !attachmentDrag) {
            m_angulation = Turn { g, g, 0.0f };
            m_showAngulationArc = motion || !afterMode;
            startUndo();
        } else {
            // An attachment drag measures from zero without wrapping, and its sum is not reset, so
            // a step is the difference from the last angle: 30 followed by 25 gives -5.
            if (attachmentDrag)
                m_angulation.start = 0.0f;
            step = StepTurn(m_angulation, g, false, !attachmentDrag);
        }
        // Without this, a turn back of two degrees would arrive as 358, run into the limit below
        // and pass 351 degrees on to the angulation.
        if (arm) {
            // A turn just short of a full circle is a small turn the other way.
            if (360.0f - step < 20.0f)
                step -= 360.0f;
            else if (step + 360.0f < 20.0f)
                step += 360.0f;
            s.motionValue2 += step;
            // The arm turns at most 7 degrees; the rest turns the whole appliance.
            if (s.motionValue2 > kArmLimit) {
                s.angulation -= s.motionValue2 - kArmLimit;
                s.motionValue2 = kArmLimit;
            } else if (s.motionValue2 < -kArmLimit) {
                s.angulation -= s.motionValue2 + kArmLimit;
                s.motionValue2 = -kArmLimit;
            }
        } else {
            ModeAngulation(s) -= step * turnSign;
        }
        if (!attachmentDrag)
            m_recalculateOnRelease = true;
        return true;
    }
    default:
        return false;
    }
}

bool ApplianceGizmo::FinishDrag(const Seat& seat)
{
    const BracketSettings& s = *seat.settings;
    if (!s.use || !AllReferencePoints(s))
        return false;
    m_axialRotated = false;
    m_coronalRotated = false;
    m_showAngulationArc = false;
    // Read and cleared together, so a placement is reported once per drag. The early return above
    // leaves the flags as they are.
    const bool due = m_recalculateOnRelease;
    m_recalculateOnRelease = false;
    return due;
}

} // namespace Zelk::Brackets
