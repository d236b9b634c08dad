#include "zelk/arches/Arch.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <QtGui/qopengl.h>

namespace Zelk::Arches {

namespace {

// Tolerance of the side tests, the machine epsilon of double.
constexpr double kSideTolerance = 2.220446049250313e-16;
constexpr double kLinePickDistance = 0.01;

} // namespace

Arch::Arch(ArchScene* scene) : m_scene(scene) {}

Arch::~Arch() = default;

Math::Matrix Arch::GetModelMatrix() const
{
    Math::Matrix m;
    const ArchParameters& p = Parameters;
    m.Translate(p.Position.x, p.Position.y, p.Position.z);
    m.RotateX(p.Rotation.x);
    m.RotateY(p.Rotation.y);
    m.RotateZ(p.Rotation.z);
    m.Scale(p.Scale.x, p.Scale.y, p.Scale.z);
    return m;
}

std::int32_t Arch::GetWireID() const
{
    return Parameters.CurrentShape ? Parameters.CurrentShape->WireID : 0;
}

float Arch::GetLength() const
{
    return Parameters.CurrentShape ? Parameters.CurrentShape->GetLength(this) : 0.0f;
}

std::int32_t Arch::HitTest(float x, float y, const Math::Matrix& view) const
{
    const ArchShape* shape = Parameters.CurrentShape;
    if (!shape || Parameters.Locked)
        return -1;
    Math::Matrix t = view;
    t.Multiply(GetModelMatrix());
    const Math::Point q(x, y, 0.0f);
    for (std::size_t i = 1; i < shape->Points.size(); ++i) {
        Math::Point a = shape->Points[i - 1] * t;
        Math::Point b = shape->Points[i] * t;
        a.z = 0.0f;
        b.z = 0.0f;
        if (a.Distance(b) <= 0.0f)
            continue;
        Math::Plane line;
        line.SetByPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
        if (!(line.GetDistance(q) < kLinePickDistance))
            continue;
        // Beside the segment when the two end planes see q on different sides.
        const Math::Point v = a - b;
        const Math::Vector normal(v.x, v.y, v.z);
        Math::Plane atA;
        Math::Plane atB;
        atA.SetByPointAndNormal(a, normal);
        atB.SetByPointAndNormal(b, normal);
        if (atA.IsPointOnOrAbove(q, kSideTolerance) != atB.IsPointOnOrAbove(q, kSideTolerance))
            return kWholeArch;
    }
    return -1;
}

void Arch::Move(const Math::Vector& delta)
{
    Parameters.Position = Parameters.Position + delta;
}

void Arch::OGLRender() const
{
    const ArchShape* shape = Parameters.CurrentShape;
    if (!shape || shape->Points.size() < 2)
        return;
    glPushMatrix();
    glMultMatrixd(GetModelMatrix().Data());
    glBegin(GL_LINE_STRIP);
    for (const Math::Point& p : shape->Points)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
    glPopMatrix();
}

bool Arch::SelectShapeByIndex(std::size_t index)
{
    if (index >= Shapes.size())
        return false;
    Parameters.CurrentShape = Shapes[index].get();
    return true;
}

int Arch::GetGapSlot(int toothId, int firstSideStart, int secondSideStart)
{
    if (toothId >= firstSideStart && toothId < firstSideStart + 8)
        return toothId - firstSideStart;
    if (toothId >= secondSideStart && toothId < secondSideStart + 8)
        return 8 + toothId - secondSideStart;
    return -1;
}

} // namespace Zelk::Arches
