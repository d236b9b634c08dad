#pragma once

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

private:
    int m_referenceId;
};

} // namespace Zelk::Measurements
