/*
 * Keeps a plane both as the coefficients of ax + by + cz + d = 0 and as a unit normal with an
 * origin point, and answers distance, side, projection, intersection and clipping queries.
 * SetByPoints for Points and SetByPointAndNormal scale the coefficients to the unit normal and
 * record the origin; the colour and coefficient setters do neither. Line intersection works on the
 * coefficients, while plane-to-plane, segment and square-corner code reads normal and origin and
 * so needs a plane whose origin was set. Colours serve as plain coordinates, with r, g, b for x,
 * y, z.
 */
#include "zelk/math/Plane.h"

#include "zelk/math/Color.h"
#include "zelk/math/EdgeVertexMap.h"
#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Math {

namespace {

constexpr double kParallelParameter = 100000.0;

struct Coefficients {
    double a, b, c, d;
};

// Components of (p3 - p1) x (p2 - p1) and the determinant of the rows p1, p2, p3, written out so
// that the plane passes exactly through p1 in exact arithmetic.
Coefficients CoefficientsFromPoints(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
    double y3, double z3)
{
    // The points (0, 0, 0), (1, 0, 0), (0, 1, 0) give c = -1: a triangle running counter-clockwise
    // as seen from +z gets a normal towards -z.
    Coefficients k;
    k.a = y3 * z2 - y3 * z1 - y1 * z2 - y2 * z3 + y2 * z1 + y1 * z3;
    k.b = x1 * z2 + x2 * z3 + x3 * z1 - x2 * z1 - x3 * z2 - x1 * z3;
    k.c = x3 * y2 - x3 * y1 - x1 * y2 - x2 * y3 + x2 * y1 + x1 * y3;
    k.d = x1 * y2 * z3 - x1 * y3 * z2 - x2 * y1 * z3 + x3 * y1 * z2 + x2 * y3 * z1 - x3 * y2 * z1;
    return k;
}

Vector UnitVector(double x, double y, double z)
{
    return Unit(Vector(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
}

} // namespace

void Plane::ScaleToUnitNormal()
{
    normal = Vector(static_cast<float>(a), static_cast<float>(b), static_cast<float>(c));
    // The normal must not be zero: three points on one line give length 0 and an infinite factor.
    const float length = normal.Normalize();
    // Scaled by the same float factor as the normal, so (a, b, c) equals it to single precision.
    const float s = static_cast<float>(1.0 / static_cast<double>(length));
    a *= s;
    b *= s;
    c *= s;
    d *= s;
}

void Plane::SetByPoints(const Point& p1, const Point& p2, const Point& p3)
{
    const Coefficients k = CoefficientsFromPoints(p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z);
    a = k.a;
    b = k.b;
    c = k.c;
    d = k.d;
    origin = p1;
    ScaleToUnitNormal();
}

void Plane::SetByPoints(const Math::Color& p1, const Math::Color& p2, const Math::Color& p3)
{
    const Coefficients k = CoefficientsFromPoints(p1.r, p1.g, p1.b, p2.r, p2.g, p2.b, p3.r, p3.g, p3.b);
    a = k.a;
    b = k.b;
    c = k.c;
    d = k.d;
    // The coefficients keep their raw size, so Evaluate returns the distance times their length.
    // origin keeps its former value.
    normal = UnitVector(a, b, c);
}

void Plane::SetByPointAndNormal(const Point& p, const Vector& n)
{
    a = n.x;
    b = n.y;
    c = n.z;
    d = -(static_cast<double>(p.x) * n.x + static_cast<double>(p.y) * n.y + static_cast<double>(p.z) * n.z);
    origin = p;
    ScaleToUnitNormal();
}

void Plane::SetByCoefficients(double ca, double cb, double cc, double cd)
{
    a = ca;
    b = cb;
    c = cc;
    d = cd;
    normal = UnitVector(a, b, c);
}

bool Plane::FitToPoints(std::vector<Point> points)
{
    if (points.size() <= 2)
        return false;

    Point sum;
    for (const Point& p : points)
        sum += p;
    center = sum * (1.0f / static_cast<float>(points.size()));

    float xx = 0, xy = 0, xz = 0, yy = 0, yz = 0, zz = 0;
    for (const Point& p : points) {
        const Point r = p - center;
        xx += r.x * r.x;
        xy += r.x * r.y;
        xz += r.x * r.z;
        yy += r.y * r.y;
        yz += r.y * r.z;
        zz += r.z * r.z;
    }
    const float detX = yy * zz - yz * yz;
    const float detY = xx * zz - xz * xz;
    const float detZ = xx * yy - xy * xy;
    // For points in one plane each determinant is proportional to the square of one normal
    // component, so the largest gives the division-free formula least hurt by rounding. Points in
    // z = 0 leave xz, yz and zz at 0, and the direction becomes (0, 0, detZ).
    const float largest = std::max(detX, std::max(detY, detZ));
    // Coincident or collinear points make all three determinants 0 in exact arithmetic. center has
    // already changed by then, the coefficients have not.
    if (!(largest > 0.0f))
        return false;

    Vector direction;
    if (largest == detX)
        direction = Vector(detX, xz * yz - xy * zz, xy * yz - xz * yy);
    else if (largest == detY)
        direction = Vector(xz * yz - xy * zz, detY, xy * xz - yz * xx);
    else
        direction = Vector(xy * yz - xz * yy, xy * xz - yz * xx, detZ);
    // The component on the chosen axis is positive, so which way the normal faces does not depend
    // on the order of the points.
    direction.Normalize();
    SetByPointAndNormal(center, direction);
    return true;
}

double Plane::Evaluate(const Point& p) const
{
    return a * p.x + b * p.y + c * p.z + d;
}

double Plane::GetDistance(const Point& p) const
{
    return std::fabs(Evaluate(p)) / std::sqrt(a * a + b * b + c * c);
}

double Plane::GetSignedDistance(const Point& p) const
{
    return Evaluate(p) / std::sqrt(a * a + b * b + c * c);
}

double Plane::GetSignedDistance(const Math::Color& q) const
{
    // The length comes from the projected point and the sign from the coefficients; a value less
    // than epsilon below 0 still counts as the positive side.
    const Math::Color foot = ProjectPoint(q);
    const float dx = q.r - foot.r, dy = q.g - foot.g, dz = q.b - foot.b;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double value = a * q.r + b * q.g + c * q.b + d;
    return value > -kEpsilonD ? length : -length;
}

int Plane::ClassifyPoint(const Point& p, double tolerance) const
{
    // A distance equal to the tolerance counts as on the plane, and a NaN distance also returns 0.
    const double s = GetSignedDistance(p);
    if (s < -tolerance)
        return -1;
    return s > tolerance ? 1 : 0;
}

int Plane::ClassifyPoint(const Math::Color& q, double tolerance) const
{
    const double s = GetSignedDistance(q);
    if (s < -tolerance)
        return -1;
    return s > tolerance ? 1 : 0;
}

Point Plane::IntersectLine(const Point& p, const Point& q) const
{
    // The parameter runs from 0 at q to 1 at p and is not limited. For the plane z = 0 with p at z
    // = 1 and q at z = -1, den is 2, num is 1 and t is 0.5.
    const double ux = static_cast<double>(p.x) - q.x;
    const double uy = static_cast<double>(p.y) - q.y;
    const double uz = static_cast<double>(p.z) - q.z;
    const double den = a * ux + b * uy + c * uz;
    const double num = -(a * q.x + b * q.y + c * q.z + d);
    // A parallel line still yields a point, 100000 times the length of p - q away from q and
    // generally not on the plane, so callers must expect it. The sign of num picks the direction.
    double t;
    if (den < -kEpsilonD || den > kEpsilonD)
        t = num / den;
    else
        t = num > 0.0 ? kParallelParameter : -kParallelParameter;
    return Point(static_cast<float>(q.x + t * ux), static_cast<float>(q.y + t * uy), static_cast<float>(q.z + t * uz));
}

Math::Color Plane::IntersectLine(const Math::Color& p, const Math::Color& q) const
{
    const double ux = static_cast<double>(p.r) - q.r;
    const double uy = static_cast<double>(p.g) - q.g;
    const double uz = static_cast<double>(p.b) - q.b;
    const double den = a * ux + b * uy + c * uz;
    const double num = -(a * q.r + b * q.g + c * q.b + d);
    // The collision code relies on this overload's own parallel rule: an exact zero only, and then
    // the numerator itself as parameter.
    const double t = den == 0.0 ? num : num / den;
    return Math::Color(static_cast<float>(q.r + t * ux), static_cast<float>(q.g + t * uy),
        static_cast<float>(q.b + t * uz), 1.0f);
}

Point Plane::ProjectPoint(const Point& p) const
{
    // Stepping along the normal makes the line perpendicular to the plane, so the crossing is the
    // foot of p.
    return IntersectLine(p, p + normal);
}

Math::Color Plane::ProjectPoint(const Math::Color& q) const
{
    const Math::Color above(q.r + normal.x, q.g + normal.y, q.b + normal.z, q.a);
    return IntersectLine(q, above);
}

int Plane::IntersectPlane(const Plane& other, Point out[2]) const
{
    const Vector dir = normal.Cross(other.normal);
    // Parallel planes return 1 when they coincide and 0 when they are apart; out is written only
    // with result 2.
    if (std::fabs(dir.x) + std::fabs(dir.y) + std::fabs(dir.z) < 1e-8f) {
        const Vector offset(other.origin - origin);
        return offset.Dot(normal) == 0.0f ? 1 : 0;
    }

    // The point is sought where the coordinate along dir's largest component is 0, so the divisor
    // is as far from 0 as possible. For z = 0 and x = 3 with normals +z and +x, dir is (0, 1, 0),
    // f is -3 and p comes out as (3, 0, 0).
    const float ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
    int zeroAxis;
    if (ay < ax)
        zeroAxis = ax > az ? 0 : 2;
    else
        zeroAxis = ay > az ? 1 : 2;

    const Vector& n = normal;
    const Vector& m = other.normal;
    const float e = -n.Dot(Vector(origin));
    const float f = -m.Dot(Vector(other.origin));
    Point p;
    switch (zeroAxis) {
    case 0:
        p = Point(0.0f, (n.z * f - m.z * e) / dir.x, (m.y * e - n.y * f) / dir.x);
        break;
    case 1:
        p = Point((m.z * e - n.z * f) / dir.y, 0.0f, (n.x * f - m.x * e) / dir.y);
        break;
    default:
        p = Point((n.y * f - m.y * e) / dir.z, (m.x * e - n.x * f) / dir.z, 0.0f);
        break;
    }
    out[0] = p;
    out[1] = p + dir;
    return 2;
}

bool Plane::GetIntersectionSegment(const Plane& other, Point out[2]) const
{
    Point line[2];
    IntersectPlane(other, line);
    // dir is as long as the sine of the angle between the planes, so the reach shrinks as they
    // near parallel: at 30 degrees, 100 times dir is 50 units. The planes must cross for the ends
    // to mean anything.
    const Vector dir(line[1] - line[0]);
    out[0] = line[0] - dir * 100.0f;
    out[1] = line[1] + dir * 100.0f;
    return true;
}

bool Plane::IntersectPlanes(const Plane& second, const Plane& third, Point& out) const
{
    Point segment[2];
    GetIntersectionSegment(second, segment);
    Point crossing;
    // The segment is finite, so a common point beyond its ends gives false, as does a segment
    // lying in the third plane. out is then unchanged.
    if (IntersectSegment(segment, third, crossing) != 1)
        return false;
    out = crossing;
    return true;
}

int Plane::IntersectSegment(const Point segment[2], const Plane& plane, Point& out)
{
    const Vector dir(segment[1] - segment[0]);
    const float den = plane.normal.Dot(dir);
    const float num = -plane.normal.Dot(Vector(segment[0] - plane.origin));
    // Result 2 means the segment lies in the plane, 0 that it misses; out is written only with 1.
    // Touching with an end, t = 0 or 1, counts as a hit.
    if (std::fabs(den) < 1e-8f)
        return num == 0.0f ? 2 : 0;
    const float t = num / den;
    if (t < 0.0f || t > 1.0f)
        return 0;
    out = segment[0] + dir * t;
    return 1;
}

std::vector<PointD> Plane::GetSquareCorners(double halfSize) const
{
    const VectorD o(origin.x, origin.y, origin.z);
    const VectorD n(normal);
    VectorD u = o.Cross(n);
    // With the origin on the normal's line (or at the world origin) o x n vanishes; any
    // perpendicular of n then spans the square as well.
    if (u.Length() <= kEpsilonD * (o.Length() + 1.0)) {
        // The helper must not be nearly parallel to n: once n.x reaches 0.9 in size, n.y of a unit
        // normal is at most about 0.44.
        const VectorD helper = std::fabs(n.x) < 0.9 ? VectorD(1, 0, 0) : VectorD(0, 1, 0);
        u = helper.Cross(n);
    }
    u.Normalize();
    VectorD v = u.Cross(n);
    v.Normalize();
    const PointD center(origin);
    const VectorD hu = u * halfSize;
    const VectorD hv = v * halfSize;
    // The corners go round the square, so neighbours in the list share an edge.
    return { center + hu + hv, center + hu - hv, center - hu - hv, center - hu + hv };
}

std::vector<IndexedTriangle> Plane::ClipTriangle(const IndexedTriangle& t, EdgeVertexMap& map) const
{
    const Point p[3] = { t.p0, t.p1, t.p2 };
    const int id[3] = { t.id0, t.id1, t.id2 };
    const bool keep[3] = { IsPointOnOrAbove(p[0], kEpsilonD), IsPointOnOrAbove(p[1], kEpsilonD),
        IsPointOnOrAbove(p[2], kEpsilonD) };
    const int kept = int(keep[0]) + int(keep[1]) + int(keep[2]);
    if (kept == 3)
        return { t };
    if (kept == 0)
        return {};

    // Crossings are made edge by edge in order so that new ids come out in a fixed sequence.
    Point crossing[3];
    int crossingId[3] = { 0, 0, 0 };
    // crossing[i] belongs to the edge from corner i to the next one; entries of edges that are not
    // cut stay unused.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        if (keep[i] != keep[j]) {
            crossing[i] = IntersectLine(p[i], p[j]);
            crossingId[i] = map.GetVertexId(id[i], id[j]);
        }
    }

