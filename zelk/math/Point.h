#pragma once

#include "zelk/math/MathConstants.h"

#include <cmath>

class QString;

namespace Zelk::Math {

class Matrix;
class Vector;
class PointD;

// A position in single precision; the program's main coordinate type.
class Point {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Point() : Point(0.0f, 0.0f, 0.0f) {}
    Point(float px, float py, float pz) : x(px), y(py), z(pz) {}
    explicit Point(const PointD& p);
    explicit Point(const Vector& v);

    // Equal when every coordinate differs by less than 2^-23 (absolute).
    bool operator==(const Point& o) const
    {
        return std::fabs(x - o.x) < kEpsilonF && std::fabs(y - o.y) < kEpsilonF && std::fabs(z - o.z) < kEpsilonF;
    }
    // Not the negation of ==: a difference of exactly epsilon makes both false.
    bool operator!=(const Point& o) const
    {
        return std::fabs(x - o.x) > kEpsilonF || std::fabs(y - o.y) > kEpsilonF || std::fabs(z - o.z) > kEpsilonF;
    }
    // Lexicographic with tolerance on x and y, exact on z.
    bool operator>(const Point& o) const
    {
        if (std::fabs(x - o.x) > kEpsilonF)
            return x > o.x;
        if (std::fabs(y - o.y) > kEpsilonF)
            return y > o.y;
        return z > o.z;
    }

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y, z + o.z); }
    Point operator+(const Vector& v) const;
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y, z - o.z); }
    Point operator-(const Vector& v) const;
    Point operator*(float s) const { return Point(x * s, y * s, z * s); }
    Point operator/(const float& s) const { return Point(x / s, y / s, z / s); }

    Point& operator+=(const Point& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Point& operator+=(const Vector& v);
    Point& operator-=(const Point& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Point& operator-=(const Vector& v);
    Point& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Point& operator/=(const float& s)
    {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    float SquaredDistance(const Point& o) const
    {
        const float dx = x - o.x, dy = y - o.y, dz = z - o.z;
        return dx * dx + dy * dy + dz * dz;
    }
    float Distance(const Point& o) const { return std::sqrt(SquaredDistance(o)); }
    bool IsNear(const Point& o, double maxDistance) const { return Distance(o) < maxDistance; }

    // Scales the point as a vector to unit length; returns the length before. A zero point stays zero.
    float Normalize();

    // Applies m in place (translation included, divided by w unless w is exactly 0); w is written when given.
    void Transform(const Matrix& m, float* w = nullptr);

    // "x y z", each in Qt's general format with six significant digits.
    QString ToString() const;
};

inline float Distance(const Point& a, const Point& b) { return a.Distance(b); }

Point operator*(const Point& p, const Matrix& m);

} // namespace Zelk::Math
