#pragma once

#include "zelk/math/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ByxOld {

// Coordinates round to the nearest integer and halves to the even one (10.5 -> 10, 11.5 -> 12): the
// default rounding mode does exactly that.
inline double RoundEven(double value)
{
    return std::nearbyint(value);
}

// RoundEven as a whole number of the files' 32 bits: a value beyond them stops at the nearer end,
// and what is no number gives 0.
inline int32_t RoundToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int32_t>(std::clamp(RoundEven(value), -2147483648.0, 2147483647.0));
}

constexpr double kPi = Zelk::Math::kPiTo14Places;

inline double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

} // namespace ByxOld
