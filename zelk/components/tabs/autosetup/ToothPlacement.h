#pragma once

#include "zelk/math/Point.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Components {

// Placing one tooth on an arch curve (a polyline; parameter 0 at its first point, 1 at its last):
// turned about its long axis until its mesio-distal direction follows the arch, its box centre
// moved onto the arch. Double precision, glm's column-major conventions.

struct Tooth {
    glm::dvec3 longAxisStart { 0.0 };
    glm::dvec3 longAxisEnd { 0.0 };
    glm::dvec3 mesialPoint { 0.0 };
    glm::dvec3 distalPoint { 0.0 };
    glm::dvec3 boxMin { 0.0 };
    glm::dvec3 boxMax { 0.0 };
    glm::dmat4 matrix { 1.0 };
};

struct ToothPlacementParams {
    double arcParameter = 0.0;
    double heightOffset = 0.0; // not read by the placement
    double torque = 0.0; // not read by the placement
    bool flipTangent = false;
};

using ArchPolyline = std::vector<glm::dvec3>;

glm::dmat4 positionToothOnArch(const Tooth& tooth, const ArchPolyline& arch, const ToothPlacementParams& params);
// (0, 0, 0) for an empty arch; t is not clamped, and anything from the last span on is the last point.
glm::dvec3 ArchPointAt(const ArchPolyline& arch, double t);
// Unit; (1, 0, 0) with fewer than two points.
glm::dvec3 ArchTangentAt(const ArchPolyline& arch, double t);
// The unit direction square to the tangent that is nearest to +y.
glm::dvec3 ArchUpAt(const ArchPolyline& arch, double t);
glm::dvec3 ArchNormalAt(const ArchPolyline& arch, double t);
glm::dmat4 RotationBetween(glm::dvec3 from, glm::dvec3 to);
// RotationBetween from and to, then turned about to until the reference follows the target.
glm::dmat4 AlignFrame(glm::dvec3 from, glm::dvec3 to, glm::dvec3 reference, glm::dvec3 target);
glm::dmat4 AlignMesioDistalTo(const Tooth& tooth, glm::dvec3 direction, glm::dvec3 center);
glm::dmat4 RotateAboutLongAxis(const Tooth& tooth, double degrees);
glm::dmat4 RotateAboutMesioDistalAxis(const Tooth& tooth, double degrees);
glm::dmat4 TranslateCenterTo(const Tooth& tooth, glm::dvec3 point);
// The turn about an axis through a point, both given in m's own frame, applied after m.
glm::dmat4 RotateAboutPointInMatrix(const glm::dmat4& m, glm::dvec3 axis, double degrees, glm::dvec3 point);
Math::Matrix RotateAboutPointInMatrix(const Math::Matrix& m, const Math::Point& axis, double degrees,
    const Math::Point& point);

// Uniform Catmull-Rom through the points (mirrored ends), samplesPerSegment samples per span and
// the last point, then passes of 1/4, 1/2, 1/4 smoothing that keep both ends.
std::vector<Math::Point> SmoothCurve(const std::vector<Math::Point>& points, int samplesPerSegment, int passes);
ArchPolyline SmoothCurve(const ArchPolyline& points, int samplesPerSegment, int passes);

} // namespace Zelk::Components
