#pragma once

#include "zelk/math/Point.h"
#include "zelk/measurements/Measurement.h"

#include <vector>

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

    // The unavailable flag: set once a second point was added, it is what completes the polyline.
    bool IsComplete() const override { return IsSkipped(); }

    // Length of the open polyline through the points, in their units.
    static float GetLength(const std::vector<Math::Point>& points);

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
