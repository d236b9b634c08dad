#pragma once

#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The vertical overlap of the incisors, from three points.
class OverbiteMeasurement : public Measurement {
public:
    OverbiteMeasurement()
        : Measurement(Type::Overbite, 0, 3)
    {
    }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new OverbiteMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
