#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// Removes every loop that a crossing of the contour with itself makes, seen along the axis: one
// that runs the same way round as the rest goes into it, one that runs the other way (at most a
// fifth of the rest's area) goes. False when such a loop is larger than that; crossing is then the
// index of the point nearest to the middle of that loop. The points are unchanged on false, and
// where the contour does not cross itself; only the contour's own points stay.
bool RemoveSelfCrossings(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, int& crossing);

} // namespace Zelk::Contours
