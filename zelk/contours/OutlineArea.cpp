// A contour's area as the eye sees it along a view axis.
#include "zelk/contours/OutlineArea.h"

#include "zelk/contours/OutlinePolygons.h"

namespace Zelk::Contours {

double GetOutlineArea(const std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis)
{
    using namespace OutlinePolygons;
    return points.size() < 3 ? 0.0 : AreaOf(Project(points, Frame(axis)));
}

} // namespace Zelk::Contours
