#pragma once

#include "zelk/measurements/SegmentMeasurement.h"

namespace Zelk::Measurements {

// The area enclosed by a picked polyline.
class SegmentAreaMeasurement : public SegmentMeasurement {
public:
    SegmentAreaMeasurement()
        : SegmentMeasurement(Type::SegmentArea)
    {
    }

    std::wstring GetUnit() const override { return L"mm^2"; }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new SegmentAreaMeasurement(*this));
    }
};

} // namespace Zelk::Measurements
