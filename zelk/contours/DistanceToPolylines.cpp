/*
 * Measures how far a point lies from lines in space, segment by segment. DistanceToPolylines goes
 * over every segment for the least distance, while PolylinesNear boxes each line once and then
 * answers only whether one passes within a given distance.
 */
#include "zelk/contours/DistanceToPolylines.h"

#include <algorithm>
#include <limits>

namespace Zelk::Contours {

double DistanceToSegment(const Math::PointD& p, const Math::PointD& a, const Math::PointD& b)
{
    const Math::PointD along = b - a, to = p - a;
    const double length2 = along.x * along.x + along.y * along.y + along.z * along.z;
    // The foot of the perpendicular as a share of the segment, held to its ends: for a at 0, b at
    // 10 on x and p at (13, 4, 0), 130 / 100 is cut to 1 and the distance is 5, to b. A segment of
    // no length counts as its point a.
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

PolylinesNear::PolylinesNear(const std::vector<std::vector<Math::PointD>>& lines) : m_lines(lines)
{
    for (const std::vector<Math::PointD>& line : lines) {
        Math::PointD low(1e300, 1e300, 1e300), high(-1e300, -1e300, -1e300);
        for (const Math::PointD& p : line) {
            low = Math::PointD(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Math::PointD(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        // A line without points keeps its inverted box, so that boxes and lines share one index;
        // the box test then passes over it.
        m_low.push_back(low);
        m_high.push_back(high);
    }
}

int PolylinesNear::LineNearerThan(const Math::PointD& p, double distance) const
{
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        const Math::PointD& low = m_low[n];
        const Math::PointD& high = m_high[n];
        // A segment never leaves the box of its ends, so a point more than distance outside on one
        // axis cannot be near enough.
        if (p.x < low.x - distance || p.x > high.x + distance || p.y < low.y - distance || p.y > high.y + distance
            || p.z < low.z - distance || p.z > high.z + distance)
            continue;
        const std::vector<Math::PointD>& line = m_lines[n];
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            if (DistanceToSegment(p, line[k], line[k + 1]) < distance)
                return static_cast<int>(n);
    }
    return -1;
}

} // namespace Zelk::Contours
