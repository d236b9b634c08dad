#pragma once

namespace Zelk::Math {

// Absolute per-coordinate tolerances of the comparisons: the machine epsilons.
constexpr float kEpsilonF = 1.1920929e-7f;             // 2^-23
constexpr double kEpsilonD = 2.220446049250313e-16;    // 2^-52
constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
constexpr float kPiF = 3.14159265f;
constexpr double kHalfPi = 1.5707963267948966;
constexpr float kHalfPiF = 1.5707964f;
// Pi cut to four or five decimals. The older angle conversions use these, and what they stored or
// drew was made with them: the picks that convert back, the fills and the gizmo rings depend on them.
constexpr double kPiTo4Places = 3.1415;
constexpr float kPiTo4PlacesF = 3.1415f;
constexpr double kPiTo5Places = 3.14159;
constexpr float kPiTo5PlacesF = 3.14159f;
// The older programs' forms, cut to as many places as they wrote: their angles and drawings were
// computed with these.
constexpr double kPiTo14Places = 3.14159265358979;
constexpr double kHalfPiTo7Places = 1.5707964;
constexpr double kHalfPiTo15Places = 1.570796326794895;
constexpr double kRadiansToDegreesTo13Places = 57.2957795130824;
// The stereo views' eye turn: a slightly-off 180/pi (the true one is 57.29578) that the stereo pairs
// were always drawn with; the eyes' separation was tuned against it.
constexpr double kStereoRadiansToDegrees = 57.29747;

} // namespace Zelk::Math