    if (kept == 1) {
        int i = 0;
        while (!keep[i])
            ++i;
        // Edge k ends at the kept corner and edge i starts there. Keeping just corner 0 gives i =
        // 0, k = 2 and the triangle crossing[2], p[0], crossing[0], which winds like the source.
        const int k = (i + 2) % 3;
        return { IndexedTriangle(crossing[k], p[i], crossing[i], crossingId[k], id[i], crossingId[i]) };
    }

    int i = 0;
    while (keep[i])
        ++i;
    // Cutting off corner i leaves a quad, split along the diagonal from p[k] to crossing[i]. Both
    // halves keep the winding: for i = 0 they are c0, p1, p2 and p2, c2, c0, with c for crossing.
    const int j = (i + 1) % 3;
    const int k = (i + 2) % 3;
    return { IndexedTriangle(crossing[i], p[j], p[k], crossingId[i], id[j], id[k]),
        IndexedTriangle(p[k], crossing[k], crossing[i], id[k], crossingId[k], crossingId[i]) };
}

bool IsWithinSegmentRange(const Point& p, const Point segment[2])
{
    // One coordinate decides, so p must already lie on the segment's line. Between (2, 1, 0) and
    // (2, 5, 0) x is equal and y is compared: 3 is inside, and so are 1 and 5. The ends may come
    // in either order.
    const Point& s0 = segment[0];
    const Point& s1 = segment[1];
    if (s0.x != s1.x) {
        // NaN ends also take this branch and then fail both comparisons.
        return (p.x >= s0.x && p.x <= s1.x) || (p.x >= s1.x && p.x <= s0.x);
    }
    return (p.y >= s0.y && p.y <= s1.y) || (p.y >= s1.y && p.y <= s0.y);
}

} // namespace Zelk::Math
