#pragma once

#include "zelk/math/Point.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The distance of one point from the line of another tooth measurement, named by its id; the
// measurement has only its own first point.
class PointToPTPMeasurement : public Measurement {
public:
    explicit PointToPTPMeasurement(int referenceId)
        : Measurement(Type::PointToPTP, 0, 1)
        , m_referenceId(referenceId)
    {
    }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new PointToPTPMeasurement(*this));
    }

    int GetReferenceId() const { return m_referenceId; }

    // The distance of point from the line through p and q counted in X and Y only: the foot of the
    // perpendicular is lifted to the point's height first.
    static float GetHorizontalDistance(const Math::Point& point, const Math::Point& p, const Math::Point& q);

private:
    int m_referenceId;
};

} // namespace Zelk::Measurements
