/*
 * Works out how to turn and shift a tooth onto an arch curve, and smooths such curves. The
 * functions keep no state: the arch functions sample a point and directions at a parameter, the
 * rotation functions turn directions and angles into 4x4 matrices, and positionToothOnArch joins
 * the two. Matrices act on column vectors, so in a product the rightmost factor applies first.
 * Direction vectors are normalized along the way, so axes and point pairs passed in must not have
 * zero length.
 */
#include "zelk/components/tabs/autosetup/ToothPlacement.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"

#include <QDebug>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

constexpr double kDegreesToRadians = Math::kPi / 180.0;

// The turn by angle (radians) about a unit axis, built from its quaternion.
glm::dmat4 AxisRotation(const glm::dvec3& axis, double angle)
{
    // The axis must be unit length, or the quaternion is not unit and the matrix is no pure turn;
    // the callers normalize it. glm's constructor takes w first.
    const glm::dvec3 v = axis * std::sin(angle / 2.0);
    return glm::mat4_cast(glm::dquat(std::cos(angle / 2.0), v.x, v.y, v.z));
}

glm::dvec3 BoxCenter(const Tooth& tooth) { return (tooth.boxMin + tooth.boxMax) * 0.5; }

// Moves the box centre to the origin, turns, and moves it back, so the centre stays where it was.
glm::dmat4 RotateAboutCenter(const Tooth& tooth, const glm::dvec3& axis, double degrees)
{
    const glm::dvec3 c = BoxCenter(tooth);
    return glm::translate(glm::dmat4(1.0), c) * glm::rotate(glm::dmat4(1.0), degrees * kDegreesToRadians, glm::normalize(axis))
        * glm::translate(glm::dmat4(1.0), -c);
}

} // namespace

// The parameter runs evenly over point indices, not over length. With 5 points, t = 0.6 gives s =
// 2.4, so the result is 0.6 of point 2 plus 0.4 of point 3.
glm::dvec3 ArchPointAt(const ArchPolyline& arch, double t)
{
    if (arch.empty())
        return glm::dvec3(0.0);
    if (arch.size() == 1)
        return arch.front();
    const double s = t * double(arch.size() - 1);
    const double i = std::floor(s);
    // At t = 1 the floor equals the last index and k + 1 would run past the end, so that case
    // returns the last point instead.
    if (i < double(arch.size() - 1)) {
        const auto k = std::size_t(std::max(i, 0.0));
        const double f = s - i;
        return arch[k] * (1.0 - f) + arch[k + 1] * f;
    }
    return arch.back();
}

// Takes the direction between the points 0.01 before and after t, one-sided at the ends: at t = 0
// it runs from 0 to 0.01. It needs t from 0 to 1 and an arch whose points differ there.
glm::dvec3 ArchTangentAt(const ArchPolyline& arch, double t)
{
    if (arch.size() < 2)
        return glm::dvec3(1.0, 0.0, 0.0);
    const double ahead = std::clamp(std::min(t + 0.01, 1.0), 0.0, 1.0);
    const double behind = std::clamp(std::max(t - 0.01, 0.0), 0.0, 1.0);
    return glm::normalize(ArchPointAt(arch, ahead) - ArchPointAt(arch, behind));
}

glm::dvec3 ArchUpAt(const ArchPolyline& arch, double t)
{
    // Tangent x +y gives a sideways vector, and that x tangent gives up: for a +x tangent, +z and
    // then +y. A tangent parallel to y leaves no sideways vector to normalize.
    const glm::dvec3 tangent = ArchTangentAt(arch, t);
    return glm::normalize(glm::cross(glm::normalize(glm::cross(tangent, glm::dvec3(0.0, 1.0, 0.0))), tangent));
}

// Completes the right-handed frame of tangent, up and normal: +x and +y give +z.
glm::dvec3 ArchNormalAt(const ArchPolyline& arch, double t)
{
    return glm::normalize(glm::cross(ArchTangentAt(arch, t), ArchUpAt(arch, t)));
}

