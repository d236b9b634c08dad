#include "zelk/contours/DistanceToPolylines.h"

#include <algorithm>
#include <limits>

namespace Zelk::Contours {

double DistanceToSegment(const Math::PointD& p, const Math::PointD& a, const Math::PointD& b)
{
    const Math::PointD along = b - a, to = p - a;
    const double length2 = along.x * along.x + along.y * along.y + along.z * along.z;
    const double t
        = length2 > 0.0 ? std::clamp((to.x * along.x + to.y * along.y + to.z * along.z) / length2, 0.0, 1.0) : 0.0;
    return p.Distance(Math::PointD(a.x + t * along.x, a.y + t * along.y, a.z + t * along.z));
}

double DistanceToPolylines(const Math::PointD& p, const std::vector<std::vector<Math::PointD>>& lines)
{
    double nearest = std::numeric_limits<double>::max();
    for (const std::vector<Math::PointD>& line : lines)
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            nearest = std::min(nearest, DistanceToSegment(p, line[k], line[k + 1]));
    return nearest;
}

} // namespace Zelk::Contours
