/*
 * Builds planes from a point and a direction or from three points, measures points against them,
 * and cuts segments, rays, lines and triangles. The distance and side tests read the rounded
 * equation, while projections and crossings read the origin and normal, so both non-default
 * constructors end with UpdateEquation to keep the two in step. IntersectPolygon uses both: Side
 * sorts the corners, then IntersectSegment finds the crossing points.
 */
#include "zelk/meshlib/Plane.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace MeshLib {

namespace {

inline double RoundToFloat(double value)
{
    return static_cast<double>(static_cast<float>(value));
}

} // namespace

// With a zero equation each finite point is at distance 0 and so on side 0, and the checked
// intersections come out empty because 0 / 0 is not finite.
Plane::Plane() = default;

Plane::Plane(const glm::dvec3& origin, const glm::dvec3& normal)
    : m_origin(origin), m_normal(normal * (1.0 / glm::length(normal)))
{
    UpdateEquation();
}

Plane::Plane(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2) : m_origin((p0 + p1 + p2) / 3.0)
{
    const glm::dvec3 cross = glm::cross(p1 - p0, p2 - p0);
    m_normal = cross * (1.0 / glm::length(cross));
    UpdateEquation();
}

// Must run after m_origin and m_normal are set. Rounding the last term costs more the farther the
// plane is from the world origin: near 5000, floats are about 0.0005 apart, so the distance can be
// off by 0.00024, more than kSideTolerance.
void Plane::UpdateEquation()
{
    m_equation = glm::dvec4(RoundToFloat(m_normal.x), RoundToFloat(m_normal.y), RoundToFloat(m_normal.z),
                            RoundToFloat(-glm::dot(m_normal, m_origin)));
}

double Plane::SignedDistance(const glm::dvec3& p) const
{
    return m_equation.x * p.x + m_equation.y * p.y + m_equation.z * p.z + m_equation.w;
}

double Plane::Distance(const glm::dvec3& p) const
{
    return std::abs(SignedDistance(p));
}

int Plane::Side(const glm::dvec3& p, double tolerance) const
{
    const double distance = SignedDistance(p);
    if (distance > tolerance)
        return 1;
    if (distance < -tolerance)
        return -1;
    return 0;
}

bool Plane::IsOnPlane(const glm::dvec3& p, double tolerance) const
{
    return Side(p, tolerance) == 0;
}

glm::dvec3 Plane::ProjectPoint(const glm::dvec3& p) const
{
    return p - glm::dot(p - m_origin, m_normal) * m_normal;
}

std::optional<glm::dvec3> Plane::IntersectSegment(const glm::dvec3& a, const glm::dvec3& b) const
{
    // A parallel segment divides by zero, which gives infinity or NaN and fails the isfinite test.
    // With a 1 above the plane and b 3 below it, t is -1 / -4 = 0.25.
    const double t = glm::dot(m_origin - a, m_normal) / glm::dot(b - a, m_normal);
    if (!std::isfinite(t) || t < 0.0 || t > 1.0)
        return std::nullopt;
    return (1.0 - t) * a + t * b;
}

std::optional<glm::dvec3> Plane::IntersectRay(const glm::dvec3& point, const glm::dvec3& direction) const
{
    // t counts in lengths of direction, which need not be a unit vector; a negative t lies behind
    // the start point.
    const double t = glm::dot(m_origin - point, m_normal) / glm::dot(m_normal, direction);
    if (!std::isfinite(t) || t < 0.0)
        return std::nullopt;
    return point + t * direction;
}

std::optional<glm::dvec3> Plane::IntersectLine(const glm::dvec3& point, const glm::dvec3& direction) const
{
    const double t = glm::dot(m_origin - point, m_normal) / glm::dot(m_normal, direction);
    if (!std::isfinite(t))
        return std::nullopt;
    return point + t * direction;
}

glm::dvec3 Plane::IntersectLineUnchecked(const glm::dvec3& point, const glm::dvec3& direction) const
{
    return point + direction * (glm::dot(m_origin - point, m_normal) / glm::dot(m_normal, direction));
}

std::optional<CrossEdge> Plane::IntersectPolygon(Polygon* polygon) const
{
    if (!polygon || polygon->GetVertexCount() != 3) {
        MESHLIB_LOG_ERROR("Plane::IntersectPolygon - Cannot cut polygon with more than 3 vertices");
        return std::nullopt;
    }
    const glm::dvec3 p[3] = {polygon->GetVertex(0)->GetPosition(), polygon->GetVertex(1)->GetPosition(),
                             polygon->GetVertex(2)->GetPosition()};
    const int s[3] = {Side(p[0], kSideTolerance), Side(p[1], kSideTolerance), Side(p[2], kSideTolerance)};

    CrossEdge edge;
    edge.polygon = polygon;
    // An edge lying in the plane.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // Sides are 0 within the tolerance, so the corners are returned as they are, not projected
        // onto the plane. A triangle lying wholly in the plane gives its edge from corner 0 to 1.
        if (s[i] == 0 && s[j] == 0) {
            edge.first = p[i];
            edge.second = p[j];
            return edge;
        }
    }

    // The two other corners of corner k, lower number first.
    const auto others = [](int k, int& i, int& j) {
        i = k == 0 ? 1 : 0;
        j = k == 2 ? 1 : 2;
    };
    // At most one corner can be on the plane here, since any two corners of a triangle share an
    // edge and the loop above would have returned it.
    int zero = -1;
    for (int k = 0; k < 3; ++k) {
        if (s[k] == 0)
            zero = k;
    }
    std::optional<glm::dvec3> a;
    std::optional<glm::dvec3> b;
    if (zero >= 0) {
        int i = 0;
        int j = 0;
        others(zero, i, j);
        // Both other corners are on one side, so the plane only touches the triangle at a corner.
        if (s[i] == s[j])
            return std::nullopt;
        // Running from the negative to the positive corner makes the result independent of the
        // order in which the triangle lists them.
        const int below = s[i] < 0 ? i : j;
        const int above = s[i] < 0 ? j : i;
        a = p[zero];
        b = IntersectSegment(p[below], p[above]);
    } else {
        if (s[0] == s[1] && s[1] == s[2])
            return std::nullopt;
        // Finds the corner that has a side to itself; both crossed edges start there. Sides (1,
        // -1, 1) give corner 1, and the cuts fall on edges 1-0 and 1-2.
        const int alone = s[1] == s[2] ? 0 : (s[0] == s[2] ? 1 : 2);
        int i = 0;
        int j = 0;
        others(alone, i, j);
        a = IntersectSegment(p[alone], p[i]);
        b = IntersectSegment(p[alone], p[j]);
    }
    // Only possible far from the origin, where the single-precision equation disagrees with the
    // full-precision crossing.
    if (!a || !b) {
        MESHLIB_LOG_ERROR("Plane::IntersectPolygon - crossing outside the edge");
        return std::nullopt;
    }
    edge.first = *a;
    edge.second = *b;
    return edge;
}

} // namespace MeshLib
