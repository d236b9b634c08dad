/*
 * Steps along an arch of sixteen places to find the teeth beside a tooth, and names the side of
 * its crown on which a point lies. The side is read from two perpendicular directions across the
 * axis, both built from contour centroids: mesial from a neighbour's, buccal from the cross
 * product with the axis. Both functions step through ArchNeighbour, so they agree on which tooth
 * is beside which.
 */
#include "zelk/geometry/ToothCutSide.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/math/ArchOrder.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// The tooth beside along the arch towards the midline (the central incisor's is the other one) or
// away from it; -1 past the arch's end.
int ArchNeighbour(int t, bool mesial)
{
    const int place = Math::ArchPlace(t);
    if (place < 0)
        return -1;
    // Mesial raises places 0 to 7 and lowers 8 to 15, distal does the reverse: mesial of 7 is 8
    // and of 8 is 7, while distal of 0 gives -1, past the end.
    const int next = place + ((place < 8) == mesial ? 1 : -1);
    return next >= 0 && next < 16 ? Math::ArchOrder(t < 16)[static_cast<std::size_t>(next)] : -1;
}

} // namespace

std::vector<int> GetArchNeighbours(int t)
{
    std::vector<int> neighbours { ArchNeighbour(t, true) };
    if (const int distal = ArchNeighbour(t, false); distal >= 0)
        neighbours.push_back(distal);
    return neighbours;
}

ToothCutFailure::Side GetSideOnCrown(const Geometry& scene, int t, const Math::Point& at, const Math::VectorD& axis)
{
    const Contours::ToothContour* contour = scene.GetToothContourOfIndex(t);
    if (!contour || contour->GetPoints().empty())
        return ToothCutFailure::Side::None;
    const Math::PointD c = Contours::ToothContour::GetCentroid(contour->GetPoints());
    // Takes out the part of v along the axis, which needs an axis of unit length, so that height
    // on the crown has no say in the side.
    const auto across = [&axis](Math::VectorD v) {
        v -= axis * v.Dot(axis);
        v.Normalize();
        return v;
    };
    const auto centreOf = [&scene](int tooth, Math::PointD& centre) {
        const Contours::ToothContour* other = tooth >= 0 && tooth < 32 ? scene.GetToothContourOfIndex(tooth) : nullptr;
        if (!other || other->GetPoints().empty())
            return false;
        centre = Contours::ToothContour::GetCentroid(other->GetPoints());
        return true;
    };
    Math::VectorD mesial;
    Math::PointD other;
    if (centreOf(ArchNeighbour(t, true), other))
        mesial = across(Math::VectorD(other.x - c.x, other.y - c.y, other.z - c.z));
    else if (centreOf(ArchNeighbour(t, false), other))
        mesial = across(Math::VectorD(c.x - other.x, c.y - other.y, c.z - other.z));
    else
        mesial = across(Math::VectorD(-c.x, -c.y, -c.z));
    // The middle of the jaw's contours lies inside the arch.
    Math::PointD middle;
    int count = 0;
    const int first = t < 16 ? 0 : 16;
    for (int tooth = first; tooth < first + 16; ++tooth)
        if (Math::PointD centre; centreOf(tooth, centre)) {
            middle += centre;
            ++count;
        }
    // The cross product alone may point into the arch or out of it; the jaw's middle settles the
    // sign below.
    Math::VectorD buccal = axis.Cross(mesial);
    if (count > 0) {
        middle *= 1.0 / count;
        if (buccal.Dot(Math::VectorD(c.x - middle.x, c.y - middle.y, c.z - middle.z)) < 0.0)
            buccal = -buccal;
    }
    const Math::VectorD d = across(Math::VectorD(at.x - c.x, at.y - c.y, at.z - c.z));
    const double m = d.Dot(mesial), b = d.Dot(buccal);
    // The larger component decides and a tie goes along the arch: m = 0.6 with b = -0.8 gives
    // Lingual.
    if (std::abs(m) >= std::abs(b))
        return m >= 0.0 ? ToothCutFailure::Side::Mesial : ToothCutFailure::Side::Distal;
    return b >= 0.0 ? ToothCutFailure::Side::Buccal : ToothCutFailure::Side::Lingual;
}

} // namespace Zelk::Geometry
