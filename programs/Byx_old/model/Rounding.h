#pragma once

#include <cmath>

namespace ByxOld {

// Coordinates round to the nearest integer and halves to the even one (10.5 -> 10, 11.5 -> 12): the
// default rounding mode does exactly that.
inline double RoundEven(double value)
{
    return std::nearbyint(value);
}

constexpr double kPi = 3.14159265358979;

inline double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

} // namespace ByxOld
