/*
 * Supplies the meshes of brackets, jigs and motion heads, and lets a mesh be checked, picked and
 * drawn. Shapes other than jigs come through replaceable provider functions held in globals; the
 * getters empty the output, call the provider, and empty it again if the result is unusable. Pick
 * and Draw test the indices themselves, since a BracketMesh can also be filled without these
 * getters.
 */
#include "zelk/brackets/BracketMesh.h"

#include "zelk/brackets/MotionShape.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/PickScreenTriangle.h"
#include "zelk/utils/Log.h"

#include "related_projects/brackethub/BracketHub.h"

#include <GL/gl.h>

#include <algorithm>

namespace Zelk::Brackets {

namespace {

// The bracket body as the bracket hub gives it: counts first, then every element.
bool ReadHubBracket(int library, int bracketNumber, int torqueIndex, BracketMesh& out)
{
    const int pointCount = GetNOBP(library, bracketNumber, torqueIndex);
    const int faceCount = GetNOBF(library, bracketNumber, torqueIndex);
    // Returning before anything is resized leaves the output as the caller passed it, which is
    // empty when called through the getters.
    if (pointCount <= 0 || faceCount <= 0)
        return false;
    out.points.resize(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        Math::Point& p = out.points[static_cast<std::size_t>(i)];
        GetBP(library, bracketNumber, torqueIndex, static_cast<unsigned>(i), &p.x, &p.y, &p.z);
    }
    // Three consecutive entries form one triangle, so face f starts at entry 3 * f; the product is
    // taken in size_t to avoid int overflow.
    out.faces.resize(3 * static_cast<std::size_t>(faceCount));
    for (int f = 0; f < faceCount; ++f) {
        int a = -1, b = -1, c = -1;
        GetBF(library, bracketNumber, torqueIndex, static_cast<unsigned>(f), &a, &b, &c);
        // A negative index becomes huge and fails the validity check of the caller.
        out.faces[3 * static_cast<std::size_t>(f)] = static_cast<std::uint32_t>(a);
        out.faces[3 * static_cast<std::size_t>(f) + 1] = static_cast<std::uint32_t>(b);
        out.faces[3 * static_cast<std::size_t>(f) + 2] = static_cast<std::uint32_t>(c);
    }
    return true;
}

// Reads a jig the same way as a bracket body, but through the hub's jig calls. The caller has to
// check the indices.
bool ReadHubJig(int library, int bracketNumber, int torqueIndex, BracketMesh& out)
{
    const int pointCount = GetNOJP(library, bracketNumber, torqueIndex);
    const int faceCount = GetNOJF(library, bracketNumber, torqueIndex);
    if (pointCount <= 0 || faceCount <= 0)
        return false;
    out.points.resize(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        Math::Point& p = out.points[static_cast<std::size_t>(i)];
        GetJP(library, bracketNumber, torqueIndex, static_cast<unsigned>(i), &p.x, &p.y, &p.z);
    }
    out.faces.resize(3 * static_cast<std::size_t>(faceCount));
    for (int f = 0; f < faceCount; ++f) {
        // An index the hub leaves untouched stays -1 and becomes 4294967295 in the cast, which
        // IsValid refuses.
        int a = -1, b = -1, c = -1;
        GetJF(library, bracketNumber, torqueIndex, static_cast<unsigned>(f), &a, &b, &c);
        out.faces[3 * static_cast<std::size_t>(f)] = static_cast<std::uint32_t>(a);
        out.faces[3 * static_cast<std::size_t>(f) + 1] = static_cast<std::uint32_t>(b);
        out.faces[3 * static_cast<std::size_t>(f) + 2] = static_cast<std::uint32_t>(c);
    }
    return true;
}

// Returns false without touching the output when there are no points; GetCriticalPoints has
// cleared it beforehand.
bool ReadHubCriticalPoints(int library, int bracketNumber, int torqueIndex, std::vector<Math::Point>& out)
{
    const int count = GetNOCP(library, bracketNumber, torqueIndex);
    if (count <= 0)
        return false;
    out.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Math::Point& p = out[static_cast<std::size_t>(i)];
        GetCP(library, bracketNumber, torqueIndex, static_cast<unsigned>(i), &p.x, &p.y, &p.z);
    }
    return true;
}

// The bracket hub unless a test substitutes its own shapes. Set before any worker runs.
BracketMeshSource::BracketProvider g_bracketProvider = &ReadHubBracket;
BracketMeshSource::CriticalPointProvider g_criticalPointProvider = &ReadHubCriticalPoints;
// Motion appliance heads from the motion hub unless a test substitutes its own.
bool ReadHubMotionHead(int library, int length, int variation, bool right, bool upper, BracketMesh& out)
{
    return MotionShape::ReadHead(library, length, variation, right, upper, out);
}
BracketMeshSource::MotionProvider g_motionProvider = &ReadHubMotionHead;

} // namespace

// An empty mesh passes, having no index to object to, which is why callers test IsEmpty as well.
bool BracketMesh::IsValid() const
{
    if (faces.size() % 3 != 0)
        return false;
    const std::size_t count = points.size();
    return std::all_of(faces.begin(), faces.end(), [count](std::uint32_t i) { return i < count; });
}

