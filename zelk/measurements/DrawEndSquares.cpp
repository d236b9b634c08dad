/*
 * Closes the ends of a measured line with flat squares, drawn as immediate-mode OpenGL triangles.
 * GetEndSquareAxes derives two in-plane directions from the line, and DrawEndSquares uses that one
 * pair at both ends, so the squares are parallel.
 */
#include "zelk/measurements/DrawEndSquares.h"

#include "zelk/math/Plane.h"

#include <QtGui/qopengl.h>

#include <cmath>

namespace Zelk::Measurements {

namespace {

constexpr float kEndShift = 0.005f;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Both windings, so no face culling hides it.
void Square(const Math::Point& m, const Math::Vector& u, const Math::Vector& v)
{
    // An edge is twice as long as u, since the corners lie at m plus or minus u plus or minus v.
    const Math::Point a = m + u - v;
    const Math::Point b = m + u + v;
    const Math::Point d = m - u - v;
    const Math::Point e = m - u + v;
    const Math::Point corners[12] = { a, b, d, a, d, b, b, d, e, b, e, d };
    for (const Math::Point& c : corners)
        Vertex(c);
}

// The result points from target to from; the shift of to relies on that sign, the symmetric
// squares do not.
Math::Vector Towards(const Math::Point& from, const Math::Point& target, float length)
{
    Math::Vector w(from - target);
    w.Normalize();
    return w * length;
}

} // namespace

bool GetEndSquareAxes(const Math::Point& from, const Math::Point& to, float halfSide, Math::Vector& u, Math::Vector& v)
{
    Math::Vector n(from - to);
    if (n.SquaredLength() <= 0.0)
        return false;
    n.Normalize();
    Math::Plane plane;
    plane.SetByPointAndNormal(from, n);

    // For n = (1, 0, 0), Y replaces X because 1 > 0, and Z then only ties. An axis parallel to n
    // would project onto from itself and give no direction.
    Math::Vector axis(1.0f, 0.0f, 0.0f);
    float kept = std::fabs(n.x);
    if (kept > std::fabs(n.y)) {
        axis = Math::Vector(0.0f, 1.0f, 0.0f);
        kept = std::fabs(n.y);
    }
    if (kept > std::fabs(n.z))
        axis = Math::Vector(0.0f, 0.0f, 1.0f);

    const Math::Vector side = n.Cross(axis);
    u = Towards(from, plane.IntersectLine(from + axis, to + axis), halfSide);
    v = Towards(from, plane.IntersectLine(from + side, to + side), halfSide);
    return true;
}

void DrawEndSquares(const Math::Point& from, Math::Point& to, bool squareAtFrom, bool squareAtTo, float halfSide)
{
    Math::Vector u;
    Math::Vector v;
    if (!GetEndSquareAxes(from, to, halfSide, u, v))
        return;
    // Happens even when both flags are false.
    to = to + Towards(from, to, kEndShift);
    glBegin(GL_TRIANGLES);
    if (squareAtFrom)
        Square(from, u, v);
    if (squareAtTo)
        Square(to, u, v);
    glEnd();
}

} // namespace Zelk::Measurements
