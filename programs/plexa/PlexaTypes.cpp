/*
 * Does the viewer's colour, vector, matrix and plane arithmetic. Both plane setters store the
 * coefficients as they come out and a unit normal made by Normalize. IntersectLine works from the
 * coefficients alone, while ProjectPoint uses the normal to build a line and hands it to
 * IntersectLine. Zero divisors are tested for before dividing.
 */
#include "programs/plexa/PlexaTypes.h"

#include <cmath>

namespace Plexa {

// Red is the lowest byte: 0x000080FF gives r = 1, g = 128 / 255 or about 0.502, and b = 0.
CMyColor3 CMyColor3::FromPacked(std::uint32_t packed)
{
    const long double scale = 1.0L / 255.0L;
    return CMyColor3(static_cast<float>((packed & 0xFF) * scale), static_cast<float>(((packed >> 8) & 0xFF) * scale),
        static_cast<float>(((packed >> 16) & 0xFF) * scale));
}

CMyVector Difference(const CMyPoint& a, const CMyPoint& b) { return CMyVector(a.x - b.x, a.y - b.y, a.z - b.z); }

void Difference(CMyVector& out, const CMyPoint& a, const CMyPoint& b) { out = Difference(a, b); }

// out may be the same object as a or b, because the result is complete before it is assigned.
void Cross(CMyVector& out, const CMyVector& a, const CMyVector& b)
{
    const double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
    out = CMyVector(static_cast<float>(ay * bz - az * by), static_cast<float>(az * bx - ax * bz),
        static_cast<float>(ax * by - ay * bx));
}

double Length(const CMyVector& v)
{
    const double x = v.x, y = v.y, z = v.z;
    return std::sqrt(x * x + y * y + z * z);
}

void Normalize(CMyVector& v)
{
    const float length = static_cast<float>(Length(v));
    // The test is on the rounded float, so a length too small for a float also counts as zero.
    const float factor = length == 0.0f ? 0.0f : static_cast<float>(1.0 / length);
    v = CMyVector(v.x * factor, v.y * factor, v.z * factor);
}

// Rounding can carry the dot product of two unit vectors just past 1, where an arc cosine would
// give NaN.
float ClampedDot(const CMyVector& a, const CMyVector& b)
{
    const float d = static_cast<float>(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z);
    if (d > 1.0f)
        return 1.0f;
    if (d < -1.0f)
        return -1.0f;
    return d;
}

// w returns the divisor itself, so a caller can tell a real origin from a w of 0. A transformed
// (4, 6, 8) with w = 2 becomes (2, 3, 4).
CMyPoint TransformPoint(const CMyPoint& p, const CMyMatrix& m, float& w)
{
    const double x = p.x, y = p.y, z = p.z;
    const float tx = static_cast<float>(x * m.m[0] + y * m.m[4] + z * m.m[8] + m.m[12]);
    const float ty = static_cast<float>(x * m.m[1] + y * m.m[5] + z * m.m[9] + m.m[13]);
    const float tz = static_cast<float>(x * m.m[2] + y * m.m[6] + z * m.m[10] + m.m[14]);
    w = static_cast<float>(x * m.m[3] + y * m.m[7] + z * m.m[11] + m.m[15]);
    const float s = w == 0.0f ? 0.0f : static_cast<float>(1.0 / w);
    return CMyPoint(tx * s, ty * s, tz * s);
}

CMyPoint TransformPoint(const CMyPoint& p, const CMyMatrix& m)
{
    float w = 0.0f;
    return TransformPoint(p, m, w);
}

void CMyPlane::SetFromPointAndNormal(const CMyPoint& p, const CMyVector& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    // d belongs to the unscaled a, b and c, not to the unit normal. With p = (0, 0, 3) and n = (0,
    // 0, 2), c = 2 and d = -6, while normal is (0, 0, 1).
    d = static_cast<float>(-(double(p.x) * n.x + double(p.y) * n.y + double(p.z) * n.z));
    points[0] = points[1] = points[2] = p;
    normal = n;
    Normalize(normal);
}

void CMyPlane::SetFromPoints(const CMyPoint& p1, const CMyPoint& p2, const CMyPoint& p3)
{
    const double x1 = p1.x, y1 = p1.y, z1 = p1.z;
    const double x2 = p2.x, y2 = p2.y, z2 = p2.z;
    const double x3 = p3.x, y3 = p3.y, z3 = p3.z;
    // The cross product written out. Points (0, 0, 1), (1, 0, 1) and (0, 1, 1) give a = b = 0, c =
    // -1 and d = 1, the plane z = 1 facing down.
    a = static_cast<float>(y3 * z2 - y3 * z1 - y1 * z2 - y2 * z3 + y2 * z1 + y1 * z3);
    b = static_cast<float>(-x2 * z1 - x3 * z2 + x3 * z1 + x1 * z2 + x2 * z3 - x1 * z3);
    c = static_cast<float>(x3 * y2 - x3 * y1 - x1 * y2 - x2 * y3 + x2 * y1 + x1 * y3);
    d = static_cast<float>(z1 * x2 * y3 + y1 * x3 * z2 - y1 * x2 * z3 - z1 * x3 * y2 + x1 * y2 * z3 - x1 * y3 * z2);
    points[0] = p1;
    points[1] = p2;
    points[2] = p3;
    normal = CMyVector(a, b, c);
    Normalize(normal);
}

CMyPoint CMyPlane::IntersectLine(const CMyPoint& to, const CMyPoint& from) const
{
    float denom = static_cast<float>(double(a) * (double(to.x) - from.x));
    denom = static_cast<float>(denom + double(b) * (double(to.y) - from.y));
    denom = static_cast<float>(denom + double(c) * (double(to.z) - from.z));
    const float num = static_cast<float>(-(double(a) * from.x + double(b) * from.y + double(c) * from.z + d));
    // t is the fraction of the way from "from" to "to" and is not limited to 0..1. For the plane z
    // = 1, going from z = 4 to z = 0, t = -3 / -4 = 0.75 and the result has z = 1.
    const float t = denom != 0.0f ? static_cast<float>(double(num) / denom) : num;
    return CMyPoint(static_cast<float>((double(to.x) - from.x) * t + from.x),
        static_cast<float>((double(to.y) - from.y) * t + from.y), static_cast<float>((double(to.z) - from.z) * t + from.z));
}

CMyPoint CMyPlane::ProjectPoint(const CMyPoint& p) const
{
    // A second point one normal away makes the line perpendicular to the plane. If the normal is
    // zero, both points coincide and p comes back unchanged.
    const CMyPoint q(p.x + normal.x, p.y + normal.y, p.z + normal.z);
    return IntersectLine(p, q);
}

} // namespace Plexa
