#pragma once

#include "support/GeneratedJaws.h"

#include <algorithm>
#include <cmath>
#include <vector>

// How far a line drawn round a generated crown lies from the crown's foot, as the eye sees it from
// the occlusal side: the foot is the generator's own outline of the crown (where it meets the gum or
// a neighbour rises over it), traced finely round its centre.
namespace CrownFootDistance {

struct Distances {
    double worstInside = 0.0; // the largest distance of a point inside the foot, on its own crown
    double worstOntoNeighbour = 0.0; // the largest distance of a point onto a neighbour's crown
    double worstOutside = 0.0; // the largest distance of a point outside the foot, anywhere
    int points = 0;
};

// The crown's foot as a closed polygon in the plane.
inline std::vector<Zelk::Math::Point> FootOutline(const GeneratedJaws::Jaw& jaw, int fdi)
{
    std::vector<Zelk::Math::Point> outline;
    constexpr int kSteps = 720;
    for (int k = 0; k < kSteps; ++k)
        outline.push_back(jaw.FootInPlane(fdi, 2.0 * GeneratedJaws::kPi * k / kSteps, 0.0));
    return outline;
}

inline double DistanceToOutline(const std::vector<Zelk::Math::Point>& outline, double x, double y)
{
    double best = 1e9;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Zelk::Math::Point& a = outline[k];
        const Zelk::Math::Point& b = outline[(k + 1) % outline.size()];
        const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t = length2 > 0.0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
    }
    return best;
}

// The points (on the jaw's surface) measured against the foot of crown fdi.
inline Distances Measure(const GeneratedJaws::Jaw& jaw, int fdi, const std::vector<Zelk::Math::Point>& points)
{
    Distances d;
    const std::vector<Zelk::Math::Point> outline = FootOutline(jaw, fdi);
    for (const Zelk::Math::Point& p : points) {
        const double off = DistanceToOutline(outline, p.x, p.y);
        const int crown = jaw.CrownAt(p.x, p.y);
        if (crown == fdi)
            d.worstInside = std::max(d.worstInside, off);
        else
            d.worstOutside = std::max(d.worstOutside, off);
        if (crown != fdi && crown != 0)
            d.worstOntoNeighbour = std::max(d.worstOntoNeighbour, off);
        ++d.points;
    }
    return d;
}

} // namespace CrownFootDistance
