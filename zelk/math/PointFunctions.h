#pragma once

#include "zelk/math/Vector.h"

namespace Zelk::Math {

// Projection of p on the plane through the origin with normal n (n need not be unit length).
Point ProjectPointOnPlane(const Point& p, const Vector& n);

// Crossing of the segments a[0]-a[1] and b[0]-b[1] in the x-y plane (z ignored), written to out[0..1].
// True when the crossing lies within both segments up to 1e-4; parallel segments give false.
bool IntersectSegmentsXY(const Point a[2], const Point b[2], float out[2]);

// Crossing of the lines through a[0]-a[1] and b[0]-b[1] in the x-y plane (z ignored), wherever it
// lies: its x and y go to out, whose z is left as it was. False, out untouched, when the lines are
// parallel or coincide, or a segment has no length in x-y.
bool IntersectLinesXY(const Point a[2], const Point b[2], Point& out);

} // namespace Zelk::Math
