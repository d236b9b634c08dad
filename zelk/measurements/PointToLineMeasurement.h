#pragma once

#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The distance of the third point from the line through the first two.
class PointToLineMeasurement : public Measurement {
public:
    explicit PointToLineMeasurement(int kind = 0)
        : Measurement(Type::PointToLine, kind, 3)
    {
    }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new PointToLineMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
