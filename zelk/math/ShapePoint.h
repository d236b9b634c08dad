#pragma once

#include <cstdint>

namespace Zelk::Math {

// Plane number of a point that lies on no further clipping plane.
constexpr std::int32_t kNoClipPlane = 10000;

// One vertex of a cut contour.
struct ShapePoint {
    std::int32_t index = 0;
    bool clipped = false;
    std::int32_t planeNumber = kNoClipPlane;

    ShapePoint() = default;
    ShapePoint(std::int32_t i, bool c, std::int32_t plane) : index(i), clipped(c), planeNumber(plane) {}
};

} // namespace Zelk::Math