// Finds the triangle under x, y after transforming the mesh by m, and returns the hit in the
// mesh's own coordinates. On a miss, out and its position are not written here.
bool BracketMesh::Pick(float x, float y, float& depth, const Math::Matrix& m, Math::GeometryObjectPoint& out,
    const std::function<bool(const Math::Point&)>& filter) const
{
    if (IsEmpty() || !IsValid())
        return false;
    // Points are transformed once up front, because neighbouring triangles share them.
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
        // The filter receives the hit in transformed coordinates. A hit it rejects is not stored,
        // so a triangle found later can still be picked.
        if (!Math::PickScreenTriangle(p0, p1, p2, x, y, depth, hit) || (filter && !filter(hit)))
            continue;
        best = hit;
        // Entries come in threes, so a triangle starting at entry 12 has element index 4.
        out.elementIndex = static_cast<int>(f / 3);
        // The accepted depth goes into the test of the following triangles and back to the caller,
        // who can pass it on to the next mesh to compare hits across several.
        depth = hit.z;
        found = true;
    }
    if (found) {
        // Inverted only once, for the final hit; m must be invertible for the position to mean
        // anything.
        Math::Matrix inverse(m);
        inverse.Invert();
        out.position = best * inverse;
    }
    return found;
}

void BracketMesh::Draw() const
{
    // The loop indexes points without bounds checks, so a bad index must be caught here. The check
    // walks all faces on each call.
    if (IsEmpty() || !IsValid())
        return;
    glBegin(GL_TRIANGLES);
    for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
        const Math::Point& a = points[faces[f]];
        const Math::Point& b = points[faces[f + 1]];
        const Math::Point& c = points[faces[f + 2]];
        // One normal for the whole triangle gives flat shading. It follows the order of the
        // corners: a (0,0,0), b (1,0,0), c (0,1,0) gives (0,0,1).
        Math::Vector n = Math::Vector(b - a).Cross(Math::Vector(c - a));
        n.Normalize();
        glNormal3f(n.x, n.y, n.z);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glVertex3f(c.x, c.y, c.z);
    }
    glEnd();
}

void BracketMeshSource::SetBracketProvider(BracketProvider provider)
{
    g_bracketProvider = provider ? provider : &ReadHubBracket;
}

void BracketMeshSource::SetCriticalPointProvider(CriticalPointProvider provider)
{
    g_criticalPointProvider = provider ? provider : &ReadHubCriticalPoints;
}

bool BracketMeshSource::GetCriticalPoints(int library, int bracketNumber, int torqueIndex, std::vector<Math::Point>& out)
{
    out.clear();
    // A provider that fails after adding some points must not leave them behind, since the return
    // value depends only on whether the list is empty.
    if (!g_criticalPointProvider || !g_criticalPointProvider(library, bracketNumber, torqueIndex, out))
        out.clear();
    return !out.empty();
}

void BracketMeshSource::SetMotionProvider(MotionProvider provider)
{
    g_motionProvider = provider ? provider : &ReadHubMotionHead;
}

bool BracketMeshSource::GetBracketMesh(int library, int bracketNumber, int torqueIndex, BracketMesh& out)
{
    // Starts from an empty mesh, so nothing from an earlier bracket survives in a reused object.
    out = BracketMesh();
    const bool delivered = g_bracketProvider && g_bracketProvider(library, bracketNumber, torqueIndex, out);
    if (delivered && !out.IsEmpty() && !out.IsValid())
        Utils::Log("Bracket of library %d bracket %d refused: a face names a point the pack does not have", library,
            bracketNumber);
    if (!delivered || out.IsEmpty() || !out.IsValid()) {
        out = BracketMesh();
        return false;
    }
    return true;
}

bool BracketMeshSource::DrawBracket(int library, int bracketNumber, int torqueIndex)
{
    // With the hub in place, its own OGLR call is used and no mesh is copied. The face count is
    // asked first, so that a bracket without faces is reported as false.
    if (g_bracketProvider == &ReadHubBracket) {
        if (GetNOBF(library, bracketNumber, torqueIndex) <= 0)
            return false;
        OGLR(library, bracketNumber, torqueIndex);
        return true;
    }
    // A substituted provider has no drawing call, so its mesh is fetched and checked anew on each
    // draw.
    BracketMesh shape;
    if (!GetBracketMesh(library, bracketNumber, torqueIndex, shape))
        return false;
    shape.Draw();
    return true;
}

bool BracketMeshSource::GetJigMesh(int library, int bracketNumber, int torqueIndex, BracketMesh& out)
{
    out = BracketMesh();
    // Jigs are read straight from the hub; SetBracketProvider does not affect them.
    if (!ReadHubJig(library, bracketNumber, torqueIndex, out) || out.IsEmpty() || !out.IsValid()) {
        // A jig the hub does not have leaves the mesh empty and is not logged.
        if (!out.IsEmpty() && !out.IsValid())
            Utils::Log("Jig of library %d bracket %d refused: a face names a point the pack does not have", library,
                bracketNumber);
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
    // Applies the same conditions as GetBracketMesh, but a mesh with bad indices is refused
    // without a log line.
    if (!delivered || out.IsEmpty() || !out.IsValid()) {
        out = BracketMesh();
        return false;
    }
    return true;
}

} // namespace Zelk::Brackets
