/*
 * Turns a view's unrotated axes into the section's oblique ones and maps between view pixels and
 * volume points along them. GetMatrix is the common step: it applies the shared rotation, then
 * takes back the view's own in-plane turn, and the other methods measure along the axes it leaves
 * in u and v. Callers therefore pass unrotated axes each time, since rotated ones would be turned
 * twice.
 */
#include "zelk/layers/LayerSection.h"

#include "zelk/math/ValueForms.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

namespace {

float Component(const Math::Vector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Rz(z) Ry(y) Rx(x): a point turns about x first.
Math::Matrix SectionRotation(const Math::Vector& rotation)
{
    Math::Matrix r;
    r.RotateZ(rotation.z);
    r.RotateY(rotation.y);
    r.RotateX(rotation.x);
    return r;
}

// Q^-1 Rx(angle) Q R0, Q carrying the view normal to the x axis: R0 followed by a turn about the normal.
Math::Matrix TurnAboutNormal(const Math::Matrix& r0, const Math::Vector& u, const Math::Vector& v, float angle)
{
    // The normal is that of the axes after r0, so the turn keeps the section's plane and only
    // spins the picture within it.
    const Math::Vector f = Math::Unit(u * r0);
    const Math::Vector g = Math::Unit(v * r0);
    Math::Matrix q;
    q.SetAxes(f, g);
    Math::Matrix out = q;
    out.Invert();
    out.RotateX(angle);
    out.Multiply(q);
    out.Multiply(r0);
    return out;
}

} // namespace

int GetSectionViewAxis(const Math::Vector& u, const Math::Vector& v)
{
    const Math::Vector n = u.Cross(v);
    // The first match wins, not the largest: a normal of (0.6, 0.8, 0) gives axis 0. A unit normal
    // has some component of at least 0.577, so the fallback is reached only when u and v are not
    // perpendicular unit vectors.
    for (int axis = 0; axis < 3; ++axis)
        if (std::fabs(Component(n, axis)) > 0.5f)
            return axis;
    return 0;
}

Math::Matrix& LayerSection::GetMatrix(Math::Matrix& out, Math::Vector& u, Math::Vector& v) const
{
    // Must be read before u and v are overwritten below, as a rotated normal may select another
    // view.
    const int axis = GetSectionViewAxis(u, v);
    out = TurnAboutNormal(SectionRotation(rotation), u, v, -viewRotation[axis]);
    u = Math::Unit(u * out);
    v = Math::Unit(v * out);
    return out;
}

void LayerSection::Move(Math::Vector u, Math::Vector v, int steps, float, float voxelX, float voxelY, float voxelZ)
{
    Math::Matrix matrix;
    GetMatrix(matrix, u, v);
    const Math::Vector n = Math::Unit(u.Cross(v));
    center.x += n.x * float(steps) * voxelX;
    center.y += n.y * float(steps) * voxelY;
    center.z += n.z * float(steps) * voxelZ;
}

void LayerSection::RotateInPlane(Math::Vector u, Math::Vector v, const Math::Vector& delta)
{
    const int axis = GetSectionViewAxis(u, v);
    for (int i = 0; i < 3; ++i)
        viewRotation[i] += Component(delta, i);
    // GetMatrix turns by minus viewRotation, which has just grown by the same delta, so the two
    // cancel and this view's own axes stay put while the section turns in the others.
    const Math::Matrix turned = TurnAboutNormal(SectionRotation(rotation), u, v, Component(delta, axis));
    turned.GetEulerAngles(rotation);
}

float LayerSection::GetScale(
    unsigned width, unsigned height, Math::Vector u, Math::Vector v, const Math::Point& extent) const
{
    Math::Matrix matrix;
    GetMatrix(matrix, u, v);
    auto spread = [&](const Math::Vector& axis) {
        // The offset shifts all eight distances alike and drops out of high - low.
        const Math::Vector origin = Math::Vector(center) + axis * 1000.0f;
        float low = 0.0f, high = 0.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const Math::Vector point((corner & 1 ? 0.5f : -0.5f) * extent.x, (corner & 2 ? 0.5f : -0.5f) * extent.y,
                (corner & 4 ? 0.5f : -0.5f) * extent.z);
            const float distance = (point - origin).Dot(axis);
            low = corner == 0 ? distance : std::min(low, distance);
            high = corner == 0 ? distance : std::max(high, distance);
        }
        // Fractions are cut off, so a spread below 1 mm becomes 0 and yields a scale of 1.
        return std::trunc(high - low);
    };
    const float spreadU = spread(u), spreadV = spread(v);
    // A view not yet laid out (0 pixels) counts as one pixel wide.
    const float byWidth = spreadU == 0.0f ? 1.0f : spreadU / float(std::max(1u, width));
    const float byHeight = spreadV == 0.0f ? 1.0f : spreadV / float(std::max(1u, height));
    // The larger scale fits both directions: 200 mm across 400 pixels needs 0.5, 100 mm across 500
    // needs 0.2, and 0.5 is used.
    return std::max(byWidth, byHeight);
}

