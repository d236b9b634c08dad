#pragma once

#include <string>

namespace Zelk::Cephalometry {

// How far a value lies from its norm in deviations: one "*" per whole deviation up to four, four and "(*)"
// for five and more. Empty for a deviation that is not positive, which gives no scale.
std::wstring GetDifferenceStars(float value, float expected, float deviation);

} // namespace Zelk::Cephalometry
