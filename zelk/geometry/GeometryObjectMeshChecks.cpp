#include "zelk/geometry/GeometryObject.h"

#include "zelk/utils/VertexConnections.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/utils/Log.h"

#include <QString>

#include <algorithm>

namespace Zelk::Geometry {

namespace {

constexpr double kPlaneTolerance = Math::kEpsilonD;

bool IsAlive(const std::vector<std::uint32_t>& alive, std::uint32_t face)
{
    return (alive[face >> 5] >> (face & 31)) & 1u;
}

int CornerOf(const RenderableFace& face, std::uint32_t vertex)
{
    for (int k = 0; k < 3; ++k) {
        if (face.indices[k] == vertex)
            return k;
    }
    return -1;
}

// The corner of a face holding both u and v that is neither of them; -1 when the face lacks one.
std::int64_t ThirdCorner(const RenderableFace& face, std::uint32_t u, std::uint32_t v)
{
    if (CornerOf(face, u) < 0 || CornerOf(face, v) < 0)
        return -1;
    for (int k = 0; k < 3; ++k) {
        if (face.indices[k] != u && face.indices[k] != v)
            return face.indices[k];
    }
    return -1;
}

} // namespace

void GeometryObject::PrepareVertexFaces(std::vector<VertexConnections>& lists) const
{
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        for (int k = 0; k < 3; ++k)
            lists[faces[f].indices[k]].AddConnection(f);
    }
}

bool GeometryObject::CheckMeshEdges(bool log)
{
    // Directed pairs sorted by first then second index: the order of a two-level map, one array.
    std::vector<std::uint64_t> pairs;
    pairs.reserve(static_cast<std::size_t>(GetFaceCount()) * 6);
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t x = c[k];
            const std::uint64_t y = c[(k + 1) % 3];
            pairs.push_back((x << 32) | y);
            pairs.push_back((y << 32) | x);
        }
    }
    std::sort(pairs.begin(), pairs.end());

    bool result = true;
    int badCount = 0;
    for (std::size_t i = 0; i < pairs.size();) {
        std::size_t j = i;
        while (j < pairs.size() && pairs[j] == pairs[i])
            ++j;
        const int count = static_cast<int>(j - i);
        if (count != 2) {
            const auto first = static_cast<std::int32_t>(pairs[i] >> 32);
            const auto second = static_cast<std::int32_t>(pairs[i] & 0xFFFFFFFFu);
            if (log)
                Utils::Log("edge %d - %d counter: %d", first, second, count);
            m_edgeCheckList.emplace_back(IndexPair(first, second), 0);
            result = false;
            ++badCount;
        }
        i = j;
    }
    if (badCount > 0)
        Utils::Log("Bad edges %d", badCount);
    return result;
}

bool GeometryObject::CanCollapseEdge(unsigned a, unsigned b, const std::vector<VertexConnections>& vertexFaces,
    const std::vector<std::uint32_t>& alive, const Math::Point& position) const
{
    const RenderableFace* faces = GetFaces();
    const RenderableVertex* vertices = GetVertices();
    const VertexConnections& aFaces = vertexFaces[a];
    const VertexConnections& bFaces = vertexFaces[b];

    // A missing wing face counts as face 0 with corner 0, which the tests below then treat alike.
    std::uint32_t wingFace[2] = { 0, 0 };
    std::uint32_t wingCorner[2] = { 0, 0 };
    int wings = 0;
    for (unsigned i = 0; i < aFaces.GetCount(); ++i) {
        const std::uint32_t f = aFaces[i];
        if (!IsAlive(alive, f))
            continue;
        const std::int64_t third = ThirdCorner(faces[f], a, b);
        if (third < 0)
            continue;
        if (wings == 2)
            return false;
        wingFace[wings] = f;
        wingCorner[wings] = static_cast<std::uint32_t>(third);
        ++wings;
    }

    // The face across edge (v, x) other than the wing: its third corner, 0 without one; false for
    // more than one.
    auto across = [&](const VertexConnections& list, std::uint32_t v, std::uint32_t x, std::uint32_t wing,
                      std::uint32_t& out) {
        out = 0;
        int found = 0;
        for (unsigned i = 0; i < list.GetCount(); ++i) {
            const std::uint32_t f = list[i];
            if (f == wing || !IsAlive(alive, f))
                continue;
            const std::int64_t third = ThirdCorner(faces[f], v, x);
            if (third < 0)
                continue;
            if (++found > 1)
                return false;
            out = static_cast<std::uint32_t>(third);
        }
        return true;
    };
    // Merging a and b joins the far sides of both wings; equal far corners would pinch the surface.
    for (int w = 0; w < 2; ++w) {
        std::uint32_t ra = 0;
        std::uint32_t rb = 0;
        if (!across(aFaces, a, wingCorner[w], wingFace[w], ra) || !across(bFaces, b, wingCorner[w], wingFace[w], rb))
            return false;
        if (ra == rb)
            return false;
    }

    // No remaining face may flip over or become a sliver at the new position.
    auto keepsFaces = [&](const VertexConnections& list, std::uint32_t v) {
        for (unsigned i = 0; i < list.GetCount(); ++i) {
            const std::uint32_t f = list[i];
            if (f == wingFace[0] || f == wingFace[1] || !IsAlive(alive, f))
                continue;
            const RenderableFace& face = faces[f];
            const int o = CornerOf(face, v);
            if (o < 0)
                continue;
            const Math::Point& q1 = vertices[face.indices[(o + 1) % 3]].position;
            const Math::Point& q2 = vertices[face.indices[(o + 2) % 3]].position;
            Math::Plane plane;
            plane.SetByPoints(q1, q2, q2 + face.normal);
            if (!plane.IsPointOnOrAbove(position, kPlaneTolerance))
                return false;
            if (plane.GetDistance(position) < m_optimizeTolerance)
                return false;
        }
        return true;
    };
    return keepsFaces(aFaces, a) && keepsFaces(bFaces, b);
}

} // namespace Zelk::Geometry
