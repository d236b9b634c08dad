#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// The polygon's area seen along the axis, signed by the way it runs round (only its size and its
// sign against another's count).
double GetOutlineArea(const std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis);

} // namespace Zelk::Contours
