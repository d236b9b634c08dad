/*
 * Pairs one point with a plane reference held by value, so a clone carries its own CustomPlaneRef.
 */
#pragma once

#include "zelk/measurements/CustomPlaneRef.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The distance of a point from a custom plane.
class PointToPlaneMeasurement : public Measurement {
public:
    PointToPlaneMeasurement()
        : Measurement(Type::PointToPlane, 0, 1)
    {
    }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new PointToPlaneMeasurement(*this));
    }

    // Callers edit the member directly through this reference; GetPlane itself neither notifies
    // the scene nor records an undo step.
    CustomPlaneRef& GetPlane() { return m_plane; }
    const CustomPlaneRef& GetPlane() const { return m_plane; }

private:
    CustomPlaneRef m_plane;
};

} // namespace Zelk::Measurements