glm::dmat4 RotationBetween(glm::dvec3 from, glm::dvec3 to)
{
    from = glm::normalize(from);
    to = glm::normalize(to);
    const double x = glm::dot(from, to);
    // Nearly parallel directions have a cross product too short to make a reliable axis. The limit
    // is about 0.08 degrees, and smaller differences are left unturned.
    if (x > 0.999999)
        return glm::dmat4(1.0);
    if (x < -0.999999) {
        // Opposite directions fit a half turn about any perpendicular axis. The helper is chosen
        // so that it cannot be parallel to from, which would make the cross product vanish.
        const glm::dvec3 helper = std::abs(from.x) < 0.9 ? glm::dvec3(1.0, 0.0, 0.0) : glm::dvec3(0.0, 1.0, 0.0);
        return AxisRotation(glm::normalize(glm::cross(from, helper)), Math::kPi);
    }
    return AxisRotation(glm::normalize(glm::cross(from, to)), std::acos(x));
}

glm::dmat4 AlignFrame(glm::dvec3 from, glm::dvec3 to, glm::dvec3 reference, glm::dvec3 target)
{
    const glm::dmat4 r = RotationBetween(from, to);
    const glm::dvec3 turned = glm::dvec3(r * glm::dvec4(reference, 0.0));
    // Both directions without their part along to (as given, not made unit).
    const glm::dvec3 p1 = turned - to * glm::dot(turned, to);
    const glm::dvec3 p2 = target - to * glm::dot(target, to);
    // With either direction almost along to, there is no heading left to match, so the first
    // rotation stands alone.
    if (glm::length(p1) <= 1e-4 || glm::length(p2) <= 1e-4)
        return r;
    const glm::dvec3 u1 = glm::normalize(p1);
    const glm::dvec3 u2 = glm::normalize(p2);
    double angle = std::acos(std::clamp(glm::dot(u1, u2), -1.0, 1.0));
    // acos gives no sign; the cross product supplies it. With to = +z and the reference along +x,
    // a target along +y gives +90 degrees and one along -y gives -90.
    if (glm::dot(glm::cross(u1, u2), to) < 0.0)
        angle = -angle;
    return AxisRotation(glm::normalize(to), angle) * r;
}

// The pivot is the centre passed in, not the tooth's box centre.
glm::dmat4 AlignMesioDistalTo(const Tooth& tooth, glm::dvec3 direction, glm::dvec3 center)
{
    const glm::dmat4 r = RotationBetween(glm::normalize(tooth.distalPoint - tooth.mesialPoint), direction);
    return glm::translate(glm::dmat4(1.0), center) * r * glm::translate(glm::dmat4(1.0), -center);
}

glm::dmat4 RotateAboutLongAxis(const Tooth& tooth, double degrees)
{
    // The positive sense is right-handed about the direction from start to end, so swapping the
    // two points reverses the turn.
    return RotateAboutCenter(tooth, tooth.longAxisEnd - tooth.longAxisStart, degrees);
}

glm::dmat4 RotateAboutMesioDistalAxis(const Tooth& tooth, double degrees)
{
    return RotateAboutCenter(tooth, tooth.distalPoint - tooth.mesialPoint, degrees);
}

glm::dmat4 TranslateCenterTo(const Tooth& tooth, glm::dvec3 point)
{
    return glm::translate(glm::dmat4(1.0), point - BoxCenter(tooth));
}

glm::dmat4 RotateAboutPointInMatrix(const glm::dmat4& m, glm::dvec3 axis, double degrees, glm::dvec3 point)
{
    // The point takes w = 1 and so picks up m's translation; the axis takes w = 0 and is only
    // turned and scaled, hence the normalize below.
    const glm::dvec3 pw = glm::dvec3(m * glm::dvec4(point, 1.0));
    const glm::dvec3 aw = glm::dvec3(m * glm::dvec4(axis, 0.0));
    const glm::dmat4 r = AxisRotation(glm::normalize(aw), degrees * kDegreesToRadians);
    return glm::translate(glm::dmat4(1.0), pw) * r * glm::translate(glm::dmat4(1.0), -pw) * m;
}

Math::Matrix RotateAboutPointInMatrix(const Math::Matrix& m, const Math::Point& axis, double degrees,
    const Math::Point& point)
{
    glm::dmat4 g;
    // Copies the 16 values in storage order: element 12 lands in column 3, row 0, where glm keeps
    // the x translation. The loop below reverses it the same way.
    for (int k = 0; k < 16; ++k)
        g[k / 4][k % 4] = m[k];
    const glm::dmat4 r = RotateAboutPointInMatrix(g, glm::dvec3(axis.x, axis.y, axis.z), degrees,
        glm::dvec3(point.x, point.y, point.z));
    Math::Matrix out;
    for (int k = 0; k < 16; ++k)
        out[k] = r[k / 4][k % 4];
    return out;
}

