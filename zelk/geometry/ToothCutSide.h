#pragma once

#include "zelk/geometry/ToothCutFailure.h"
#include "zelk/math/Point.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Geometry {

class Geometry;

// The teeth beside tooth t along the arch (indices 0 to 31): towards the midline, where the central
// incisor's is the other central incisor, and away from it, where there is one.
std::vector<int> GetArchNeighbours(int t);

// The side of tooth t's crown the place lies on, seen along the axis from its contour's middle:
// mesial towards the neighbour nearer the midline (or away from the one beyond), buccal away from
// the middle of the jaw's contours. None without a contour to measure from.
ToothCutFailure::Side GetSideOnCrown(const Geometry& scene, int t, const Math::Point& at, const Math::VectorD& axis);

} // namespace Zelk::Geometry
