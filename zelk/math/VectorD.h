/*
 * Provides the double-precision vector and completes the conversions and operators that Vector and
 * PointD declare in terms of it. Arithmetic stays in double; precision is lost on conversion to
 * Vector and in Transform, which rounds its sums to float.
 */
#pragma once

#include "zelk/math/PointD.h"
#include "zelk/math/Vector.h"

namespace Zelk::Math {

// A direction or offset in double precision.
class VectorD {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    VectorD() : VectorD(0.0, 0.0, 0.0) {}
    VectorD(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    explicit VectorD(const Vector& v) : VectorD(v.x, v.y, v.z) {}
    explicit VectorD(const Point& p) : VectorD(p.x, p.y, p.z) {}

    // The tolerance applies per component, so equality is not transitive: x values of 0, 0.6 and
    // 1.2 times kEpsilonD match their neighbours, but the first and last differ.
    bool operator==(const VectorD& o) const
    {
        return std::fabs(x - o.x) < kEpsilonD && std::fabs(y - o.y) < kEpsilonD && std::fabs(z - o.z) < kEpsilonD;
    }
    bool operator!=(const VectorD& o) const
    {
        return std::fabs(x - o.x) > kEpsilonD || std::fabs(y - o.y) > kEpsilonD || std::fabs(z - o.z) > kEpsilonD;
    }

    VectorD operator+(const VectorD& o) const { return VectorD(x + o.x, y + o.y, z + o.z); }
    VectorD operator-(const VectorD& o) const { return VectorD(x - o.x, y - o.y, z - o.z); }
    VectorD operator-() const { return VectorD(-x, -y, -z); }
    VectorD operator*(double s) const { return VectorD(x * s, y * s, z * s); }
    VectorD& operator*=(double s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    VectorD& operator+=(const VectorD& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    VectorD& operator-=(const VectorD& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }

    double Dot(const VectorD& w) const { return x * w.x + y * w.y + z * w.z; }
    // Order matters: (1, 0, 0) x (0, 1, 0) is (0, 0, 1), and swapping the operands flips the sign.
    VectorD Cross(const VectorD& w) const
    {
        return VectorD(y * w.z - z * w.y, z * w.x - x * w.z, x * w.y - y * w.x);
    }
    // Either argument may be this vector, since Cross builds a separate result before the
    // assignment.
    void SetCross(const VectorD& a, const VectorD& b) { *this = a.Cross(b); }
    // The end point comes first: to.x = 3 and from.x = 1 give x = 2.
    void SetFromPoints(const PointD& to, const PointD& from)
    {
        x = to.x - from.x;
        y = to.y - from.y;
        z = to.z - from.z;
    }
    double SquaredLength() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(SquaredLength()); }

    // Scales to unit length and returns the length before; a zero vector stays zero.
    double Normalize()
    {
        const double length = Length();
        // Only a length of exactly 0 takes the zero factor, which avoids dividing by it.
        const double factor = length != 0.0 ? 1.0 / length : 0.0;
        x *= factor;
        y *= factor;
        z *= factor;
        return length;
    }

    // Translation and the division by the fourth component apply, as for a point; w, when given,
    // receives that component before the division.
    void Transform(const Matrix& m, double* w = nullptr);
};

VectorD operator*(const VectorD& v, const Matrix& m);

// Defined here because the body needs the complete VectorD, which Vector.h only forward-declares.
inline Vector::Vector(const VectorD& v)
    : Vector(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z))
{
}
inline PointD PointD::operator+(const VectorD& v) const { return PointD(x + v.x, y + v.y, z + v.z); }
inline PointD PointD::operator-(const VectorD& v) const { return PointD(x - v.x, y - v.y, z - v.z); }
inline PointD& PointD::operator+=(const VectorD& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}
inline PointD& PointD::operator-=(const VectorD& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

} // namespace Zelk::Math
