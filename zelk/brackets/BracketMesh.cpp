#include "zelk/brackets/BracketMesh.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/PickScreenTriangle.h"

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
        Math::Point hit;
        if (!Math::PickScreenTriangle(p0, p1, p2, x, y, depth, hit) || (filter && !filter(hit)))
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
