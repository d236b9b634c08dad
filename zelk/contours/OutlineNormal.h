#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// The contour's area vector (Newell's): along the normal of the plane it lies in most, seeing it run
// anticlockwise, and twice as long as the area it encloses seen along that normal.
Math::VectorD GetOutlineAreaVector(const std::vector<Math::GeometryObjectPoint>& points);

// The normal of the plane the contour lies in most (Newell's), the way round its points run; the
// view across it sees the contour least foreshortened. Zero where the points span no area.
Math::VectorD GetOutlineNormal(const std::vector<Math::GeometryObjectPoint>& points);

} // namespace Zelk::Contours
