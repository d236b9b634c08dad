#pragma once

#include "zelk/math/GeometryObjectPoint.h"

#include <vector>

namespace Zelk::Measurements {

// The picked points of a model's symmetry analysis.
struct Symetry {
    std::vector<Math::GeometryObjectPoint> axisPoints;
    std::vector<Math::GeometryObjectPoint> upperJawPoints;
    std::vector<Math::GeometryObjectPoint> lowerJawPoints;

    // The axis through its points and the two point lists. GUI thread, context current.
    void Paint() const;
};

} // namespace Zelk::Measurements
