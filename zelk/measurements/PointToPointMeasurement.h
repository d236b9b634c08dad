/*
 * Defines the two-point measurement, which adds no state of its own; Clone returns a new object
 * owned by the caller.
 */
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

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new PointToPointMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
