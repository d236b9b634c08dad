/*
 * Builds a double-precision plane from points, a normal or bare coefficients, then measures points
 * against it and cuts lines with it. Each setter stores a, b, c, d unscaled and keeps a unit
 * normal beside them. The distance methods divide by |(a, b, c)|, while IntersectLine works on the
 * raw coefficients.
 */
#include "zelk/math/PlaneD.h"

#include <cmath>

namespace Zelk::Math {

// The expanded cross product makes |(a, b, c)| twice the triangle's area. Points (0, 0, 1), (1, 0,
// 1), (0, 1, 1) give c = -1 and d = 1.
void PlaneD::SetByPoints(const PointD& p1, const PointD& p2, const PointD& p3)
{
    const double x1 = p1.x, y1 = p1.y, z1 = p1.z;
    const double x2 = p2.x, y2 = p2.y, z2 = p2.z;
    const double x3 = p3.x, y3 = p3.y, z3 = p3.z;
    a = y3 * z2 - y3 * z1 - y1 * z2 - y2 * z3 + y2 * z1 + y1 * z3;
    b = x1 * z2 + x2 * z3 + x3 * z1 - x2 * z1 - x3 * z2 - x1 * z3;
    c = x3 * y2 - x3 * y1 - x1 * y2 - x2 * y3 + x2 * y1 + x1 * y3;
    d = x1 * y2 * z3 - x1 * y3 * z2 - x2 * y1 * z3 + x3 * y1 * z2 + x2 * y3 * z1 - x3 * y2 * z1;
    normal = VectorD(a, b, c);
    normal.Normalize();
}

void PlaneD::SetByPointAndNormal(const PointD& p, const VectorD& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    d = -(p.x * n.x + p.y * n.y + p.z * n.z);
    normal = n;
    normal.Normalize();
}

void PlaneD::SetByCoefficients(double ca, double cb, double cc, double cd)
{
    a = ca;
    b = cb;
    c = cc;
    d = cd;
    normal = VectorD(a, b, c);
    normal.Normalize();
}

double PlaneD::GetDistance(const PointD& p) const
{
    return std::fabs(Evaluate(p)) / std::sqrt(a * a + b * b + c * c);
}

double PlaneD::GetSignedDistance(const PointD& p) const
{
    return Evaluate(p) / std::sqrt(a * a + b * b + c * c);
}

int PlaneD::ClassifyPoint(const PointD& p, double tolerance) const
{
    const double s = GetSignedDistance(p);
    // A distance of exactly the tolerance still counts as 1.
    if (s < -tolerance)
        return 0;
    return s > tolerance ? 2 : 1;
}

PointD PlaneD::IntersectLine(const PointD& p, const PointD& q) const
{
    // The parameter t is 0 at q and 1 at p. For the plane z = 0 with p.z = 3 and q.z = 1, den = 2,
    // num = -1 and t = -0.5, so z = 1 - 1 = 0.
    const VectorD u(p.x - q.x, p.y - q.y, p.z - q.z);
    const double den = a * u.x + b * u.y + c * u.z;
    const double num = -(a * q.x + b * q.y + c * q.z + d);
    double t;
    if (den < -kEpsilonD || den > kEpsilonD)
        t = num / den;
    else
        t = num > 0.0 ? 100000.0 : -100000.0;
    return q + u * t;
}

bool PlaneD::IsPointInPlane(const VectorD& n, const PointD& p, const PointD& q)
{
    // This is the distance times |n|, so the tolerance is a true distance for a unit n.
    const double s = (p.x - q.x) * n.x + (p.y - q.y) * n.y + (p.z - q.z) * n.z;
    return s >= -kEpsilonD && s <= kEpsilonD;
}

bool PlaneD::IsPointInPlane(const VectorD& n, const Point& p, const Point& q)
{
    return IsPointInPlane(n, PointD(p), PointD(q));
}

} // namespace Zelk::Math
