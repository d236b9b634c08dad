#pragma once

#include "zelk/math/Vector.h"

#include <cmath>

namespace Zelk::Math {

// A unit copy of v; a vector no longer than 1e-6 comes back unchanged rather than blown up.
inline Vector Normalize(const Vector& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 1e-6f) {
        const float inverse = 1.0f / length;
        return Vector(v.x * inverse, v.y * inverse, v.z * inverse);
    }
    return v;
}

} // namespace Zelk::Math
