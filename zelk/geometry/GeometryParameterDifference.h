#pragma once

#include "zelk/geometry/GeometryParameters.h"

namespace Zelk::Geometry {

// The notifications (kNotifyAll bits) the rules of the fields that differ between a and b name:
// what putting one block in place of the other sends, as storing those fields would.
unsigned NotificationsOfDifference(const GeometryParameters& a, const GeometryParameters& b);

} // namespace Zelk::Geometry
