#pragma once

#include "zelk/math/MathConstants.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Brackets {

// Geometry of the handles that brackets and motion appliances share: two axis lines and rings
// around a centre. All tests work on points transformed by the caller's matrix with z dropped.
namespace BracketGizmo {

// Handle codes.
constexpr int kMoveMesialDistal = 1;
constexpr int kMoveOcclusalGingival = 4;
constexpr int kAxialRing = 8;
constexpr int kAngulationRing = 16;
constexpr int kCoronalRing = 32;
constexpr int kArmRing = 64;

// The angles of the rings run in degrees.
constexpr float kRingPi = static_cast<float>(Math::kPi);

// Point at angle a (degrees) of the ring centre + sine * sin a + cosine * cos a.
Math::Point GetRingPoint(const Math::Point& centre, const Math::Vector& sine, const Math::Vector& cosine, float a);

// Whether the cursor (z ignored) lies within tolerance of the line through the projected ends
// and no farther from either end than the ends are from each other.
bool IsNearProjectedSegment(const Math::Point& a, const Math::Point& b, const Math::Point& cursor, float tolerance);

// The first 10-degree chord of the ring (0 to 350) under the cursor, -1 for none; the chord's
// start angle is returned.
int PickRingChord(const Math::Point& centre, const Math::Vector& sine, const Math::Vector& cosine,
    const Math::Matrix& view, const Math::Point& cursor, float tolerance);

// The angle (degrees) of the screen point about the centre in the ring plane of a and b, minus 90;
// the ray hit is written back into screenPoint.
float GetDragAngle(const Math::Matrix& view, const Math::Point& centre, Math::Vector a, Math::Vector b,
    Math::Point& screenPoint);

// The unit vector from b to a scaled by length; zero when the points coincide.
Math::Vector ScaledDirection(const Math::Point& a, const Math::Point& b, float length);

} // namespace BracketGizmo

} // namespace Zelk::Brackets
