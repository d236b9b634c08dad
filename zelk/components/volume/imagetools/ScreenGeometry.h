#pragma once

#include "zelk/math/Point.h"

#include <QPoint>

namespace Zelk::Components::ScreenGeometry {

// Widget-pixel measures shared by the slice view and its object tools.

float PixelDistance(const Math::Point& a, const Math::Point& b);
Math::Point ToPoint(const QPoint& p);
// The turn from last to current about the centre, in degrees; negative unless the current point
// lies on or above the plane through the centre, last and last + z.
float SignedAngle(const Math::Point& centre, const Math::Point& last, const Math::Point& current);

} // namespace Zelk::Components::ScreenGeometry
