/*
 * Turns a picked outline into bounding planes and tests points against them. GetOutlinePlanes
 * builds the list once, and IsInside then takes it for each point.
 */
#include "zelk/measurements/SegmentAreaMeasurement.h"

#include "zelk/math/MathConstants.h"
#include "zelk/measurements/CustomPlaneRef.h"

namespace Zelk::Measurements {

namespace {

// The tolerance of the side test: a vertex exactly on a plane is not inside.

} // namespace

std::vector<Math::Plane> SegmentAreaMeasurement::GetOutlinePlanes(const std::vector<Math::Point>& outline)
{
    std::vector<Math::Plane> planes;
    const std::size_t n = outline.size();
    if (n < 3)
        return planes;
    planes.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        Math::Plane plane;
        // The modulo closes the outline: with four points the last two planes use points 2, 3, 0
        // and 3, 0, 1.
        plane.SetByPoints(outline[k], outline[(k + 1) % n], outline[(k + 2) % n]);
        if (HasNormal(plane))
            planes.push_back(plane);
    }
    return planes;
}

bool SegmentAreaMeasurement::IsInside(const std::vector<Math::Plane>& planes, const Math::Point& p)
{
    // One failing plane settles the answer.
    for (const Math::Plane& plane : planes)
        if (plane.IsPointOnOrAbove(p, Math::kEpsilonD))
            return false;
    return true;
}

} // namespace Zelk::Measurements
