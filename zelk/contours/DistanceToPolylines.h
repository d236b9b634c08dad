#pragma once

#include "zelk/math/PointD.h"

#include <vector>

namespace Zelk::Contours {

// The distance from p to the segment from a to b.
double DistanceToSegment(const Math::PointD& p, const Math::PointD& a, const Math::PointD& b);

// The distance from p to the nearest of the polylines (each through its points in order); a very
// large distance without any segment.
double DistanceToPolylines(const Math::PointD& p, const std::vector<std::vector<Math::PointD>>& lines);

} // namespace Zelk::Contours
