#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace MeshLib {

double Min(double a, double b);
double Max(double a, double b);
// -1, 0 or +1.
int Sign(double value);
// a.x * b.y - a.y * b.x.
double Cross2D(const glm::dvec3& a, const glm::dvec3& b);

// Radians from 0 to pi; NaN for a zero-length vector.
double Angle(const glm::dvec3& u, const glm::dvec3& v);
// Angle with the sign bit of (u x v) . n.
double SignedAngle(const glm::dvec3& u, const glm::dvec3& v, const glm::dvec3& n);

// The fan sum of cross products from the first point: the normal scaled by twice the area for a
// planar polygon; zero for fewer than three points.
glm::dvec3 GetAreaVector(const std::vector<glm::dvec3>& points);
// Not finite for fewer than three points or collinear points.
glm::dvec3 GetPolygonNormal(const std::vector<glm::dvec3>& points);
double GetDoubleArea(const std::vector<glm::dvec3>& points);

// Measured about the polygon's own normal, so a point inside a simple polygon gives -1 whatever
// the orientation, and a point outside gives 0.
int WindingNumber(const glm::dvec3& point, const std::vector<glm::dvec3>& points);
// Projects the polygon onto the plane through the point and tests the winding number.
bool IsPointInPolygon(const glm::dvec3& point, const std::vector<glm::dvec3>& points);

} // namespace MeshLib
