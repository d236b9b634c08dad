#pragma once

#include "zelk/math/Point.h"

#include <cmath>

namespace Zelk::Geometry {

// An arch-positioning point still at (0, 0, 0) has not been picked: it is neither drawn nor a
// handle, and the next pick fills it.
inline bool IsArchPositioningPointPicked(const Math::Point& p)
{
    constexpr float e = 1.0f / 8388608.0f; // 2^-23
    return std::fabs(p.x) > e || std::fabs(p.y) > e || std::fabs(p.z) > e;
}

} // namespace Zelk::Geometry
