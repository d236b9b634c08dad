#pragma once

namespace Zelk::Math {

// Absolute per-coordinate tolerances of the comparisons: the machine epsilons.
constexpr float kEpsilonF = 1.1920929e-7f;             // 2^-23
constexpr double kEpsilonD = 2.220446049250313e-16;    // 2^-52
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
constexpr float kPiF = 3.14159265f;
// Pi cut to four or five decimals. The older angle conversions use these, and what they stored or
// drew was made with them: the picks that convert back, the fills and the gizmo rings depend on them.
constexpr double kPiTo4Places = 3.1415;
constexpr float kPiTo4PlacesF = 3.1415f;
constexpr double kPiTo5Places = 3.14159;
constexpr float kPiTo5PlacesF = 3.14159f;

} // namespace Zelk::Math
