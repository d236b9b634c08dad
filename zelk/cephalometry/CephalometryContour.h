#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Cephalometry {

// A traced soft-tissue contour.
struct CephalometryContour {
    std::vector<Math::GeometryObjectPoint> points;
    Math::Point point;
    Math::Matrix matrix;
};

} // namespace Zelk::Cephalometry
