#pragma once

#include "zelk/measurements/CustomPlaneRef.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

// The angle between two custom planes.
class PlaneToPlaneMeasurement : public Measurement {
public:
    PlaneToPlaneMeasurement()
        : Measurement(Type::PlaneToPlane, 0, 0)
    {
    }

    std::unique_ptr<Measurement> Clone() const override
    {
        return std::unique_ptr<Measurement>(new PlaneToPlaneMeasurement(*this));
    }
    std::wstring GetUnit() const override { return L"deg"; }
    // Made complete: there is nothing to pick.
    bool IsComplete() const override { return true; }

    // The angle between the planes folded into 0..90 degrees; 0 when either plane has no normal.
    static float GetAngle(const Math::Plane& a, const Math::Plane& b);

    CustomPlaneRef& GetPlaneA() { return m_planes[0]; }
    const CustomPlaneRef& GetPlaneA() const { return m_planes[0]; }
    CustomPlaneRef& GetPlaneB() { return m_planes[1]; }
    const CustomPlaneRef& GetPlaneB() const { return m_planes[1]; }

private:
    CustomPlaneRef m_planes[2];
};

} // namespace Zelk::Measurements
