#pragma once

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

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new AngleMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
