/*
 * Models a single marked point as a measurement, with its type fixed at construction.
 */
#pragma once

#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// One marked point.
class ReferencePointMeasurement : public Measurement {
public:
    ReferencePointMeasurement()
        : Measurement(Type::ReferencePoint, 0, 1)
    {
    }

    // Copying through the concrete class keeps the full type behind the base pointer.
    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new ReferencePointMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
