/*
 * Builds 4 x 4 float transforms, multiplies them and applies them to points. The Set methods start
 * from the identity and overwrite what they need, so earlier contents are discarded and successive
 * transforms have to be combined through Multiply. Element (row, column) sits at 4 x column + row,
 * and vectors are columns multiplied on the right.
 */
#include "zelk/math/FloatMatrix.h"

#include <cstring>

namespace Zelk::Math {

void FloatMatrix::SetIdentity()
{
    std::memset(m, 0, sizeof(m));
    m[0] = m[5] = m[10] = m[15] = 1.0f;
}

void FloatMatrix::SetRotationX(float radians)
{
    SetIdentity();
    const float c = std::cos(radians), s = std::sin(radians);
    m[5] = m[10] = c;
    m[6] = s;
    m[9] = -s;
}

void FloatMatrix::SetRotationY(float radians)
{
    SetIdentity();
    const float c = std::cos(radians), s = std::sin(radians);
    m[0] = m[10] = c;
    m[8] = s;
    m[2] = -s;
}

void FloatMatrix::SetRotationZ(float radians)
{
    SetIdentity();
    const float c = std::cos(radians), s = std::sin(radians);
    m[0] = m[5] = c;
    m[1] = s;
    m[4] = -s;
}

void FloatMatrix::SetTranslation(const Point& p)
{
    SetIdentity();
    m[12] = p.x;
    m[13] = p.y;
    m[14] = p.z;
}

void FloatMatrix::SetBasis(const Vector& e1, const Vector& e2, const Vector& e3)
{
    SetIdentity();
    const Vector rows[3] = { e1, e2, e3 };
    for (int r = 0; r < 3; ++r) {
        m[r] = rows[r].x;
        m[4 + r] = rows[r].y;
        m[8 + r] = rows[r].z;
    }
}

void FloatMatrix::SetScale(const Vector& s)
{
    SetIdentity();
    m[0] = s.x;
    m[5] = s.y;
    m[10] = s.z;
}

void FloatMatrix::SetRotation(const Vector& axis, float radians)
{
    // The axis is used as given, so it must have unit length. For the axis (0, 0, 1) the terms
    // reduce to those of SetRotationZ.
    const float x = axis.x, y = axis.y, z = axis.z;
    const float k = std::cos(radians), s = std::sin(radians), t = 1.0f - k;
    SetIdentity();
    m[0] = x * x * t + k;
    m[1] = y * x * t + z * s;
    m[2] = z * x * t - y * s;
    m[4] = x * y * t - z * s;
    m[5] = y * y * t + k;
    m[6] = z * y * t + x * s;
    m[8] = x * z * t + y * s;
    m[9] = y * z * t - x * s;
    m[10] = z * z * t + k;
}

void FloatMatrix::Multiply(FloatMatrix& out, const FloatMatrix& a, const FloatMatrix& b)
{
    // The product is collected in a local array because SetAlignment passes the same matrix as out
    // and b.
    float r[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            r[4 * col + row] = a.m[row] * b.m[4 * col] + a.m[4 + row] * b.m[4 * col + 1]
                + a.m[8 + row] * b.m[4 * col + 2] + a.m[12 + row] * b.m[4 * col + 3];
        }
    }
    std::memcpy(out.m, r, sizeof(r));
}

void FloatMatrix::MultiplyVector4(float out[4], const FloatMatrix& mat, const float v[4])
{
    float r[4];
    for (int row = 0; row < 4; ++row)
        r[row] = mat.m[row] * v[0] + mat.m[4 + row] * v[1] + mat.m[8 + row] * v[2] + mat.m[12 + row] * v[3];
    std::memcpy(out, r, sizeof(r));
}

Point FloatMatrix::TransformPoint(const FloatMatrix& mat, const Point& p)
{
    const float v[4] = { p.x, p.y, p.z, 1.0f };
    float r[4];
    MultiplyVector4(r, mat, v);
    if (std::fabs(r[3] - 1.0f) > 1e-4f)
        return Point(r[0] / r[3], r[1] / r[3], r[2] / r[3]);
    return Point(r[0], r[1], r[2]);
}

void FloatMatrix::SetAlignment(FloatMatrix& out, const Point& center, const Point& u, const Point& v, bool flip)
{
    out.SetTranslation(Point(-center.x, -center.y, -center.z));
    FloatMatrix rotation;

    const Point q = TransformPoint(out, u);
    // Turns u about z until its x is 0 and its y is not negative: q = (1, 0, 0) gives a quarter
    // turn and lands on (0, 1, 0).
    rotation.SetRotationZ(std::atan2(q.x, q.y));
    Multiply(out, rotation, out);

    const Point d = TransformPoint(out, u);
    // With x already 0, this turn clears z: d = (0, 3, 4) becomes (0, 5, 0).
    rotation.SetRotationX(std::atan2(-d.z, d.y));
    Multiply(out, rotation, out);

    const Point f = TransformPoint(out, v);
    // A turn about y leaves u on its axis, so v can be placed last; it ends with z = 0 on the +x
    // side, or on the -x side with flip.
    float a2 = std::atan2(f.z, f.x);
    if (flip)
        a2 += 3.1415925f;
    rotation.SetRotationY(a2);
    Multiply(out, rotation, out);
}

Point ProjectPointOnLine(const Point& origin, const Point& direction, const Point& p)
{
    const Point d = p - origin;
    // Dividing by the squared length lets direction have any nonzero length.
    const float t = (d.x * direction.x + d.y * direction.y + d.z * direction.z)
        / (direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    return origin + direction * t;
}

} // namespace Zelk::Math
