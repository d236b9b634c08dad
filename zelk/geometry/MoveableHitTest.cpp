/*
 * Finds which gizmo handle lies under the mouse by projecting the handles as straight pieces into
 * the plane of the screen point and measuring distances there. HitTestHandles picks the classic or
 * the custom test by the same setting DrawGizmo uses, while HitTestAttachmentHandles offers a
 * smaller set of handles. Handles are tried in a fixed order and the first hit is returned, so the
 * order decides where handles overlap. The custom tests also write m_handleHighlight, which the
 * drawing reads, and ring hits can store ringHalfStart. The axes are read as they stand; nothing
 * here calls CalculateLocalAxes.
 */
#include "zelk/geometry/Moveable.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GizmoRing.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/KeyboardState.h"

#include <Qt>

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

constexpr float kArrowThreshold = 0.03f;

using Settings = ApplicationSettings::ApplicationSettings;

// One straight piece of a handle projected to the screen (z dropped).
struct ScreenPiece {
    Math::Point a;
    Math::Point b;
    Math::Plane line; // vertical plane through the piece
    float length;

    ScreenPiece(const Math::Matrix& viewMatrix, const Math::Point& from, const Math::Point& to)
        : a(from * viewMatrix)
        , b(to * viewMatrix)
    {
        a.z = 0.0f;
        b.z = 0.0f;
        // The third point is raised in z, which makes the plane stand upright on the screen. Its
        // distance to a point with z = 0 is then the flat distance to the endless line through a
        // and b.
        line.SetByPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
        length = a.Distance(b);
    }
    // A degenerate piece gives a NaN distance, which never hits.
    bool IsOnLine(const Math::Point& m, double threshold) const { return line.GetDistance(m) < threshold; }
    bool IsBetweenEnds(const Math::Point& m, bool acceptEnds) const
    {
        // Close to the line, a point is between the ends if it is nearer to both than they are to
        // each other. On a piece from 0 to 10, a mouse at 4 passes with 4 and 6, one at 11 fails
        // with 11.
        if (acceptEnds)
            return m.Distance(a) <= length && m.Distance(b) <= length;
        return m.Distance(a) < length && m.Distance(b) < length;
    }
};

Math::Point Flat(const Math::Point& p)
{
    return Math::Point(p.x, p.y, 0.0f);
}

// The mouse lies within threshold of the piece's line and between its ends.
bool HitsPiece(const Math::Matrix& viewMatrix, const Math::Point& mouse, const Math::Point& from,
    const Math::Point& to, float threshold, bool acceptEnds = false)
{
    const ScreenPiece piece(viewMatrix, from, to);
    const Math::Point m = Flat(mouse);
    return piece.IsOnLine(m, threshold) && piece.IsBetweenEnds(m, acceptEnds);
}

// The Ctrl+Shift chord test: close to the chord and to both of its ends.
bool HitsShortChord(
    const Math::Matrix& viewMatrix, const Math::Point& mouse, const Math::Point& from, const Math::Point& to)
{
    const ScreenPiece piece(viewMatrix, from, to);
    const Math::Point m = Flat(mouse);
    // A point can be within 0.1 of both ends only if the chord projects to less than 0.2, so a
    // longer chord never hits.
    return piece.IsOnLine(m, 0.1) && m.Distance(piece.a) < 0.1f && m.Distance(piece.b) < 0.1f;
}

bool IsCtrlShiftHeld()
{
    const Utils::KeyboardState& keys = Utils::KeyboardState::Instance();
    return keys.IsPressed(Qt::Key_Control) && keys.IsPressed(Qt::Key_Shift);
}

} // namespace

Math::Point Moveable::GetGizmoPivot() const
{
    Math::Point pivot = GetPivot();
    // On the mandible the pivot follows the mandible matrix. Drawing and hit tests both take it
    // from here, so they stay in step.
    if (IsOnMandible() && m_owner)
        pivot = pivot * m_ownerScene->GetMandibleMatrix();
    return pivot;
}

int Moveable::HitTestHandles(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    if (Settings::Instance().GetCustomGizmosDesign())
        return HitTestCustom(viewMatrix, screenPoint, mode);
    return HitTestClassic(viewMatrix, screenPoint, mode);
}

namespace {

bool HitsCtrlShiftRing(const Math::Matrix& viewMatrix, const Math::Point& mouse, const GizmoRing& ring)
{
    for (int i = 0; i < 360; i += 10)
        if (HitsShortChord(viewMatrix, mouse, ring.At(float(i)), ring.At(float(i + 10))))
            return true;
    return false;
}

} // namespace

