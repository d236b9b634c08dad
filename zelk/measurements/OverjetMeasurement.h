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

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new OverjetMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
