/*
 * Implements the single-precision operations that need a square root, an arc cosine or a matrix.
 * Angles come back in degrees, and transforms are handed to Point and copied back, so both types
 * share one rule.
 */
#include "zelk/math/Vector.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/NormalizeInPlace.h"

namespace Zelk::Math {

float Vector::Normalize() { return NormalizeInPlace(x, y, z); }

double Vector::Angle(const Vector& w) const
{
    const float l1 = std::sqrt(x * x + y * y + z * z);
    const float l2 = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    if (l1 == 0.0f || l2 == 0.0f)
        return 0.0;
    double q = static_cast<double>(Dot(w)) / (static_cast<double>(l1) * static_cast<double>(l2));
    // Rounding can push the cosine just past 1; acos would give NaN.
    q = q < -1.0 ? -1.0 : (q > 1.0 ? 1.0 : q);
    return std::acos(q) * kRadiansToDegrees;
}

double Vector::GetAzimuth() const
{
    const double d = std::acos(static_cast<double>(z)) * kRadiansToDegrees;
    if (std::isnan(d) || (x == 0.0f && y == 0.0f && z == 0.0f))
        return 0.0;
    // (1, 0, 0) gives 90, while (-1, 0, 0) mirrors to 270.
    return x < 0.0f ? 360.0 - d : d;
}

Matrix Vector::GetBasisMatrix(const Vector& w) const
{
    Vector r0(*this);
    // The axes are crossed before scaling; if w is parallel to this vector, r1 and r2 stay zero.
    Vector r1 = Cross(w);
    Vector r2 = r1.Cross(*this);
    r0.Normalize();
    r1.Normalize();
    r2.Normalize();
    Matrix result;
    const Vector rows[3] = { r0, r1, r2 };
    for (int r = 0; r < 3; ++r) {
        // Each axis fills m[r], m[4 + r], m[8 + r], so x*m[0] + y*m[4] + z*m[8] is the dot product
        // with r0.
        result.m[r] = rows[r].x;
        result.m[4 + r] = rows[r].y;
        result.m[8 + r] = rows[r].z;
    }
    return result;
}

void Vector::Transform(const Matrix& m, float* w)
{
    Point p(x, y, z);
    p.Transform(m, w);
    x = p.x;
    y = p.y;
    z = p.z;
}

Vector operator*(const Vector& v, const Matrix& m)
{
    Vector r(v);
    r.Transform(m);
    return r;
}

} // namespace Zelk::Math
