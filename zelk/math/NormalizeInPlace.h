#pragma once

#include <cmath>

namespace Zelk::Math {

// Scales (x, y, z) to unit length and returns the length it had; a zero vector stays zero. Points
// and vectors share it so that both normalise to the same bits.
inline float NormalizeInPlace(float& x, float& y, float& z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    const float factor = length != 0.0f ? static_cast<float>(1.0 / static_cast<double>(length)) : 0.0f;
    x *= factor;
    y *= factor;
    z *= factor;
    return length;
}

} // namespace Zelk::Math
