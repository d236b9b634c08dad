#include "zelk/brackets/BracketMesh.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <GL/gl.h>

#include <algorithm>

namespace Zelk::Brackets {

namespace {

BracketMeshSource::BracketProvider g_bracketProvider = nullptr;
BracketMeshSource::MotionProvider g_motionProvider = nullptr;
BracketMeshSource::CriticalPointProvider g_criticalPointProvider = nullptr;

} // namespace

bool BracketMesh::IsValid() const
{
    if (faces.size() % 3 != 0)
        return false;
    const std::size_t count = points.size();
    return std::all_of(faces.begin(), faces.end(), [count](std::uint32_t i) { return i < count; });
}

bool BracketMesh::Pick(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
    const std::function<bool(const Math::Point&)>& filter) const
{
    if (IsEmpty() || !IsValid())
        return false;
    std::vector<Math::Point> screen(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        screen[i] = points[i] * m;
    bool found = false;
    Math::Point best;
    for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
        const Math::Point& p0 = screen[faces[f]];
        const Math::Point& p1 = screen[faces[f + 1]];
        const Math::Point& p2 = screen[faces[f + 2]];
        if (x < std::min({ p0.x, p1.x, p2.x }) || x > std::max({ p0.x, p1.x, p2.x })
            || y < std::min({ p0.y, p1.y, p2.y }) || y > std::max({ p0.y, p1.y, p2.y }))
            continue;
        Math::Plane plane;
        plane.SetByPoints(p0, p1, p2);
        const Math::Point hit = plane.IntersectLine(Math::Point(x, y, 0.0f), Math::Point(x, y, 1.0f));
        if (!(hit.z < depth))
            continue;
        Math::Vector n = plane.normal;
        n.Abs();
        Math::Plane e0, e1, e2;
        e0.SetByPoints(p0, p1, p1 + n);
        e1.SetByPoints(p1, p2, p2 + n);
        e2.SetByPoints(p2, p0, p0 + n);
        const double d0 = e0.Evaluate(hit), d1 = e1.Evaluate(hit), d2 = e2.Evaluate(hit);
        const bool inside = (d0 < 0 && d1 < 0 && d2 < 0) || (d0 >= 0 && d1 >= 0 && d2 >= 0);
        if (!inside || (filter && !filter(hit)))
            continue;
        best = hit;
        out.elementIndex = static_cast<int>(f / 3);
        depth = hit.z;
        found = true;
    }
    if (found) {
        Math::Matrix inverse(m);
        inverse.Invert();
        out.position = best * inverse;
    }
    return found;
}

void BracketMesh::Draw() const
{
    if (IsEmpty() || !IsValid())
        return;
    glBegin(GL_TRIANGLES);
    for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
        const Math::Point& a = points[faces[f]];
        const Math::Point& b = points[faces[f + 1]];
        const Math::Point& c = points[faces[f + 2]];
        Math::Vector n = Math::Vector(b - a).Cross(Math::Vector(c - a));
        n.Normalize();
        glNormal3f(n.x, n.y, n.z);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glVertex3f(c.x, c.y, c.z);
    }
    glEnd();
}

void BracketMeshSource::SetBracketProvider(BracketProvider provider) { g_bracketProvider = provider; }

void BracketMeshSource::SetCriticalPointProvider(CriticalPointProvider provider)
{
    g_criticalPointProvider = provider;
}

bool BracketMeshSource::GetCriticalPoints(int library, int bracketNumber, int torqueIndex, std::vector<Math::Point>& out)
{
    out.clear();
    if (!g_criticalPointProvider || !g_criticalPointProvider(library, bracketNumber, torqueIndex, out))
        out.clear();
    return !out.empty();
}

void BracketMeshSource::SetMotionProvider(MotionProvider provider) { g_motionProvider = provider; }

bool BracketMeshSource::GetBracketMesh(int library, int bracketNumber, int torqueIndex, BracketMesh& out)
{
    out = BracketMesh();
    const bool delivered = g_bracketProvider && g_bracketProvider(library, bracketNumber, torqueIndex, out);
    if (!delivered || out.IsEmpty() || !out.IsValid()) {
        out = BracketMesh();
        return false;
    }
    return true;
}

bool BracketMeshSource::GetMotionMesh(
    int library, int length, int variation, bool rightSide, bool upperJaw, BracketMesh& out)
{
    out = BracketMesh();
    const bool delivered
        = g_motionProvider && g_motionProvider(library, length, variation, rightSide, upperJaw, out);
    if (!delivered || out.IsEmpty() || !out.IsValid()) {
        out = BracketMesh();
        return false;
    }
    return true;
}

} // namespace Zelk::Brackets
