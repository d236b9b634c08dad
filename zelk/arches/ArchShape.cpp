/*
 * Turns a wire form's polyline into lengths, clipping positions and OpenGL triangles, with the
 * placement taken from the arch that is passed in. The tube is built from the raw points under a
 * GL transform, while the two clipping searches first take the points through the arch's model
 * matrix and so work in scene coordinates. FindClipPosition goes from a stored length to a place
 * on the wire, and FindClippingLength goes from a place back to a length.
 */
#include "zelk/arches/ArchShape.h"

#include "zelk/arches/Arch.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <QtGui/qopengl.h>

namespace Zelk::Arches {

namespace {

constexpr double kSideTolerance = Math::kEpsilonD;
// Half the side of a clipping plate.
constexpr float kClipPlateSize = 2.0f;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void Normal(const Math::Vector& n)
{
    glNormal3f(n.x, n.y, n.z);
}

// The horizontal direction across the segment a-b, of length h.
Math::Vector Across(const Math::Point& a, const Math::Point& b, float h)
{
    Math::Plane plane;
    // The third point straight above b makes the plane vertical, so its normal is horizontal; a
    // and b must differ in x or y.
    plane.SetByPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
    return plane.normal * h;
}

void Corners(const Math::Point& p, const Math::Vector& side, const Math::Vector& up, Math::Point c[4])
{
    c[0] = p - side - up;
    c[1] = p + side - up;
    c[2] = p + side + up;
    c[3] = p - side + up;
}

} // namespace

float ArchShape::GetLength(const Arch* arch) const
{
    if (!arch || Points.size() < 2)
        return 0.0f;
    const Math::Vector& s = arch->Parameters.Scale;
    float length = 0.0f;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Math::Point d = Points[i - 1] - Points[i];
        // Only the scale matters here, as rotation and position leave lengths alone. A difference
        // of (1.5, 4, 0) with scale (2, 1, 1) becomes (3, 4, 0) and adds 5.
        length += static_cast<float>(Math::Vector(d.x * s.x, d.y * s.y, d.z * s.z).Length());
    }
    return length;
}

void ArchShape::DrawQuad(const Math::Point& p, const Math::Point& q, const Math::Point& r, const Math::Point& s)
{
    Math::Plane plane;
    // One normal from p, q and r lights both triangles, so s is taken to lie in their plane.
    plane.SetByPoints(r, q, p);
    glBegin(GL_TRIANGLES);
    Normal(plane.normal);
    Vertex(p);
    Vertex(q);
    Vertex(r);
    Vertex(r);
    Vertex(s);
    Vertex(p);
    glEnd();
}

void ArchShape::OGLRender(const Arch* arch, float width) const
{
    if (!arch || Points.size() < 2)
        return;
    const ArchParameters& p = arch->Parameters;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // GL applies the last call first: points are scaled, turned about z, then y, then x, and moved
    // last. The tube's thickness is scaled too.
    glTranslatef(p.Position.x, p.Position.y, p.Position.z);
    glRotatef(p.Rotation.x, 1.0f, 0.0f, 0.0f);
    glRotatef(p.Rotation.y, 0.0f, 1.0f, 0.0f);
    glRotatef(p.Rotation.z, 0.0f, 0.0f, 1.0f);
    glScalef(p.Scale.x, p.Scale.y, p.Scale.z);
    glEnable(GL_LIGHTING);
    const float h = width * 0.5f;
    const Math::Vector up(0.0f, 0.0f, h);
    const std::size_t n = Points.size();
    Math::Vector side = Across(Points[0], Points[1], h);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        Math::Point c[4];
        Corners(Points[i], side, up, c);
        if (i == 0)
            DrawQuad(c[0], c[1], c[2], c[3]);
        // The far ring takes the next segment's direction and the next pass starts from that same
        // ring, so the tube stays closed at a bend. The last segment keeps its own direction.
        if (i + 2 < n)
            side = Across(Points[i + 1], Points[i + 2], h);
        Math::Point d[4];
        Corners(Points[i + 1], side, up, d);
        DrawQuad(c[0], d[0], d[1], c[1]);
        DrawQuad(c[1], d[1], d[2], c[2]);
        DrawQuad(c[2], d[2], d[3], c[3]);
        DrawQuad(c[3], d[3], d[0], c[0]);
        if (i + 2 == n)
            DrawQuad(d[3], d[2], d[1], d[0]);
    }
    glPopMatrix();
}