glm::dmat4 positionToothOnArch(const Tooth& tooth, const ArchPolyline& arch, const ToothPlacementParams& params)
{
    const glm::dvec3 p = ArchPointAt(arch, params.arcParameter);
    glm::dvec3 t = ArchTangentAt(arch, params.arcParameter);
    if (params.flipTangent)
        t = -t;
    const glm::dvec3 a = glm::normalize(tooth.longAxisEnd - tooth.longAxisStart);
    const glm::dvec3 m = glm::normalize(tooth.distalPoint - tooth.mesialPoint);
    // The parts of both directions square to the long axis.
    const glm::dvec3 mp = m - a * glm::dot(a, m);
    const glm::dvec3 tp = t - a * glm::dot(t, a);
    double degrees = 0.0;
    // If either projected part nearly vanishes there is no heading to follow, and the tooth is
    // shifted without a turn.
    if (glm::length(mp) > 0.01 && glm::length(tp) > 0.01) {
        const glm::dvec3 um = glm::normalize(mp);
        const glm::dvec3 ut = glm::normalize(tp);
        double angle = std::acos(std::clamp(glm::dot(ut, um), -1.0, 1.0));
        if (glm::dot(glm::cross(um, ut), a) < 0.0)
            angle = -angle;
        degrees = angle * 180.0 / Math::kPi;
        qDebug() << "Long axis rotation angle:" << degrees;
    }
    // The turn keeps the box centre fixed, so the shift computed from the unturned box still
    // brings that centre exactly onto p.
    return TranslateCenterTo(tooth, p) * RotateAboutLongAxis(tooth, degrees) * tooth.matrix;
}

std::vector<Math::Point> SmoothCurve(const std::vector<Math::Point>& points, int samplesPerSegment, int passes)
{
    // Returned as it is, without the smoothing passes either.
    if (points.size() <= 1 || samplesPerSegment <= 0)
        return points;
    const auto d = [](const Math::Point& p) { return glm::dvec3(p.x, p.y, p.z); };
    const auto f = [](const glm::dvec3& v) { return Math::Point(float(v.x), float(v.y), float(v.z)); };
    const std::size_t n = points.size();
    std::vector<Math::Point> curve;
    curve.reserve((n - 1) * std::size_t(samplesPerSegment) + 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::dvec3 p1 = d(points[i]);
        const glm::dvec3 p2 = d(points[i + 1]);
        // The end spans lack an outer neighbour, so one is made by mirroring: p1 = 2 and p2 = 5
        // give p0 = -1.
        const glm::dvec3 p0 = i == 0 ? 2.0 * p1 - p2 : d(points[i - 1]);
        const glm::dvec3 p3 = i + 2 >= n ? 2.0 * p2 - p1 : d(points[i + 2]);
        for (int j = 0; j < samplesPerSegment; ++j) {
            // t starts at 0, where the formula reduces to p1, so every input point is on the curve
            // before smoothing. It never reaches 1, so the last point is added after the loop.
            const double t = double(j) / double(samplesPerSegment);
            const double t2 = t * t;
            const double t3 = t2 * t;
            curve.push_back(f(0.5
                * ((-t3 + 2.0 * t2 - t) * p0 + (3.0 * t3 - 5.0 * t2 + 2.0) * p1 + (-3.0 * t3 + 4.0 * t2 + t) * p2
                    + (t3 - t2) * p3)));
        }
    }
    curve.push_back(points.back());
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads from a copy; in place, an already smoothed left neighbour would leak
        // along the curve. Values 0, 4, 0 turn the middle into 2.
        const std::vector<Math::Point> before = curve;
        for (std::size_t i = 1; i + 1 < curve.size(); ++i)
            curve[i] = f(0.25 * d(before[i - 1]) + 0.5 * d(before[i]) + 0.25 * d(before[i + 1]));
    }
    return curve;
}

ArchPolyline SmoothCurve(const ArchPolyline& points, int samplesPerSegment, int passes)
{
    // Goes through the Math::Point overload, so the result has float precision despite its double
    // type.
    std::vector<Math::Point> in;
    in.reserve(points.size());
    for (const glm::dvec3& p : points)
        in.emplace_back(float(p.x), float(p.y), float(p.z));
    ArchPolyline out;
    for (const Math::Point& p : SmoothCurve(in, samplesPerSegment, passes))
        out.emplace_back(p.x, p.y, p.z);
    return out;
}

} // namespace Zelk::Components
