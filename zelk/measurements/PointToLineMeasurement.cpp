/*
 * Finds the perpendicular foot of a point on a line and measures the distance to it.
 */
#include "zelk/measurements/PointToLineMeasurement.h"

#include "zelk/math/Vector.h"

namespace Zelk::Measurements {

Math::Point PointToLineMeasurement::GetFootOnLine(const Math::Point& point, const Math::Point& a, const Math::Point& b)
{
    const Math::Vector along(b - a);
    const double squared = along.SquaredLength();
    // Coinciding points would make the division below divide by zero.
    if (squared <= 0.0)
        return a;
    // t is not clamped: a = (0, 0, 0), b = (4, 0, 0) and point (6, 3, 0) give t = 1.5 and the foot
    // (6, 0, 0), beyond b.
    const double t = static_cast<double>(Math::Vector(point - a).Dot(along)) / squared;
    return a + along * static_cast<float>(t);
}

float PointToLineMeasurement::GetDistance(const Math::Point& a, const Math::Point& b, const Math::Point& d)
{
    return d.Distance(GetFootOnLine(d, a, b));
}

} // namespace Zelk::Measurements
