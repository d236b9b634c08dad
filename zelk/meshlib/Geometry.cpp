/*
 * Vector and polygon measures that build on each other: a fan sum gives normal and area, signed
 * angles about that normal add up to a winding number, and the point test projects the corners
 * before counting.
 */
#include "zelk/meshlib/Geometry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/Plane.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace MeshLib {

double Min(double a, double b)
{
    // With a NaN on either side the comparison fails and b comes back.
    return a < b ? a : b;
}

double Max(double a, double b)
{
    return a > b ? a : b;
}

int Sign(double value)
{
    return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0);
}

double Cross2D(const glm::dvec3& a, const glm::dvec3& b)
{
    return a.x * b.y - a.y * b.x;
}

double Angle(const glm::dvec3& u, const glm::dvec3& v)
{
    const double cosine = glm::dot(u, v) / (glm::length(u) * glm::length(v));
    // Clamped because rounding can push the quotient just past 1 for parallel vectors.
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double SignedAngle(const glm::dvec3& u, const glm::dvec3& v, const glm::dvec3& n)
{
    const double angle = Angle(u, v);
    return std::signbit(glm::dot(glm::cross(u, v), n)) ? -angle : angle;
}

glm::dvec3 GetAreaVector(const std::vector<glm::dvec3>& points)
{
    glm::dvec3 sum(0.0);
    if (points.size() < 3)
        return sum;
    const glm::dvec3& p0 = points[0];
    // For the unit square the two fan triangles give (0, 0, 1) each, so the sum is (0, 0, 2),
    // twice the area.
    for (std::size_t k = 1; k + 1 < points.size(); ++k)
        sum += glm::cross(points[k] - p0, points[k + 1] - p0);
    return sum;
}

glm::dvec3 GetPolygonNormal(const std::vector<glm::dvec3>& points)
{
    const glm::dvec3 area = GetAreaVector(points);
    return area / glm::length(area);
}

double GetDoubleArea(const std::vector<glm::dvec3>& points)
{
    return glm::length(GetAreaVector(points));
}

int WindingNumber(const glm::dvec3& point, const std::vector<glm::dvec3>& points)
{
    if (points.empty())
        return 0;
    const glm::dvec3 normal = GetPolygonNormal(points);
    // Starting from the last corner brings in the closing edge.
    glm::dvec3 previous = points.back();
    double sum = 0.0;
    for (const glm::dvec3& current : points) {
        // Measured from the current corner back to the previous one, hence the minus: around a
        // square's centre four angles of -90 degrees make -1 turn.
        sum += SignedAngle(current - point, previous - point, normal);
        previous = current;
    }
    const double turns = std::round(sum / (2.0 * Zelk::Math::kPi));
    // A point exactly on a corner gives a zero-length vector and a NaN sum, which must not be cast
    // to int.
    return std::isfinite(turns) ? static_cast<int>(turns) : 0;
}

bool IsPointInPolygon(const glm::dvec3& point, const std::vector<glm::dvec3>& points)
{
    // The plane passes through the point, so only the corners move, and a point above the polygon
    // counts as inside when its foot is.
    const Plane plane(point, GetPolygonNormal(points));
    std::vector<glm::dvec3> projected;
    projected.reserve(points.size());
    for (const glm::dvec3& p : points)
        projected.push_back(plane.ProjectPoint(p));
    return WindingNumber(point, projected) != 0;
}

} // namespace MeshLib
