/*
 * Measures distances from points to infinite lines and finds where two lines come closest. Both
 * Intersect overloads rest on ClosestPoints, which solves for the parameters along the two
 * directions and gives up on lines it counts as parallel.
 */
#include "zelk/math/Line.h"

#include <cmath>

namespace Zelk::Math {

void Line::Set(const PointD& end, const PointD& start)
{
    origin = start;
    direction.SetFromPoints(end, start);
}

double Line::Distance(const PointD& p) const
{
    return std::sqrt(SquaredDistance(p));
}

double Line::SquaredDistance(const PointD& p) const
{
    VectorD offset;
    offset.SetFromPoints(p, origin);
    // For direction (2, 0, 0) and offset (5, 3, 0) the cross product is (0, 0, 6), giving 36 / 4 =
    // 9.
    return direction.Cross(offset).SquaredLength() / direction.SquaredLength();
}

bool Line::ClosestPoints(const Line& other, PointD& onThis, PointD& onOther, double* t, double* s) const
{
    const VectorD& d1 = direction;
    const VectorD& d2 = other.direction;
    const double a = d1.Dot(d1);
    const double b = d1.Dot(d2);
    const double c = d2.Dot(d2);
    // Grows with both squared lengths, so the parallel test depends on scale: two perpendicular
    // directions of length 0.01 give 1e-8 and count as parallel.
    const double den = a * c - b * b;
    const double tolerance = kEpsilonF;
    if (den >= -tolerance && den <= tolerance)
        return false;

    VectorD w;
    w.SetFromPoints(origin, other.origin);
    const double e = d1.Dot(w);
    const double f = d2.Dot(w);
    const double tt = (f * b - e * c) / den;
    const double ss = (f * a - e * b) / den;
    onThis = origin + d1 * tt;
    onOther = other.origin + d2 * ss;
    if (t)
        *t = tt;
    if (s)
        *s = ss;
    return true;
}

bool Line::ClosestPoints(const Line& other, PointD& onThis, PointD& onOther) const
{
    return ClosestPoints(other, onThis, onOther, nullptr, nullptr);
}

int Line::Intersect(const Line& other, PointD& out, double* t, double* s, double maxDistance) const
{
    out = PointD();
    PointD onThis;
    PointD onOther;
    if (!ClosestPoints(other, onThis, onOther, t, s))
        return 0;
    // By this point t and s are already written, even when 1 is returned. The negated test also
    // sends a NaN distance here.
    if (!(maxDistance > onThis.Distance(onOther)))
        return 1;
    out = PointD((onThis.x + onOther.x) * 0.5, (onThis.y + onOther.y) * 0.5, (onThis.z + onOther.z) * 0.5);
    return 2;
}

int Line::Intersect(const Line& other, PointD& out, double maxDistance) const
{
    return Intersect(other, out, nullptr, nullptr, maxDistance);
}

} // namespace Zelk::Math
