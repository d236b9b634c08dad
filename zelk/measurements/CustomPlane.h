#pragma once

#include "zelk/geometry/Color.h"
#include "zelk/measurements/MeasurementPoint.h"

#include <string>

namespace Zelk::Measurements {

// A user-defined plane of a model. Mode 0: through point 0, spanned by the Y and Z axes of point 0's
// object; 1: through point 0, spanned by its X and Z axes; 2: through the three points.
class CustomPlane {
public:
    int mode = 2;
    std::wstring name;
    MeasurementPoint points[3];
    bool visible = true;
    Geometry::Color color { 1.0f, 1.0f, 1.0f, 1.0f };
    // Receives the projection of ordinary, upper-jaw tooth and lower-jaw tooth measurements.
    bool projectMeasurements = false;
    bool projectUpperToothMeasurements = false;
    bool projectLowerToothMeasurements = false;
};

} // namespace Zelk::Measurements
