#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Measurements {

// The half-diagonals of the squares that close a measured line: u and v are perpendicular, each of
// length halfSide, in the plane through from that stands perpendicular to the line. u comes from the
// world axis least aligned with the line (X before Y before Z on ties), v from the line crossed with
// that axis. False, with u and v untouched, when from and to coincide.
bool GetEndSquareAxes(const Math::Point& from, const Math::Point& to, float halfSide, Math::Vector& u, Math::Vector& v);

// Squares across both ends of the line from -> to in the current colour, seen from either side; to is
// moved 0.005 towards from first (so the square does not fight with a surface point there) and the
// moved point is handed back. GUI thread, context current.
void DrawEndSquares(const Math::Point& from, Math::Point& to, bool squareAtFrom, bool squareAtTo, float halfSide);

} // namespace Zelk::Measurements
