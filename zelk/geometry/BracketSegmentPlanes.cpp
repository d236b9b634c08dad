/*
 * Finds the planes and middle points that bound a run of bracketed teeth. Tooth indices lead to
 * brackets, and the two reference points of each bracket, moved into world coordinates, become an
 * ordered pair of sides from which positions and directions are averaged. The clip planes also use
 * the neighbours just outside the run, found by stepping along the arch. Results are written after
 * all lookups have succeeded, so a false return leaves the outputs as they were.
 */
#include "zelk/geometry/BracketSegmentPlanes.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/ClipPlane.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"

namespace Zelk::Geometry::BracketSegmentPlanes {

namespace {

constexpr float kOutward = 0.25f;

// The two side points of a bracket in world coordinates, b the one on or above the plane of its
// measurement points.
struct Sides {
    Math::Point a;
    Math::Point b;
    Math::Vector Direction() const
    {
        Math::Vector d(b - a);
        d.Normalize();
        return d;
    }
};

// The range check also catches the -1 that the neighbour functions return at the end of an arch,
// so such a neighbour counts as absent.
const Brackets::ToothBracket* PlacedBracket(const Geometry& scene, int index)
{
    if (index < 0 || index >= 32)
        return nullptr;
    const Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(index);
    return bracket && bracket->HasAllReferencePoints() ? bracket : nullptr;
}

bool SidesOf(const Geometry& scene, const Brackets::ToothBracket& bracket, int index, Sides& out)
{
    // Falls back to the jaw where the tooth is no object of its own; the matrix below is that of
    // whichever object was found.
    const GeometryObject* tooth = ItemsOf(scene).GetToothObjectOrJaw(static_cast<unsigned>(index));
    if (!tooth)
        return false;
    const Math::Matrix m = ItemsOf(scene).GetGeometryObjectMatrix(tooth->GetType());
    Math::Plane plane;
    // The third point is number 2 on incisors and canines and number 3 on other teeth, the last of
    // their three or four points.
    plane.SetByPoints(bracket.GetMeasurementPoint(0) * m, bracket.GetMeasurementPoint(1) * m,
        bracket.GetMeasurementPoint(bracket.IsIncisorOrCanine() ? 2 : 3) * m);
    const Math::Point r0 = bracket.GetReferencePoint(0) * m;
    const Math::Point r1 = bracket.GetReferencePoint(1) * m;
    // Only r1 is tested: on or above the plane it becomes b, otherwise r0 does.
    const bool firstAbove = plane.IsPointOnOrAbove(r1, Math::kEpsilonD);
    out.a = firstAbove ? r0 : r1;
    out.b = firstAbove ? r1 : r0;
    return true;
}

Math::Point Mid(const Math::Point& p, const Math::Point& q)
{
    return Math::Point((p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f, (p.z + q.z) * 0.5f);
}

// Two unit vectors count equally: (1, 0, 0) and (0, 1, 0) give about (0.707, 0.707, 0).
Math::Vector UnitSum(const Math::Vector& p, const Math::Vector& q)
{
    Math::Vector s = p + q;
    s.Normalize();
    return s;
}

} // namespace

// Indices grow away from the midline on both sides, so the step is +1 on the first side and -1 on
// the second: 1 gives 2, 9 gives 8, and 8 crosses the midline to 0. The ends 7 and 23 give -1.
int GetToothBeforeAlongArch(int index)
{
    if ((index >= 0 && index <= 6) || (index >= 16 && index <= 22))
        return index + 1;
    if (index == 8)
        return 0;
    if (index == 24)
        return 16;
    if ((index >= 9 && index <= 15) || (index >= 25 && index <= 31))
        return index - 1;
    return -1;
}

// The reverse walk: 2 gives 1, 0 crosses to 8, 8 gives 9. Here 15 and 31 are the ends.
int GetToothAfterAlongArch(int index)
{
    if (index == 0)
        return 8;
    if (index == 16)
        return 24;
    if ((index >= 1 && index <= 7) || (index >= 17 && index <= 23))
        return index - 1;
    if ((index >= 8 && index <= 14) || (index >= 24 && index <= 30))
        return index + 1;
    return -1;
}

bool GetBracketsSegmentClipPlanes(const Geometry& scene, int startIndex, int endIndex, const Math::Plane& reference,
    Math::ClipPlane& afterEnd, Math::ClipPlane& beforeStart)
{
    const Brackets::ToothBracket* start = PlacedBracket(scene, startIndex);
    const Brackets::ToothBracket* end = PlacedBracket(scene, endIndex);
    if (!start || !end)
        return false;
    const int beforeIndex = GetToothBeforeAlongArch(startIndex);
    const int afterIndex = GetToothAfterAlongArch(endIndex);
    const Brackets::ToothBracket* before = PlacedBracket(scene, beforeIndex);
    const Brackets::ToothBracket* after = PlacedBracket(scene, afterIndex);

    Sides p, s, e, n;
    // A neighbour without a placed bracket is allowed, but one that has a bracket and no object to
    // take a matrix from fails the whole call.
    if (before && !SidesOf(scene, *before, beforeIndex, p)) {
        Utils::Log("Geometry::GetBracketsSegmentClipPlanes before start bracket object not found");
        return false;
    }
    if (!SidesOf(scene, *start, startIndex, s)) {
        Utils::Log("Geometry::GetBracketsSegmentClipPlanes start bracket object not found");
        return false;
    }
    if (!SidesOf(scene, *end, endIndex, e)) {
        Utils::Log("Geometry::GetBracketsSegmentClipPlanes end bracket object not found");
        return false;
    }
    if (after && !SidesOf(scene, *after, afterIndex, n)) {
        Utils::Log("Geometry::GetBracketsSegmentClipPlanes after end bracket object not found");
        return false;
    }
    const Math::Vector up = reference.normal;
    // With a neighbour the cut goes halfway between the facing sides: previous b at 4 and start a
    // at 6 give 5. Without one it goes through the start bracket's own side.
    const Math::Point m1 = before ? Mid(p.b, s.a) : s.a;
    const Math::Vector w1 = before ? UnitSum(p.Direction(), s.Direction()) : s.Direction();
    // Perpendicular to both the side direction and up; together with up it spans a plane that
    // stands upright across the arch.
    const Math::Vector s1 = w1.Cross(up);
    const Math::Point m2 = after ? Mid(e.b, n.a) : e.b;
    const Math::Vector w2 = after ? UnitSum(e.Direction(), n.Direction()) : e.Direction();
    const Math::Vector s2 = w2.Cross(up);

    Math::ClipPlane first;
    first.SetPoints(m1, m1 - s1, m1 - s1 + up);
    // The segment lies on the plane's upper side.
    const bool turned = !first.plane.IsPointOnOrAbove(m2, Math::kEpsilonD);
    // Stepping along +s1 instead of -s1 reverses the turn of the three points and with it the
    // normal, while the plane stays in the same place.
    if (turned)
        first.SetPoints(m1, m1 + s1, m1 + s1 + up);
    Math::ClipPlane second;
    // Takes the opposite sign to the first plane, so the two normals face each other; the test
    // above decides for both.
    if (!turned)
        second.SetPoints(m2, m2 + s2, m2 + s2 + up);
    else
        second.SetPoints(m2, m2 - s2, m2 - s2 + up);
    // The offset must come before the points are copied to the outputs below.
    first.Offset(kOutward);
    second.Offset(kOutward);
    beforeStart.SetPoints(first.points[0], first.points[1], first.points[2]);
    afterEnd.SetPoints(second.points[0], second.points[1], second.points[2]);
    return true;
}

bool GetBracketsSegmentMiddlePointAndPlane(const Geometry& scene, int startIndex, int endIndex,
    const Math::Point& ignoredPoint, Math::Point& middle, Math::Vector& direction, bool first)
{
    static_cast<void>(ignoredPoint);
    const Brackets::ToothBracket* start
        = startIndex >= 0 && startIndex < 32 ? AppliancesOf(scene).GetToothBracket(startIndex) : nullptr;
    const Brackets::ToothBracket* end
        = endIndex >= 0 && endIndex < 32 ? AppliancesOf(scene).GetToothBracket(endIndex) : nullptr;
    if (!start || !end) {
        Utils::Log("Geometry::GetBracketsSegmentMiddlePointAndPlane brackets not found");
        return false;
    }
    Sides s1, s2;
    if (!SidesOf(scene, *start, startIndex, s1) || !SidesOf(scene, *end, endIndex, s2)) {
        Utils::Log("Geometry::GetBracketsSegmentMiddlePointAndPlane before start bracket object not found");
        return false;
    }
    direction = UnitSum(s1.Direction(), s2.Direction());
    // True joins the outer sides of the pair, false the inner ones. With sides at 0 and 4 on the
    // start bracket and 6 and 12 on the end bracket, the middle is 6 or 5.
    middle = first ? Mid(s1.a, s2.b) : Mid(s1.b, s2.a);
    return true;
}

} // namespace Zelk::Geometry::BracketSegmentPlanes
