/*
 * Supplies the normal, area and normalizing helpers for single-precision triangles, with cut-offs
 * that keep degenerate input from causing a division by zero.
 */
#include "zelk/mesh/MeshGeometry.h"

#include <cmath>

namespace Zelk::Mesh {

Math::Vector NormalizeVector(const Math::Vector& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Written as a negated comparison so that a NaN length also returns the input instead of being
    // divided.
    if (!(length > 1e-6f))
        return v;
    return Math::Vector(v.x / length, v.y / length, v.z / length);
}

Math::Vector TriangleNormal(const Math::Point& p, const Math::Point& q, const Math::Point& r)
{
    // Swapping two corners flips the normal, so corner order decides which side faces out.
    return NormalizeVector(Math::Vector(q - p).Cross(Math::Vector(r - p)));
}

float TriangleArea(const Math::Point& p, const Math::Point& q, const Math::Point& r)
{
    const Math::Vector c = Math::Vector(q - p).Cross(Math::Vector(r - p));
    return 0.5f * std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
}

float HeronArea(const Math::Point& p, const Math::Point& q, const Math::Point& r)
{
    const float l1 = p.Distance(q);
    const float l2 = q.Distance(r);
    const float l3 = r.Distance(p);
    // Half the perimeter. Sides 3, 4 and 5 give s = 6, a product of 6 * 3 * 2 * 1 = 36 and an area
    // of 6.
    const float s = (l1 + l2 + l3) / 2.0f;
    // Rounding can make the product of a collinear triangle slightly negative.
    const float product = s * (s - l1) * (s - l2) * (s - l3);
    return product > 0.0f ? std::sqrt(product) : 0.0f;
}

Math::GenericPoint<2, float> Normalize2D(const Math::GenericPoint<2, float>& v)
{
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    if (!(length > 1e-6f))
        return v;
    Math::GenericPoint<2, float> out;
    out[0] = v[0] / length;
    out[1] = v[1] / length;
    return out;
}

} // namespace Zelk::Mesh
