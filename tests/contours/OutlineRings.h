#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <utility>
#include <vector>

// Contours drawn as rings of points for the outline clean-ups' tests.
namespace OutlineRings {

// The view along which the rings are seen.
inline const Zelk::Math::VectorD kUp(0, 0, 1);

// The ring through the corners, at height z.
inline std::vector<Zelk::Math::GeometryObjectPoint> Ring(const std::vector<std::pair<double, double>>& corners, double z = 0.0)
{
    std::vector<Zelk::Math::GeometryObjectPoint> ring;
    for (const auto& [x, y] : corners) {
        Zelk::Math::GeometryObjectPoint p;
        p.position = Zelk::Math::Point(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
        ring.push_back(p);
    }
    return ring;
}

} // namespace OutlineRings
