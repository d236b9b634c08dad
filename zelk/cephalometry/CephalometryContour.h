#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Cephalometry {

// A traced soft-tissue contour. Its points are kept in its own frame; matrix maps them onto the
// picture, so the whole contour moves and turns by changing matrix alone. point is the pivot the
// contour turns about, with the ring of ringRadius drawn around it.
struct CephalometryContour {
    std::vector<Math::GeometryObjectPoint> points;
    Math::Point point;
    Math::Matrix matrix;
    float ringRadius = 7.0f;
    // Angles of the dragged point about the pivot, in degrees, when the turn began and now.
    float rotationStartAngle = 0.0f;
    float rotationAngle = 0.0f;
    Math::Point rotationDragPoint;
};

} // namespace Zelk::Cephalometry
