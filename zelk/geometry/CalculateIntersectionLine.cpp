/*
 * Finds where two scene objects' surfaces cross by handing both, with their boxes and world
 * matrices, to ContactTests, which appends the segments.
 */
#include "zelk/geometry/CalculateIntersectionLine.h"

#include "zelk/geometry/ContactMaps.h"
#include "zelk/geometry/ContactTests.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

std::vector<std::pair<Math::Point, Math::Point>> CalculateIntersectionLine(
    const Geometry& scene, GeometryObject* a, GeometryObject* b)
{
    std::vector<std::pair<Math::Point, Math::Point>> segments;
    if (!a || !b)
        return segments;
    const Math::Matrix ma = ContactMaps::GetWorldMatrix(scene, *a, nullptr);
    const Math::Matrix mb = ContactMaps::GetWorldMatrix(scene, *b, nullptr);
    // Both boxes are recalculated before AddIntersectionSegments receives them, so it does not
    // work from bounds left by an earlier shape.
    a->CalculateBoundBox();
    b->CalculateBoundBox();
    ContactTests::AddIntersectionSegments(*a, a->GetBoundBox(), ma, *b, b->GetBoundBox(), mb, segments);
    return segments;
}

} // namespace Zelk::Geometry
