/*
 * Computes the movements that go in front of an object's own placement. The constructor works out
 * the articulator and superimposition parts once, as its flags ask, and the const getters then
 * choose by type, group and bracket which of them an object gets. Matrices are built up so that
 * the call made last acts on a point first, which means the sequences read from bottom to top. The
 * wire placement is not governed by the flags and is read from the scene at each call.
 */
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"

#include <QDebug>

#include <cstdint>

namespace Zelk::Geometry {

namespace {

Math::Matrix Axes(const Math::Vector& a, const Math::Vector& b)
{
    Math::Matrix m;
    m.SetAxes(a, b);
    return m;
}

void TranslateBy(Math::Matrix& m, const Math::Point& p)
{
    m.Translate(p.x, p.y, p.z);
}

// A turn prepared in the condyle frame S about the point c.
Math::Matrix AboutPoint(const Math::Point& c, const Math::Matrix& s, const Math::Matrix& turn)
{
    // Read from the bottom: c goes to the origin, s turns into the condyle frame, the turn acts,
    // and the first two steps are undone.
    Math::Matrix m;
    TranslateBy(m, c);
    m.Multiply(Inverse(s));
    m.Multiply(turn);
    m.Multiply(s);
    TranslateBy(m, c * -1.0f);
    return m;
}

// Frame of three points: axes (x, x cross y) moved so that the middle of p0 and p1 is the origin.
Math::Matrix PointFrame(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2)
{
    const Math::Point e = (p0 + p1) * 0.5f;
    const Math::Vector x(p2 - e);
    const Math::Vector y(p0 - e);
    Math::Matrix m = Axes(x, x.Cross(y));
    TranslateBy(m, e * -1.0f);
    return m;
}

// Both ends belong to the range. The comparison is unsigned, so an object without a type (-1)
// becomes 4294967295 and lies outside a range such as 0 to 40.
bool InRange(int type, int first, int last)
{
    const auto t = static_cast<std::uint32_t>(type);
    return t >= static_cast<std::uint32_t>(first) && t <= static_cast<std::uint32_t>(last);
}

} // namespace

// A part that is not asked for, or has no scene to come from, stays identity, so GetMatrix can
// multiply by it without asking which flags were given.
GeometryObjectIndirectMatrix::GeometryObjectIndirectMatrix(const GeometryObjectScene* scene, int flags)
    : m_scene(scene)
{
    if (flags & Articulator)
        CalculateArticulatorMatrix();
    if ((flags & Superimposition) && m_scene && m_scene->IsSuperimpositionShown())
        m_superimpositionMatrix = m_scene->GetSuperimpositionMatrix();
}

void GeometryObjectIndirectMatrix::CalculateArticulatorMatrix()
{
    m_articulatorMatrix.SetIdentity();
    if (!m_scene)
        return;
    const ArticulatorState& a = m_scene->GetArticulator();
    const Math::Matrix global = m_scene->GetGlobalMatrix();
    // The difference of two transformed points leaves only the direction of the global z axis; the
    // translation drops out.
    Math::Vector forward(Math::Point(0, 0, 1) * global - Math::Point(0, 0, 0) * global);
    forward.Normalize();
    const Math::Point& r = a.rightCondylePoint;
    const Math::Point& l = a.leftCondylePoint;
    Math::Plane plane;
    plane.SetByPoints(r, l, l + forward);
    const Math::Matrix s = Axes(Math::Vector(r - l), plane.normal);

    const float eminence = (a.rightCondyleEminenceAngle + a.leftCondyleEminenceAngle) * 0.5f;
    Math::Matrix protrusion;
    // Turning, shifting and turning back leaves no rotation, only a shift by condylesProtrusion
    // along the slope. The slope is the mean of both sides: 30 and 40 degrees give 35.
    protrusion.RotateY(eminence);
    protrusion.Translate(0, 0, a.condylesProtrusion);
    protrusion.RotateY(-eminence);
    m_articulatorMatrix.Multiply(AboutPoint(l, s, protrusion));

    Math::Matrix opening;
    opening.RotateY(a.openingAngle);
    m_articulatorMatrix.Multiply(AboutPoint(l, s, opening));

    // A sideways turn about one condyle point: 2 turns about the right one, 1 about the left,
    // other values add nothing. The axis is tilted by the eminence angle of the opposite side, and
    // the two cases turn in opposite senses.
    if (a.rotateAround == 2) {
        Math::Matrix turn;
        turn.RotateY(a.leftCondyleEminenceAngle);
        turn.RotateX(-a.rightCondyleRotationAngle);
        turn.RotateY(-a.leftCondyleEminenceAngle);
        m_articulatorMatrix.Multiply(AboutPoint(r, s, turn));
    }
    if (a.rotateAround == 1) {
        Math::Matrix turn;
        turn.RotateY(a.rightCondyleEminenceAngle);
        turn.RotateX(a.leftCondyleRotationAngle);
        turn.RotateY(-a.rightCondyleEminenceAngle);
        m_articulatorMatrix.Multiply(AboutPoint(l, s, turn));
    }

    Math::Point sample[3];
    if (m_scene->GetJawMotionSample(sample)) {
        const Math::Matrix sampleFrame = PointFrame(sample[0], sample[1], sample[2]);
        const Math::Matrix reference = PointFrame(r, l, a.incisalPoint);
        // The sample frame is applied inside the frame of the condyle and incisal points. A sample
        // whose frame is the identity cancels out to no motion.
        Math::Matrix motion = Inverse(reference);
        motion.Multiply(sampleFrame);
        motion.Multiply(reference);
        m_articulatorMatrix.Multiply(motion);
    }
}

Math::Matrix GeometryObjectIndirectMatrix::GetArticulatorMatrix(const Moveable* item) const
{
    Math::Matrix result;
    if (item && item->GetMoveableParameters().lowerJaw)
        result.Multiply(m_articulatorMatrix);
    return result;
}

Math::Matrix GeometryObjectIndirectMatrix::GetMatrix(const GeometryObject* object) const
{
    Math::Matrix result;
    if (!object || !m_scene)
        return result;
    // The flag is read from the outermost item, so an object in a group follows the group's
    // setting and not its own.
    const Moveable* top = m_scene->GetOutermostItem(object);
    if (top && top->GetMoveableParameters().lowerJaw)
        result.Multiply(m_articulatorMatrix);

    const int type = object->GetType();
    if (m_scene->IsSuperimpositionShown()) {
        // Used when neither a comparison model nor a point type narrows it down: types from 0 to
        // the end of the mandible move.
        int first = 0, last = GeometryObjectTypes::GetMandibleLastType();
        bool rangeTest = true;
        int pointType = 0;
        if (m_scene->IsFirstComparisonModelShown()) {
            first = GeometryObjectTypes::GetFirstModelFirstType();
            last = GeometryObjectTypes::GetFirstModelLastType();
        } else if (m_scene->GetSuperimpositionPointType(pointType)) {
            const GeometryObject* q = m_scene->GetGeometryObjectOfType(pointType);
            if (q && q->IsInGroup()) {
                // A grouped target moves as a whole: membership of the same outermost group
                // decides, and the type range is left out so the matrix is not applied twice.
                rangeTest = false;
                if (m_scene->GetOutermostGroupID(q) == m_scene->GetOutermostGroupID(object))
                    result.Multiply(m_superimpositionMatrix);
            } else if (GeometryObjectTypes::IsLowerJawType(pointType)) {
                first = GeometryObjectTypes::GetMandibleFirstType();
                last = GeometryObjectTypes::GetMandibleLastType();
            } else if (GeometryObjectTypes::IsUpperJawType(pointType)) {
                first = GeometryObjectTypes::GetMaxillaFirstType();
                last = GeometryObjectTypes::GetMaxillaLastType();
            } else {
                // Belongs to neither jaw, so only objects of exactly this type move.
                first = last = pointType;
            }
        }
        if (rangeTest && InRange(type, first, last))
            result.Multiply(m_superimpositionMatrix);
    }

    const GeometryObjectBracket* bracket
        = GeometryObjectTypes::IsToothType(type) ? m_scene->GetToothBracketOfType(type) : nullptr;
    if (m_scene->IsTeethOnWire() && bracket && bracket->IsUsedAndPositioned() && bracket->IsOnWire()) {
        if (GeometryObjectTypes::IsLowerJawType(type))
            result.Multiply(m_scene->GetMandibleMatrix());
        result.Multiply(GetToothOnWire(object));
        // The caller multiplies by the global and model matrices afterwards. These two inverses
        // cancel them, leaving the tooth where the wire placement puts it.
        result.Multiply(Inverse(object->GetModelMatrix()));
        result.Multiply(Inverse(m_scene->GetGlobalMatrix()));
    }
    return result;
}

// Supplies the bracket's own wire point and first wire angle; whether the bracket is in use and on
// the wire is checked in GetToothOnWireAt, which returns identity if not.
Math::Matrix GeometryObjectIndirectMatrix::GetToothOnWire(const GeometryObject* object) const
{
    const GeometryObjectBracket* bracket = object && m_scene && GeometryObjectTypes::IsToothType(object->GetType())
        ? m_scene->GetToothBracketOfType(object->GetType())
        : nullptr;
    if (!bracket)
        return Math::Matrix();
    return GetToothOnWireAt(object, bracket->GetWirePosition(), bracket->GetWireAngle(0));
}

Math::Matrix GeometryObjectIndirectMatrix::GetToothOnWireAt(
    const GeometryObject* object, const Math::Point& wirePoint, float wireAngle) const
{
    Math::Matrix result;
    if (!object || !m_scene)
        return result;
    const int type = object->GetType();
    if (!GeometryObjectTypes::IsToothType(type))
        return result;
    const GeometryObjectBracket* bracket = m_scene->GetToothBracketOfType(type);
    if (!bracket || !bracket->IsUsedAndPositioned() || !bracket->IsOnWire())
        return result;
    if (type < 0)
        qDebug("attachment");
    const bool lower = GeometryObjectTypes::IsLowerJawType(type);
    // From the bottom up: the tooth is brought into its bracket's frame, flipped as needed, set
    // 0.4 off the wire, turned, moved to the wire point and placed with its arch. Reordering these
    // calls moves the tooth.
    result.Multiply(m_scene->GetArchPlacementMatrix(lower));
    TranslateBy(result, wirePoint);
    result.RotateZ(wireAngle);
    result.RotateY(bracket->GetWireAngle(1));
    // The offset changes sign for lingual brackets, which sit on the other side of the wire.
    result.Translate(bracket->IsLingual() ? -0.4f : 0.4f, 0.0f, 0.0f);
    if (lower)
        result.RotateX(180.0f);
    const float angulation = bracket->GetAngulation();
    // Exactly 90 or -90 does not flip. For a lower tooth with an angulation of 120 this half turn
    // follows the one above, and the two cancel.
    if (angulation > 90.0f || angulation < -90.0f)
        result.RotateX(180.0f);
    if (bracket->IsLingual())
        result.RotateZ(180.0f);
    result.Multiply(Inverse(bracket->GetPositionMatrix()));
    return result;
}

} // namespace Zelk::Geometry
