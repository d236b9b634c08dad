#pragma once

#include "zelk/math/Point.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The angle at the second of three points.
class AngleMeasurement : public Measurement {
public:
    AngleMeasurement()
        : Measurement(Type::Angle, 0, 3)
    {
    }

    std::wstring GetUnit() const override { return L"deg"; }

    // The angle at vertex between the arms to p and q, in degrees 0..180; 0 when an arm has no
    // length, since there is no angle to measure then.
    static float GetAngle(const Math::Point& p, const Math::Point& vertex, const Math::Point& q);

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new AngleMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
