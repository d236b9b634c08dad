#pragma once

#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Geometry {

// A triangle of a scene object's mesh arrays. Kept in the math area so the cut code, which sits
// below the scene objects, shares the one record.
struct RenderableFace {
    enum Flag : std::uint8_t { Smooth = 1, InRegion = 2, Selected = 4 };

    // Corner vertex indices; the face normal is (p2 - p1) x (p0 - p1).
    std::uint32_t indices[3] = { 0, 0, 0 };
    Math::Vector normal;
    std::uint8_t flags = 0;
    std::uint8_t regionId = 0; // valid with InRegion
    std::uint8_t original = 0; // 1: part of the original scanned model
    std::uint8_t marked = 0; // drawn faded while not-original faces are hidden
};

} // namespace Zelk::Geometry
