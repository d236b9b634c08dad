#pragma once

#include "zelk/math/GeometryObjectPoint.h"

namespace Zelk::Measurements {

// A point of a measurement or aid: where it lies on which object, and whether it was picked.
struct MeasurementPoint {
    Math::GeometryObjectPoint point;
    bool defined = false;
};

} // namespace Zelk::Measurements
