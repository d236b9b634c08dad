#pragma once

#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The length along a picked polyline; the defined flag of each point says it was picked.
class SegmentMeasurement : public Measurement {
public:
    SegmentMeasurement()
        : Measurement(Type::Segment, 0, 0)
    {
    }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new SegmentMeasurement(*this));
    }

    // The user finished the point input.
    bool IsAllFinished() const { return m_allFinished; }
    void SetAllFinished(bool finished) { m_allFinished = finished; }

protected:
    explicit SegmentMeasurement(Type type)
        : Measurement(type, 0, 0)
    {
    }

private:
    bool m_allFinished = false;
};

} // namespace Zelk::Measurements
