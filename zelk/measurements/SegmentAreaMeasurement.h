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
};

} // namespace Zelk::Measurements