bool ArchShape::FindClipPosition(const Arch* arch, bool begin, Math::Point& plate, Math::Point& next) const
{
    if (!arch || Points.size() < 2)
        return false;
    const Math::Matrix m = arch->GetModelMatrix();
    const float k = begin ? arch->Parameters.BeginClipping : arch->Parameters.EndClipping;
    const std::size_t n = Points.size();
    float covered = 0.0f;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The end clipping runs the same loop from the other end: with four points, i = 0 goes
        // from Points[3] to Points[2].
        const Math::Point a = (begin ? Points[i] : Points[n - 1 - i]) * m;
        const Math::Point b = (begin ? Points[i + 1] : Points[n - 2 - i]) * m;
        Math::Vector v(b - a);
        const float length = static_cast<float>(v.Length());
        // The segment's end counts, so a clipping of the whole length sits on the last point.
        if (k >= covered && covered + length >= k) {
            v.Normalize();
            // With segments of 3 and 4 and a clipping of 5, the first is passed, covered is 3 and
            // the plate sits 2 into the second.
            plate = a + v * (k - covered);
            next = b;
            return true;
        }
        covered += length;
    }
    return false;
}

void ArchShape::OGLRenderClipping(const Arch* arch) const
{
    for (bool begin : { true, false }) {
        Math::Point plate;
        Math::Point next;
        if (FindClipPosition(arch, begin, plate, next))
            DrawClipPlate(plate, next, true, false, kClipPlateSize);
    }
}

bool ArchShape::FindClippingLength(const Arch* arch, bool begin, const Math::Point& reference, float& length) const
{
    if (!arch || Points.size() < 2)
        return false;
    const Math::Matrix m = arch->GetModelMatrix();
    const std::size_t n = Points.size();
    float covered = 0.0f;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Math::Point a = (begin ? Points[i] : Points[n - 1 - i]) * m;
        const Math::Point b = (begin ? Points[i + 1] : Points[n - 2 - i]) * m;
        const Math::Vector v(a - b);
        Math::Plane atA;
        Math::Plane atB;
        atA.SetByPointAndNormal(a, v);
        atB.SetByPointAndNormal(b, v);
        // Both normals point from b towards a, so a reference beside the segment is below the
        // plane at a but not below the one at b. Equal answers mean it lies before or after. The
        // first match along the walk wins.
        if (atA.IsPointOnOrAbove(reference, kSideTolerance) != atB.IsPointOnOrAbove(reference, kSideTolerance)) {
            length = covered + static_cast<float>(atA.GetDistance(reference));
            return true;
        }
        covered += static_cast<float>(v.Length());
    }
    return false;
}

void ArchShape::CalculateBeginClipping(Arch* arch, const Math::Point& reference) const
{
    float length = 0.0f;
    if (FindClippingLength(arch, true, reference, length))
        arch->SetBeginClippingUnrecorded(length);
}

void ArchShape::CalculateEndClipping(Arch* arch, const Math::Point& reference) const
{
    float length = 0.0f;
    if (FindClippingLength(arch, false, reference, length))
        arch->SetEndClippingUnrecorded(length);
}

void ArchShape::DrawClipPlate(const Math::Point& a, Math::Point& b, bool atA, bool atB, float size)
{
    Math::Point k[4];
    Arch::GetPlateCorners(a, b, size, k);
    Math::Vector d(a - b);
    d.Normalize();
    // This moves the caller's own b 0.005 towards a. The corners were taken before the move, and
    // the second plate is shifted to the moved b.
    b = b + d * 0.005f;
    const Math::Vector toB(b - a);
    for (int plate = 0; plate < 2; ++plate) {
        if (plate == 1) {
            for (Math::Point& corner : k)
                corner = corner + toB;
        }
        if ((plate == 0 && !atA) || (plate == 1 && !atB))
            continue;
        glBegin(GL_TRIANGLES);
        Normal(d);
        Vertex(k[0]);
        Vertex(k[1]);
        Vertex(k[2]);
        Vertex(k[1]);
        Vertex(k[3]);
        Vertex(k[2]);
        // The same two triangles wound the other way, with the normal turned, form the plate's
        // other face.
        Normal(d * -1.0f);
        Vertex(k[0]);
        Vertex(k[2]);
        Vertex(k[1]);
        Vertex(k[1]);
        Vertex(k[2]);
        Vertex(k[3]);
        glEnd();
    }
}

} // namespace Zelk::Arches
