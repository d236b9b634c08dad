#pragma once

#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The horizontal overlap of the incisors, from three points.
class OverjetMeasurement : public Measurement {
public:
    OverjetMeasurement()
        : Measurement(Type::Overjet, 0, 3)
    {
    }
};

} // namespace Zelk::Measurements
