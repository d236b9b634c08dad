/*
 * Keeps a plane in coefficient form and uses that form's value at a point to intersect lines with
 * it.
 */
#include "zelk/mesh/CutPlane.h"

#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Zelk::Mesh {

CutPlane CutPlane::FromPointAndNormal(const Math::Point& p, const Math::Vector& n)
{
    CutPlane plane;
    plane.point = p;
    plane.normal = n;
    plane.k1 = n.x;
    plane.k2 = n.y;
    plane.k3 = n.z;
    plane.k4 = -(n.x * p.x + n.y * p.y + n.z * p.z);
    return plane;
}

// The value is a signed distance only for a unit normal: with n = (0, 0, 2) through z = 3, a point
// at z = 4 gives 2.
double CutPlane::Evaluate(const Math::Point& p) const
{
    return static_cast<double>(k1) * p.x + static_cast<double>(k2) * p.y + static_cast<double>(k3) * p.z + static_cast<double>(k4);
}

Math::Point CutPlane::IntersectLine(const Math::Point& a, const Math::Point& b) const
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dz = static_cast<double>(a.z) - b.z;
    // Solves Evaluate(b) + t * denominator = 0, so t is 0 at b and 1 at a. For the plane z = 3
    // with unit normal, a at z = 5 and b at z = 1 give t = 2 / 4.
    const double numerator = -Evaluate(b);
    const double denominator = k1 * dx + k2 * dy + k3 * dz;
    constexpr double kEpsilon = Math::kEpsilonD;
    double t;
    if (std::fabs(denominator) <= kEpsilon)
        t = numerator > 0.0 ? 100000.0 : -100000.0;
    else
        t = numerator / denominator;
    return Math::Point(static_cast<float>(b.x + t * dx), static_cast<float>(b.y + t * dy), static_cast<float>(b.z + t * dz));
}

} // namespace Zelk::Mesh
