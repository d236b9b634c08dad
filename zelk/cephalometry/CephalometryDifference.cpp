/*
 * Turns a value's distance from its norm into stars: 10 against 7 with a deviation of 1.4 gives
 * two.
 */
#include "zelk/cephalometry/CephalometryDifference.h"

#include <cmath>

namespace Zelk::Cephalometry {

std::wstring GetDifferenceStars(float value, float expected, float deviation)
{
    // Negated so that a NaN deviation is refused as well.
    if (!(deviation > 0.0f))
        return std::wstring();
    const double steps = std::floor(std::abs(double(value) - double(expected)) / double(deviation));
    if (steps >= 5.0)
        return L"****(*)";
    return std::wstring(static_cast<std::size_t>(steps), L'*');
}

} // namespace Zelk::Cephalometry
