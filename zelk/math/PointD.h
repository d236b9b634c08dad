/*
 * Gives positions in double precision with tolerant comparison, arithmetic and distances,
 * mirroring Point. Conversions to and from Point are explicit, so a loss of precision shows at the
 * call. The operators taking VectorD are only declared here, as that type is still incomplete.
 */
#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Math {

class VectorD;

// A position in double precision, for contours, lines, planes and scene computations.
class PointD {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    PointD() : PointD(0.0, 0.0, 0.0) {}
    PointD(double px, double py, double pz) : x(px), y(py), z(pz) {}
    explicit PointD(const Point& p) : PointD(p.x, p.y, p.z) {}

    // The tolerance is absolute. Between 1 and 2 neighbouring doubles are already 2^-52 apart, so
    // 1 and the next double satisfy neither == nor !=, and for larger coordinates == is in effect
    // exact.
    bool operator==(const PointD& o) const
    {
        return std::fabs(x - o.x) < kEpsilonD && std::fabs(y - o.y) < kEpsilonD && std::fabs(z - o.z) < kEpsilonD;
    }
    bool operator!=(const PointD& o) const
    {
        return std::fabs(x - o.x) > kEpsilonD || std::fabs(y - o.y) > kEpsilonD || std::fabs(z - o.z) > kEpsilonD;
    }
    // Coordinates within the tolerance pass the decision on: (1, 5, 0) > (1, 3, 9) because x ties
    // and y decides, while z is compared exactly.
    bool operator>(const PointD& o) const
    {
        if (std::fabs(x - o.x) > kEpsilonD)
            return x > o.x;
        if (std::fabs(y - o.y) > kEpsilonD)
            return y > o.y;
        return z > o.z;
    }

    PointD operator+(const PointD& o) const { return PointD(x + o.x, y + o.y, z + o.z); }
    PointD operator+(const VectorD& v) const;
    PointD operator-(const PointD& o) const { return PointD(x - o.x, y - o.y, z - o.z); }
    PointD operator-(const VectorD& v) const;
    PointD& operator*=(double s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    PointD& operator+=(const PointD& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    PointD& operator+=(const VectorD& v);
    PointD& operator-=(const PointD& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    PointD& operator-=(const VectorD& v);

    double Distance(const PointD& o) const
    {
        const double dx = x - o.x, dy = y - o.y, dz = z - o.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // The test is strict, so a maxDistance of 0 is false even for the same point.
    bool IsNear(const PointD& o, double maxDistance) const { return Distance(o) < maxDistance; }

    // Applies m in place; see Matrix.h for the float-precision rounding of the results.
    void Transform(const Matrix& m, double* w = nullptr);
};

PointD operator*(const PointD& p, const Matrix& m);

// Defined here because the body needs the complete PointD, which Point.h only forward-declares.
// Rounding to float means a round trip need not return the same PointD.
inline Point::Point(const PointD& p)
    : Point(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z))
{
}

} // namespace Zelk::Math
