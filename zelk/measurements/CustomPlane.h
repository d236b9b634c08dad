#pragma once

#include "zelk/math/Color.h"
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
    Math::Color color { 1.0f, 1.0f, 1.0f, 1.0f };
    // Receives the projection of ordinary, upper-jaw tooth and lower-jaw tooth measurements.
    bool projectMeasurements = false;
    bool projectUpperToothMeasurements = false;
    bool projectLowerToothMeasurements = false;
    // A section by this plane keeps the half below it instead.
    bool keepOtherSide = false;
    // The plane the measurements tab works with.
    bool active = false;

    // Whether every point the mode needs is picked.
    bool IsComplete() const
    {
        if (mode == 2)
            return points[0].defined && points[1].defined && points[2].defined;
        return (mode == 0 || mode == 1) && points[0].defined;
    }
    int GetNumberOfPoints() const { return mode == 2 ? 3 : 1; }
};

} // namespace Zelk::Measurements
