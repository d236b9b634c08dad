#include "zelk/math/PointFunctions.h"

#include <cmath>

namespace Zelk::Math {

Point ProjectPointOnPlane(const Point& p, const Vector& n)
{
    const float pn = p.x * n.x + p.y * n.y + p.z * n.z;
    const float nn = n.x * n.x + n.y * n.y + n.z * n.z;
    const float f = pn / nn;
    return Point(p.x - f * n.x, p.y - f * n.y, p.z - f * n.z);
}

bool IntersectSegmentsXY(const Point a[2], const Point b[2], float out[2])
{
    // Vertical segments get a huge slope instead of a division by zero.
    const float sa = a[1].x == a[0].x ? 1e10f : (a[1].y - a[0].y) / (a[1].x - a[0].x);
    const float sb = b[1].x == b[0].x ? 1e10f : (b[1].y - b[0].y) / (b[1].x - b[0].x);
    const float ca = a[0].y - a[0].x * sa;
    const float cb = b[0].y - b[0].x * sb;
    const float x = (cb - ca) / (sa - sb);
    const float y = ca + x * sa;
    out[0] = x;
    out[1] = y;
    // Parallel segments give an infinite or NaN crossing, which fails these tests.
    const float tol = -1e-4f;
    return (a[0].x - x) * (x - a[1].x) >= tol && (b[0].x - x) * (x - b[1].x) >= tol
        && (a[0].y - y) * (y - a[1].y) >= tol && (b[0].y - y) * (y - b[1].y) >= tol;
}

bool IntersectLinesXY(const Point a[2], const Point b[2], Point& out)
{
    const double ax = double(a[1].x) - a[0].x, ay = double(a[1].y) - a[0].y;
    const double bx = double(b[1].x) - b[0].x, by = double(b[1].y) - b[0].y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const double denominator = ax * by - ay * bx;
    // The sine of the angle between the lines, against a tolerance for float input.
    if (la == 0.0 || lb == 0.0 || std::abs(denominator) <= 1e-9 * la * lb)
        return false;
    const double t = ((double(b[0].x) - a[0].x) * by - (double(b[0].y) - a[0].y) * bx) / denominator;
    out.x = static_cast<float>(a[0].x + t * ax);
    out.y = static_cast<float>(a[0].y + t * ay);
    return true;
}

} // namespace Zelk::Math
