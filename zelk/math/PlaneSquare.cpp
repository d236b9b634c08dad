/*
 * Places the four corners of a square, from an upright edge or from two angles, and then sets its
 * plane from them. Both angle methods build two half-edge vectors and share SetFromEdgeVectors, so
 * center and halfSize must be set before them. SetFromEdge reads neither and leaves center as it
 * was.
 */
#include "zelk/math/PlaneSquare.h"

#include <cmath>

namespace Zelk::Math {

namespace {

double ToRadians(float degrees)
{
    return static_cast<double>(degrees) * kPi / 180.0;
}

} // namespace

void PlaneSquare::SetFromEdge(const Point& a, const Point& b, float height)
{
    const Vector up(0.0f, 0.0f, height);
    c0 = b;
    c1 = a;
    c2 = a + up;
    c3 = b + up;
    // The third point lies one unit from a, up or down by the sign of height, so a very small
    // height does not blur the plane.
    plane.SetByPoints(c0, c1, a + up * (1.0f / std::fabs(height)));
}

void PlaneSquare::SetFromEdgeVectors(const Vector& u, const Vector& v)
{
    // With both angles 0 and halfSize 1, u = (0, 1, 0) and v = (1, 0, 0), which puts c0 at center
    // + (1, 1, 0) and c2 opposite.
    c0 = center + u + v;
    c1 = center + u - v;
    c2 = center - u - v;
    c3 = center - u + v;
    UpdatePlane();
}

void PlaneSquare::SetFromAnglesXZ()
{
    const double s = halfSize;
    const double a1 = ToRadians(angle1);
    const double a2 = ToRadians(angle2);
    const Vector u(0.0f, static_cast<float>(s * std::cos(a1)), static_cast<float>(s * std::sin(a1)));
    const Vector v(static_cast<float>(s * std::cos(a2)), 0.0f, static_cast<float>(s * std::sin(a2)));
    SetFromEdgeVectors(u, v);
}

void PlaneSquare::SetFromAnglesXY()
{
    const double s = halfSize;
    const double a1 = ToRadians(angle1);
    const double a3 = ToRadians(angle3);
    const Vector u(0.0f, static_cast<float>(s * std::cos(a1)), static_cast<float>(s * std::sin(a1)));
    const Vector v(static_cast<float>(s * std::cos(a3)), static_cast<float>(s * std::sin(a3)), 0.0f);
    SetFromEdgeVectors(u, v);
}

} // namespace Zelk::Math
