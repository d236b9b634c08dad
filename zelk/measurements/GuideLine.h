#pragma once

#include "zelk/geometry/Color.h"
#include "zelk/measurements/MeasurementPoint.h"

#include <string>

namespace Zelk::Measurements {

// A line between two picked points that guides the measurement tools.
struct GuideLine {
    std::wstring name;
    MeasurementPoint points[2];
    bool visible = true;
    Geometry::Color color { 1.0f, 1.0f, 1.0f, 1.0f };

    // The line once both points are defined, while visible. GUI thread, context current.
    void Paint() const;
};

} // namespace Zelk::Measurements
