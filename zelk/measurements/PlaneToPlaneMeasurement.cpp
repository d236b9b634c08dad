#include "zelk/math/MathConstants.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"

#include <cmath>

namespace Zelk::Measurements {

float PlaneToPlaneMeasurement::GetAngle(const Math::Plane& a, const Math::Plane& b)
{
    if (!HasNormal(a) || !HasNormal(b))
        return 0.0f;
    Math::Vector na = a.normal;
    Math::Vector nb = b.normal;
    na.Normalize();
    nb.Normalize();
    const float k = na.Dot(nb);
    const double radians = k > 1.0f ? 0.0 : (k < -1.0f ? Math::kPi : std::acos(static_cast<double>(k)));
    // Exactly pi: opposite normals are the same plane and must read 0, not a hair below it.
    const double degrees = radians * 180.0 / Math::kPi;
    return static_cast<float>(degrees > 90.0 ? 180.0 - degrees : degrees);
}

} // namespace Zelk::Measurements
