#pragma once

#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Math {

// A point picked in a volume: its position and the voxel value there.
struct VolumePoint {
    Point position;
    std::int16_t value = 0;

    VolumePoint() = default;
    VolumePoint(const Point& p, std::int16_t v) : position(p), value(v) {}
};

} // namespace Zelk::Math
