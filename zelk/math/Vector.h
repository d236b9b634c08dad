#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Math {

class VectorD;

// A direction or offset in single precision; same layout as Point, a distinct type.
class Vector {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector() : Vector(0.0f, 0.0f, 0.0f) {}
    Vector(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
    explicit Vector(const VectorD& v);
    explicit Vector(const Point& p) : Vector(p.x, p.y, p.z) {}

    bool operator==(const Vector& o) const
    {
        return std::fabs(x - o.x) < kEpsilonF && std::fabs(y - o.y) < kEpsilonF && std::fabs(z - o.z) < kEpsilonF;
    }
    bool operator!=(const Vector& o) const
    {
        return std::fabs(x - o.x) > kEpsilonF || std::fabs(y - o.y) > kEpsilonF || std::fabs(z - o.z) > kEpsilonF;
    }

    Vector operator+(const Vector& o) const { return Vector(x + o.x, y + o.y, z + o.z); }
    Vector operator-(const Vector& o) const { return Vector(x - o.x, y - o.y, z - o.z); }
    Vector operator-() const { return Vector(-x, -y, -z); }
    Vector operator*(float s) const { return Vector(x * s, y * s, z * s); }

    Vector& operator+=(const Vector& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector& operator+=(const Point& p)
    {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    Vector& operator-=(const Vector& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }

    Vector MultiplyComponents(const Point& p) const { return Vector(x * p.x, y * p.y, z * p.z); }
    // Clears the sign bit of every component.
    void Abs()
    {
        x = std::fabs(x);
        y = std::fabs(y);
        z = std::fabs(z);
    }

    float Dot(const Vector& w) const { return x * w.x + y * w.y + z * w.z; }
    float ClampedDot(const Vector& w) const
    {
        const float d = Dot(w);
        return d < -1.0f ? -1.0f : (d > 1.0f ? 1.0f : d);
    }
    Vector Cross(const Vector& w) const { return Vector(y * w.z - z * w.y, z * w.x - x * w.z, x * w.y - y * w.x); }
    void SetCross(const Vector& a, const Vector& b) { *this = a.Cross(b); }
    void SetFromPoints(const Point& to, const Point& from)
    {
        x = to.x - from.x;
        y = to.y - from.y;
        z = to.z - from.z;
    }

    double SquaredLength() const { return static_cast<double>(x * x + y * y + z * z); }
    double Length() const { return static_cast<double>(std::sqrt(x * x + y * y + z * z)); }

    // Scales to unit length and returns the length before; a vector whose single-precision length is
    // exactly 0 (including underflowing ones) stays zero.
    float Normalize();

    // Angle to w in degrees, 0 to 180; 0 when either vector has zero length.
    double Angle(const Vector& w) const;
    // For unit vectors: acos(z) in degrees, mirrored to 360 - d when x < 0; 0 for NaN input.
    double GetAzimuth() const;
    // Identity whose upper 3x3 rows are normalize(v), normalize(v x w), normalize((v x w) x v).
    Matrix GetBasisMatrix(const Vector& w) const;

    // Applies m in place exactly as for a point (translation included).
    void Transform(const Matrix& m, float* w = nullptr);
};

Vector operator*(const Vector& v, const Matrix& m);

inline Point Point::operator+(const Vector& v) const { return Point(x + v.x, y + v.y, z + v.z); }
inline Point Point::operator-(const Vector& v) const { return Point(x - v.x, y - v.y, z - v.z); }
inline Point& Point::operator+=(const Vector& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}
inline Point& Point::operator-=(const Vector& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}
inline Point::Point(const Vector& v) : Point(v.x, v.y, v.z) {}

} // namespace Zelk::Math
