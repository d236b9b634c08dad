#pragma once

namespace Zelk::Math {

// Absolute per-coordinate tolerances of the comparisons: the machine epsilons.
constexpr float kEpsilonF = 1.1920929e-7f;             // 2^-23
constexpr double kEpsilonD = 2.220446049250313e-16;    // 2^-52
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kPi = 3.141592653589793;

} // namespace Zelk::Math
