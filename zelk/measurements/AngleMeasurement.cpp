/*
 * Computes the angle from the dot product of two unit arms, with guards for zero-length arms and
 * rounding.
 */
#include "zelk/measurements/AngleMeasurement.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"

#include <cmath>

namespace Zelk::Measurements {

float AngleMeasurement::GetAngle(const Math::Point& p, const Math::Point& vertex, const Math::Point& q)
{
    Math::Vector u(p - vertex);
    Math::Vector v(q - vertex);
    // Without this test a zero arm would stay zero through Normalize, giving a cosine of 0 and a
    // false 90 degrees.
    if (u.SquaredLength() <= 0.0 || v.SquaredLength() <= 0.0)
        return 0.0f;
    u.Normalize();
    v.Normalize();
    const float d = u.Dot(v);
    // Rounding can leave the cosine just outside [-1, 1] for straight angles.
    if (d > 1.0f)
        return 0.0f;
    const double theta = d < -1.0f ? Math::kPi : std::acos(static_cast<double>(d));
    return static_cast<float>(theta * 180.0 / Math::kPi);
}

} // namespace Zelk::Measurements
