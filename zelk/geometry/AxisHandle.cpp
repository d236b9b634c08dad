/*
 * Draws three arrows from the owner's centre and tells which one a screen position hits. Drawing
 * and picking both start at the origin computed from the owner's current centre and matrix, so the
 * arrows follow the owner without being updated. The owner's pointers must therefore outlive the
 * handle or be replaced first.
 */
#include "zelk/geometry/AxisHandle.h"

#include "zelk/geometry/Axis.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"
#include "zelk/math/ValueForms.h"

#include <GL/gl.h>

#include <cmath>

namespace Zelk::Geometry {

namespace {

constexpr float kPickDistance = 0.03f;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Wireframe cone at the tip of the arrow u from origin, its base circle across the side direction.
void DrawCone(const Math::Point& origin, const Math::Vector& u, const Math::Vector& side)
{
    constexpr float kRadius = 0.5f;
    constexpr float kDegrees = static_cast<float>(Math::kPi) / 180.0f;
    const Math::Vector d = Unit(u) * 2.0f;
    const Math::Vector t = Unit(side);
    const Math::Vector w = Unit(side.Cross(u));
    const Math::Point tip = origin + u;
    // Ten steps of 36 degrees, each giving three lines: a rim edge, a spoke to the base centre and
    // a line to the apex, 2 units beyond the arrow's end.
    for (int k = 0; k < 360; k += 36) {
        const float a = static_cast<float>(k) * kDegrees;
        const float b = static_cast<float>(k + 36) * kDegrees;
        const Math::Point p = tip + w * (std::sin(a) * kRadius) + t * (std::cos(a) * kRadius);
        const Math::Point q = tip + w * (std::sin(b) * kRadius) + t * (std::cos(b) * kRadius);
        Vertex(q);
        Vertex(p);
        Vertex(tip);
        Vertex(p);
        Vertex(q);
        Vertex(tip + d);
    }
}

} // namespace

Math::Point AxisHandle::GetOrigin() const
{
    if (!m_centre)
        return Math::Point();
    return m_matrix ? *m_centre * *m_matrix : *m_centre;
}

void AxisHandle::Draw(float alpha) const
{
    if (!m_shown)
        return;
    const Math::Point o = GetOrigin();
    const Math::Vector up(0.0f, 1.0f, 0.0f);
    const Math::Vector z(0.0f, 0.0f, 1.0f);
    glBegin(GL_LINES);
    // The Z arrow takes the axial colour and the Y arrow the coronal one, although those
    // descriptors carry the letters Y and Z.
    Axis::GetAxial()->SetGLColorDirect(alpha);
    Vertex(o);
    Vertex(o + axisZ * size);
    DrawCone(o, axisZ * size, up);
    Axis::GetSagittal()->SetGLColorDirect(alpha);
    Vertex(o);
    Vertex(o + axisX * size);
    DrawCone(o, axisX * size, z);
    Axis::GetCoronal()->SetGLColorDirect(alpha);
    Vertex(o);
    Vertex(o + axisY * size);
    DrawCone(o, axisY * size, z);
    glEnd();
}

bool AxisHandle::IsArrowHit(float x, float y, const Math::Matrix& m, const Math::Vector& axis) const
{
    const Math::Point o = GetOrigin();
    Math::Point a = o * m;
    Math::Point b = (o + axis * size) * m;
    a.z = 0.0f;
    b.z = 0.0f;
    const float length = a.Distance(b);
    // Written as a negation so that a NaN length is rejected as well.
    if (!(length > 0.0f))
        return false;
    Math::Plane across;
    // The third point lies straight along z from b, so the plane stands upright on the screen and
    // its distance to s is that to the line through a and b.
    across.SetByPoints(a, b, b + Math::Vector(0.0f, 0.0f, 1.0f));
    const Math::Point s(x, y, 0.0f);
    if (!(across.GetDistance(s) < kPickDistance))
        return false;
    return s.Distance(a) < length && s.Distance(b) < length;
}

int AxisHandle::PickAxis(float x, float y, const Math::Matrix& m) const
{
    if (IsArrowHit(x, y, m, axisX))
        return ArrowX;
    if (IsArrowHit(x, y, m, axisY))
        return ArrowY;
    if (IsArrowHit(x, y, m, axisZ))
        return ArrowZ;
    return None;
}

} // namespace Zelk::Geometry
