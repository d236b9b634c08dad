/*
 * Works out the sizes and directions of a cone from a contour's points. GetDiameters leans on
 * GetChord, which cuts the polyline with a plane; GetFrame and GetDepthBelow use planes in the
 * same way to get the ring's axes and the depth.
 */
#include "zelk/contours/ConeGeometry.h"

#include "zelk/contours/ContourScene.h"
#include "zelk/math/MathConstants.h"

namespace Zelk::Contours::ConeGeometry {

namespace {

Math::VectorD Direction(const Math::PointD& from, const Math::PointD& to)
{
    return Math::VectorD(to.x - from.x, to.y - from.y, to.z - from.z);
}

} // namespace

// The index counts in runs of eight, so 12 has place 4 and gives 0.175. The test for 0.13 looks at
// the index itself: 8 gives 0.13, while 16, also at place 0, falls through to 0.115.
double GetSizeFactor(int toothIndex)
{
    const int place = toothIndex % 8;
    if (place >= 4 && place <= 6)
        return 0.175;
    if (place == 3)
        return 0.1625;
    if (toothIndex == 0 || toothIndex == 8)
        return 0.13;
    return 0.115;
}

Math::VectorD GetChord(const std::vector<Math::GeometryObjectPoint>& points, const Math::PlaneD& plane)
{
    bool found = false;
    Math::PointD first, last;
    // The stretch from the last point back to the first is not tested; a closed contour must
    // repeat its first point to have that stretch cut.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Math::PointD a(points[i].position), b(points[i + 1].position);
        if (plane.IsPointOnOrAbove(a, Math::kEpsilonD) == plane.IsPointOnOrAbove(b, Math::kEpsilonD))
            continue;
        const Math::PointD cut = plane.IntersectLine(a, b);
        if (!found)
            first = cut;
        last = cut;
        found = true;
    }
    return found ? Direction(first, last) : Math::VectorD();
}

void GetDiameters(const ContourScene& scene, int toothIndex, const std::vector<Math::GeometryObjectPoint>& points,
    const Math::PointD& centre, Math::VectorD& d1, Math::VectorD& d2)
{
    d1 = Math::VectorD();
    d2 = Math::VectorD();
    Math::GeometryObjectPoint references[4];
    if (scene.GetToothReferencePoints(toothIndex, references)) {
        d1 = Direction(Math::PointD(references[1].position), Math::PointD(references[0].position));
        d2 = Direction(Math::PointD(references[3].position), Math::PointD(references[2].position));
        return;
    }
    // Each point's direction from the centre serves as the normal of a plane through the centre,
    // so the chords tried are square to those directions. Of equal chords the first stays.
    for (const Math::GeometryObjectPoint& p : points) {
        Math::PlaneD plane;
        plane.SetByPointAndNormal(centre, Direction(centre, Math::PointD(p.position)));
        const Math::VectorD chord = GetChord(points, plane);
        if (chord.Length() > d1.Length())
            d1 = chord;
    }
    Math::PlaneD across;
    across.SetByPointAndNormal(centre, d1);
    d2 = GetChord(points, across);
}

double GetDepthBelow(const Math::PlaneD& plane, const std::vector<Math::PointD>& positions)
{
    double depth = 0.0;
    for (const Math::PointD& p : positions)
        if (!plane.IsPointOnOrAbove(p, Math::kEpsilonD))
            depth = std::max(depth, plane.GetDistance(p));
    return depth;
}

void GetFrame(const Math::PointD& centre, const Math::VectorD& axisUnit, const Math::PointD& first, Math::VectorD& u,
    Math::VectorD& v)
{
    Math::PlaneD across;
    across.SetByPointAndNormal(centre, axisUnit);
    // Projecting first into the plane square to the axis makes u perpendicular to it. A first
    // point on the axis would project onto the centre and leave u no direction.
    u = Direction(centre, across.ProjectPoint(first));
    u.Normalize();
    v = u.Cross(axisUnit);
    v.Normalize();
}

} // namespace Zelk::Contours::ConeGeometry
