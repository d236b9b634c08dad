// The plane a contour lies in most, by Newell's area vector.
#include "zelk/contours/OutlineNormal.h"

namespace Zelk::Contours {

Math::VectorD GetOutlineAreaVector(const std::vector<Math::GeometryObjectPoint>& points)
{
    Math::VectorD sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Math::Point& a = points[i].position;
        const Math::Point& b = points[(i + 1) % points.size()].position;
        // The square (0,0), (1,0), (1,1), (0,1) at z = 0 gets its z part from the third edge
        // alone: (1 - 0) * (1 + 1) = 2, twice its area.
        sum += Math::VectorD(double(a.y - b.y) * (a.z + b.z), double(a.z - b.z) * (a.x + b.x), double(a.x - b.x) * (a.y + b.y));
    }
    return sum;
}

Math::VectorD GetOutlineNormal(const std::vector<Math::GeometryObjectPoint>& points)
{
    Math::VectorD normal = GetOutlineAreaVector(points);
    // Negated so that a NaN length gives the zero vector too.
    if (!(normal.Normalize() > 0.0))
        return Math::VectorD();
    return normal;
}

} // namespace Zelk::Contours
