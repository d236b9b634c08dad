#pragma once

#include "zelk/math/Vector.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The vertical overlap of the incisors, from three points.
class OverbiteMeasurement : public Measurement {
public:
    OverbiteMeasurement()
        : Measurement(Type::Overbite, 0, 3)
    {
    }

    // The value is the distance of the third point from the second along this axis.
    static Math::Vector GetAxis() { return Math::Vector(0.0f, 0.0f, 1.0f); }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new OverbiteMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