Math::Point& LayerSection::GetViewPosition(Math::Point& out, Math::Vector u, Math::Vector v, float scale) const
{
    Math::Matrix matrix;
    GetMatrix(matrix, u, v);
    const Math::Vector c(center);
    out = Math::Point(c.Dot(u) / scale, c.Dot(v) / scale, 0.0f);
    return out;
}

Math::Point LayerSection::GetPointAt(const Math::Vector& u0, const Math::Vector& v0, float x, float y, float scale) const
{
    Math::Vector u = u0, v = v0;
    Math::Matrix matrix;
    GetMatrix(matrix, u, v);
    const Math::Vector n = Math::Unit(u.Cross(v));
    // x and y count from the projected volume origin, not from the centre, whose depth along the
    // normal is kept. This inverts GetViewPosition: unrotated x and y axes, centre (10, 20, 30)
    // and scale 0.5 give (20, 40), which leads back to (10, 20, 30).
    const Math::Vector point = n * Math::Vector(center).Dot(n) + u * (x * scale) + v * (y * scale);
    return Math::Point(point.x, point.y, point.z);
}

Math::Point& LayerSection::GetPoint(Math::Point& out, Math::Vector u, Math::Vector v, int x, int y, float scale) const
{
    out = GetPointAt(u, v, float(x), float(y), scale);
    return out;
}

void LayerSection::SetCenterFromView(Math::Vector u, Math::Vector v, float x, float y, float scale)
{
    center = GetPointAt(u, v, x, y, scale);
}

Math::Point& LayerSection::GetRenderFrame(
    Math::Point& out, Math::Vector u, Math::Vector v, SectionRenderFrame& frame) const
{
    const int axis = GetSectionViewAxis(u, v);
    Math::Matrix matrix;
    GetMatrix(matrix, u, v);
    const Math::Vector n = Math::Unit(u.Cross(v));
    frame = { u, v, n * Component(thickness, axis), n };
    // The point of the section plane nearest the volume origin, not the centre itself.
    const Math::Vector point = n * Math::Vector(center).Dot(n);
    out = Math::Point(point.x, point.y, point.z);
    return out;
}

void LayerSection::SetRotation(const Math::Vector& angles)
{
    rotation = angles;
    viewRotation[0] = angles.x;
    // Negated to suit a view whose normal is -y, as with u along x and v along z, so that it
    // cancels a pure y rotation.
    viewRotation[1] = -angles.y;
    viewRotation[2] = angles.z;
}

void LayerSection::SetThickness(const Math::Vector& t)
{
    auto limit = [](float value) { return std::max(0.0f, std::min(20.0f, value)); };
    thickness = Math::Vector(limit(t.x), limit(t.y), limit(t.z));
}

void LayerSection::Reset() { *this = LayerSection(); }

} // namespace Zelk::Layers
