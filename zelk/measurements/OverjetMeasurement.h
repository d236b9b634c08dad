#pragma once

#include "zelk/math/Vector.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The horizontal overlap of the incisors, from three points.
class OverjetMeasurement : public Measurement {
public:
    OverjetMeasurement()
        : Measurement(Type::Overjet, 0, 3)
    {
    }

    // The value is the distance of the third point from the second along this axis.
    static Math::Vector GetAxis() { return Math::Vector(0.0f, 1.0f, 0.0f); }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new OverjetMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
