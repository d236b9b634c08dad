#pragma once

#include "zelk/meshlib/CrossEdge.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>

namespace MeshLib {

class Polygon;

// A plane in double precision. The equation's coefficients are rounded to single precision when
// the plane is built and serve only the distance and side tests; everything else uses the origin
// and the unit normal at full precision.
class Plane {
public:
    static constexpr double kSideTolerance = 0.0001;

    // Every field 0.
    Plane();
    // The normal is the direction divided by its length (not checked for zero).
    Plane(const glm::dvec3& origin, const glm::dvec3& normal);
    // Through the centroid of the three points; normal (p1 - p0) x (p2 - p0), normalised.
    Plane(const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2);

    const glm::dvec3& GetOrigin() const { return m_origin; }
    const glm::dvec3& GetNormal() const { return m_normal; }
    const glm::dvec4& GetEquation() const { return m_equation; }

    double SignedDistance(const glm::dvec3& p) const;
    double Distance(const glm::dvec3& p) const;
    // +1 above the tolerance, -1 below minus the tolerance, else 0 (also for NaN).
    int Side(const glm::dvec3& p, double tolerance) const;
    bool IsOnPlane(const glm::dvec3& p, double tolerance) const;
    glm::dvec3 ProjectPoint(const glm::dvec3& p) const;

    // Empty when parallel or when the crossing lies outside the segment (ray).
    std::optional<glm::dvec3> IntersectSegment(const glm::dvec3& a, const glm::dvec3& b) const;
    std::optional<glm::dvec3> IntersectRay(const glm::dvec3& point, const glm::dvec3& direction) const;
    std::optional<glm::dvec3> IntersectLine(const glm::dvec3& point, const glm::dvec3& direction) const;
    // No test: a parallel line gives non-finite components.
    glm::dvec3 IntersectLineUnchecked(const glm::dvec3& point, const glm::dvec3& direction) const;
    // The segment across a triangle; empty when the plane misses it. Only triangles can be cut.
    std::optional<CrossEdge> IntersectPolygon(Polygon* polygon) const;

private:
    void UpdateEquation();

    glm::dvec3 m_origin{0.0};
    glm::dvec3 m_normal{0.0};
    glm::dvec4 m_equation{0.0};
};

} // namespace MeshLib
