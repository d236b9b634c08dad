#pragma once

#include "zelk/math/Point.h"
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

    // The foot of the perpendicular from point on the line through a and b; a when a and b coincide.
    static Math::Point GetFootOnLine(const Math::Point& point, const Math::Point& a, const Math::Point& b);
    // The distance of d from the line through a and b, in world positions.
    static float GetDistance(const Math::Point& a, const Math::Point& b, const Math::Point& d);
};

} // namespace Zelk::Measurements