int Moveable::HitTestClassic(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    const Math::Point p = GetGizmoPivot();
    const float radius = Settings::Instance().GetGizmosRadius();
    // With both keys held, only an axial ring of fixed radius 3 is tested, whatever the mode and
    // the drawn radius; a miss does not fall through to other handles.
    if (IsCtrlShiftHeld()) {
        const GizmoRing ring = GizmoRing::Make(RingAxial, p, 3.0f, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        return HitsCtrlShiftRing(viewMatrix, screenPoint, ring) ? RingAxial : HandleNone;
    }

    const auto arrow = [&](const Math::Vector& axis) {
        return HitsPiece(viewMatrix, screenPoint, p, p + Unit(axis) * radius, kArrowThreshold);
    };
    const auto ring10 = [&](int flag) {
        const GizmoRing ring = GizmoRing::Make(flag, p, radius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        for (int i = 0; i < 360; i += 10)
            if (HitsPiece(
                    viewMatrix, screenPoint, ring.At(float(i)), ring.At(float(i + 10)), kArrowThreshold))
                return true;
        return false;
    };

    if (arrow(m_sagittalAxis))
        return ArrowSagittal;
    if (mode == 1) {
        // Every whole degree starts a chord, so the hit also says where on the ring the drag begins.
        const GizmoRing ring = GizmoRing::Make(RingSagittal, p, radius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        // The chords overlap and the first one hit wins, so the stored degree can lie some degrees
        // before the mouse: near 45.5 degrees the chord 35 to 45 ends too early and 36 to 46 can
        // hit, storing 36.
        for (int i = 0; i < 360; ++i) {
            if (HitsPiece(viewMatrix, screenPoint, ring.At(float(i)), ring.At(float(i + 10)), kArrowThreshold,
                    true)) {
                GetMoveableParameters().ringHalfStart = i;
                return RingSagittal;
            }
        }
    }
    if (arrow(m_coronalAxis))
        return ArrowCoronal;
    if (mode == 1 && ring10(RingCoronal))
        return RingCoronal;
    if (arrow(m_axialAxis))
        return ArrowAxial;
    if (mode == 1 && ring10(RingAxial))
        return RingAxial;
    return HandleNone;
}

bool Moveable::HitTestCustomArrow(const Math::Matrix& viewMatrix, const Math::Point& m, int arrow,
    float inner, float outer, int highlightIndex)
{
    const Math::Point p = GetGizmoPivot();
    const Math::Vector axis = Unit(GetAxis(arrow));
    const Math::Point positiveFrom = p + axis * inner, positiveTo = p + axis * outer;
    const Math::Point negativeFrom = p - axis * inner, negativeTo = p - axis * outer;
    bool& first = m_handleHighlight[highlightIndex];
    bool& second = m_handleHighlight[highlightIndex + 1];
    // Both pieces lie on one line, so the line test of the positive piece serves for both.
    const ScreenPiece positive(viewMatrix, positiveFrom, positiveTo);
    const Math::Point mouse = Flat(m);
    if (positive.IsOnLine(mouse, kArrowThreshold)) {
        if (positive.IsBetweenEnds(mouse, false)) {
            first = true;
            return true;
        }
        if (ScreenPiece(viewMatrix, negativeFrom, negativeTo).IsBetweenEnds(mouse, false)) {
            second = true;
            return true;
        }
    }
    // A miss clears both flags, so IsHandleDrawable no longer hides the other handles on account
    // of this one.
    first = false;
    second = false;
    return false;
}

int Moveable::HitTestCustomRing(const Math::Matrix& viewMatrix, const Math::Point& m, int ringFlag,
    float firstThreshold, int highlightIndex)
{
    // A gap outside 0 to 9999 degrees gives no usable range to walk; HitTestCustom turns the -1
    // into HandleNone.
    if (m_ringGapDegrees < 0.0f || m_ringGapDegrees > 9999.0f)
        return -1;
    const GizmoRing ring
        = GizmoRing::Make(ringFlag, GetGizmoPivot(), m_ringRadius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
    const float halfWidth = m_ringGapDegrees + m_arrowheadDegrees;
    const auto hitsPiece = [&](float centre, float threshold) {
        const float from = centre - halfWidth, to = centre + halfWidth;
        // Chords of 2 degrees start at each degree, so they overlap and leave no hole at the
        // joints, where the end test is strict. With a half width of 13 around 45 they run from 32
        // to 58, the last one cut to 57 to 58.
        for (float t = from; t < to; t += 1.0f)
            if (HitsPiece(viewMatrix, m, ring.At(t), ring.At(std::min(t + 2.0f, to)), threshold))
                return true;
        return false;
    };
    if (hitsPiece(45.0f, firstThreshold)) {
        GetMoveableParameters().ringHalfStart = 45;
        m_handleHighlight[highlightIndex] = true;
        return ringFlag;
    }
    // This piece has a fixed threshold; firstThreshold applies to the one at 45 degrees alone,
    // where the sagittal ring gets 0.12.
    if (hitsPiece(225.0f, 0.05f)) {
        GetMoveableParameters().ringHalfStart = 225;
        m_handleHighlight[highlightIndex + 1] = true;
        return ringFlag;
    }
    m_handleHighlight[highlightIndex] = false;
    m_handleHighlight[highlightIndex + 1] = false;
    return HandleNone;
}

int Moveable::HitTestCustom(const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    if (IsCtrlShiftHeld()) {
        const GizmoRing ring
            = GizmoRing::Make(RingAxial, GetGizmoPivot(), 3.0f, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        return HitsCtrlShiftRing(viewMatrix, screenPoint, ring) ? RingAxial : HandleNone;
    }
    const float inner = m_ringRadius - m_lineLength;
    const float outer = m_ringRadius + m_arrowheadLength;
    const auto ringResult = [&](int flag, float firstThreshold, int index, int& result) {
        result = HitTestCustomRing(viewMatrix, screenPoint, flag, firstThreshold, index);
        return result != HandleNone;
    };
    int result = HandleNone;
    if (HitTestCustomArrow(viewMatrix, screenPoint, ArrowSagittal, inner, outer, 0))
        return ArrowSagittal;
    if (mode == 1 && ringResult(RingSagittal, 0.12f, 10, result))
        return result < 0 ? HandleNone : result;
    if (HitTestCustomArrow(viewMatrix, screenPoint, ArrowCoronal, inner, outer, 4))
        return ArrowCoronal;
    if (mode == 1 && ringResult(RingCoronal, 0.05f, 6, result))
        return result < 0 ? HandleNone : result;
    if (HitTestCustomArrow(viewMatrix, screenPoint, ArrowAxial, inner, outer, 8))
        return ArrowAxial;
    if (mode == 1 && ringResult(RingAxial, 0.05f, 2, result))
        return result < 0 ? HandleNone : result;
    return HandleNone;
}

int Moveable::HitTestAttachmentHandles(
    const Math::Matrix& viewMatrix, const Math::Point& screenPoint, int mode)
{
    if (!Settings::Instance().GetCustomGizmosDesign()) {
        const Math::Point p = GetGizmoPivot();
        const float radius = Settings::Instance().GetGizmosRadius();
        if (HitsPiece(viewMatrix, screenPoint, p, p + Unit(m_sagittalAxis) * radius, kArrowThreshold))
            return ArrowSagittal;
        if (mode == 1) {
            const GizmoRing ring = GizmoRing::Make(RingCoronal, p, radius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
            for (int i = 0; i < 360; i += 10)
                if (HitsPiece(
                        viewMatrix, screenPoint, ring.At(float(i)), ring.At(float(i + 10)), kArrowThreshold))
                    return RingCoronal;
        }
        if (HitsPiece(viewMatrix, screenPoint, p, p + Unit(m_axialAxis) * radius, kArrowThreshold))
            return ArrowAxial;
        return HandleNone;
    }

    // Unlike in HitTestCustom, the range of the arrows ends at the ring radius, without the
    // arrowheads, and starts at a fixed share of it: 8.5 to 10 for a radius of 10.
    const float inner = 0.85f * m_ringRadius;
    const float outer = m_ringRadius;
    if (HitTestCustomArrow(viewMatrix, screenPoint, ArrowSagittal, inner, outer, 0))
        return ArrowSagittal;
    if (mode == 1) {
        const GizmoRing ring = GizmoRing::Make(
            RingCoronal, GetGizmoPivot(), m_ringRadius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        // One chord of 10 degrees stands for the whole piece, and ringHalfStart stays untouched on
        // this path.
        if (HitsPiece(viewMatrix, screenPoint, ring.At(40.0f), ring.At(50.0f), kArrowThreshold)) {
            m_handleHighlight[6] = true;
            return RingCoronal;
        }
        if (HitsPiece(viewMatrix, screenPoint, ring.At(220.0f), ring.At(230.0f), kArrowThreshold)) {
            m_handleHighlight[7] = true;
            return RingCoronal;
        }
        // Flags 6 and 7 are the pair of the coronal ring; in other modes the ring is not tested
        // and they keep their values.
        m_handleHighlight[6] = false;
        m_handleHighlight[7] = false;
    }
    if (HitTestCustomArrow(viewMatrix, screenPoint, ArrowAxial, inner, outer, 8))
        return ArrowAxial;
    return HandleNone;
}

} // namespace Zelk::Geometry
