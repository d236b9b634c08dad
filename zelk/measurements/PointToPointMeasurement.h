#pragma once

#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The distance between two points.
class PointToPointMeasurement : public Measurement {
public:
    PointToPointMeasurement()
        : Measurement(Type::PointToPoint, 1, 2)
    {
    }
};

} // namespace Zelk::Measurements
