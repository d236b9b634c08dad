#pragma once

#include "zelk/math/GeometryObjectPoint.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Seen from the occlusal side (in plan), whether p lies inside the closed line, and its distance to
// the line: what a drawn contour holds as the eye reads it from above.
template <typename Position>
bool InsideInPlan(const std::vector<Zelk::Math::GeometryObjectPoint>& line, const Position& p, double& distance)
{
    bool inside = false;
    distance = 1e9;
    for (std::size_t k = 0, j = line.size() - 1; k < line.size(); j = k++) {
        const Zelk::Math::Point& a = line[k].position;
        const Zelk::Math::Point& b = line[j].position;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, length2 = dx * dx + dy * dy;
        const double t = length2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
        distance = std::min(distance, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
    return inside;
}
