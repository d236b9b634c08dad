#include "zelk/geometry/GeometryObject.h"

#include "zelk/math/MathConstants.h"
#include "zelk/utils/VertexConnections.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"
#include "zelk/utils/Progress.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;
constexpr int kMaxPasses = 10;
// A pass that removes fewer faces than this is not worth another one.
constexpr int kMinRemovedPerPass = 50;

class FaceBits {
public:
    explicit FaceBits(unsigned count, bool set) : m_words((count + 31) / 32, set ? ~0u : 0u) { }
    bool Test(std::uint32_t i) const { return (m_words[i >> 5] >> (i & 31)) & 1u; }
    void Set(std::uint32_t i) { m_words[i >> 5] |= 1u << (i & 31); }
    void Reset(std::uint32_t i) { m_words[i >> 5] &= ~(1u << (i & 31)); }
    void Fill(bool set) { std::fill(m_words.begin(), m_words.end(), set ? ~0u : 0u); }
    const std::vector<std::uint32_t>& Words() const { return m_words; }

private:
    std::vector<std::uint32_t> m_words;
};

void UpdateFaceNormal(RenderableFace& face, const RenderableVertex* vertices)
{
    const Math::Point& p0 = vertices[face.indices[0]].position;
    const Math::Point& p1 = vertices[face.indices[1]].position;
    const Math::Point& p2 = vertices[face.indices[2]].position;
    face.normal = Math::Vector(p2 - p1).Cross(Math::Vector(p0 - p1));
    face.normal.Normalize();
}

bool HasNeighbouringCorners(const RenderableFace& face, std::uint32_t u, std::uint32_t v)
{
    // In a triangle any two distinct corners are neighbours.
    bool hasU = false;
    bool hasV = false;
    for (std::uint32_t c : face.indices) {
        hasU |= c == u;
        hasV |= c == v;
    }
    return hasU && hasV;
}

void StepProgress(Utils::Progress* progress)
{
    if (progress)
        progress->Step();
}

struct Collapser {
    RenderableFace* faces;
    RenderableVertex* vertices;
    std::vector<VertexConnections>& lists;
    FaceBits& alive;
    FaceBits& touched;

    // Merges drop into keep: the faces of the edge die, drop's faces move to keep.
    void Collapse(std::uint32_t keep, std::uint32_t drop)
    {
        VertexConnections& keepList = lists[keep];
        for (unsigned i = 0; i < keepList.GetCount(); ++i) {
            const std::uint32_t f = keepList[i];
            if (!alive.Test(f))
                continue;
            if (HasNeighbouringCorners(faces[f], keep, drop))
                alive.Reset(f);
            else
                touched.Set(f);
        }
        VertexConnections& dropList = lists[drop];
        for (unsigned i = 0; i < dropList.GetCount(); ++i) {
            const std::uint32_t f = dropList[i];
            if (!alive.Test(f))
                continue;
            for (std::uint32_t& c : faces[f].indices) {
                if (c == drop) {
                    c = keep;
                    break;
                }
            }
            touched.Set(f);
        }
        keepList.AddConnections(dropList, alive.Words());
        dropList.Reset();
        for (unsigned i = 0; i < keepList.GetCount(); ++i)
            UpdateFaceNormal(faces[keepList[i]], vertices);
    }
};

} // namespace

void GeometryObject::OptimizeTriangles(float minEdgeLength, float maxAngle, Utils::Progress* progress)
{
    const unsigned vertexCount = GetVertexCount();
    const unsigned faceCount = GetFaceCount();
    RenderableVertex* vertices = GetVertices();
    RenderableFace* faces = GetFaces();

    Utils::MemoryPool pool(kPoolBlockSize);
    std::vector<VertexConnections> lists(vertexCount);
    for (VertexConnections& list : lists)
        list.SetMemoryPool(&pool);
    PrepareVertexFaces(lists);

    m_optimizeTolerance = minEdgeLength * 0.1f;
    // The optimisation has always converted with 3.1415; kept so results stay comparable.
    const float cosLimit = static_cast<float>(std::cos(static_cast<double>(maxAngle) * Math::kPiTo4Places / 180.0));

    for (unsigned f = 0; f < faceCount; ++f)
        UpdateFaceNormal(faces[f], vertices);

    FaceBits alive(faceCount, true);
    FaceBits touched(faceCount, false);
    Collapser collapser { faces, vertices, lists, alive, touched };

    // Short edges: each collapses to its midpoint.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        int removed = 0;
        touched.Fill(false);
        for (std::uint32_t f = 0; f < faceCount; ++f) {
            if (!alive.Test(f) || touched.Test(f))
                continue;
            const auto& c = faces[f].indices;
            int shortest = 0;
            float shortestLength = 0.0f;
            for (int k = 0; k < 3; ++k) {
                const float length = static_cast<float>(
                    Math::Vector(vertices[c[(k + 1) % 3]].position - vertices[c[k]].position).Length());
                if (k == 0 || length < shortestLength) {
                    shortest = k;
                    shortestLength = length;
                }
            }
            if (!(minEdgeLength > shortestLength))
                continue;
            const std::uint32_t keep = c[shortest];
            const std::uint32_t drop = c[(shortest + 1) % 3];
            const Math::Point target = (vertices[keep].position + vertices[drop].position) * 0.5f;
            if (!CanCollapseEdge(keep, drop, lists, alive.Words(), target))
                continue;
            vertices[keep].position = target;
            removed += 2;
            collapser.Collapse(keep, drop);
        }
        StepProgress(progress);
        if (removed < kMinRemovedPerPass)
            break;
    }

    // Flat vertices: each merges into its nearest neighbour, which stays where it is.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        int removed = 0;
        touched.Fill(false);
        for (std::uint32_t v = 0; v < vertexCount; ++v) {
            const VertexConnections& list = lists[v];
            bool open = false;
            for (unsigned i = 0; i < list.GetCount() && !open; ++i)
                open = alive.Test(list[i]) && !touched.Test(list[i]);
            if (!open)
                continue;
            Math::Vector average;
            for (unsigned i = 0; i < list.GetCount(); ++i) {
                if (alive.Test(list[i]))
                    average += faces[list[i]].normal;
            }
            average.Normalize();
            vertices[v].normal = average;
            bool flat = true;
            for (unsigned i = 0; i < list.GetCount() && flat; ++i) {
                if (alive.Test(list[i]) && faces[list[i]].normal.Dot(average) < cosLimit)
                    flat = false;
            }
            if (!flat)
                continue;
            float nearestDistance = 99999.0f;
            std::int64_t nearest = -1;
            for (unsigned i = 0; i < list.GetCount(); ++i) {
                if (!alive.Test(list[i]))
                    continue;
                const auto& c = faces[list[i]].indices;
                const int o = c[0] == v ? 0 : (c[1] == v ? 1 : 2);
                for (int k = 1; k <= 2; ++k) {
                    const std::uint32_t corner = c[(o + k) % 3];
                    const float distance
                        = static_cast<float>(Math::Vector(vertices[corner].position - vertices[v].position).Length());
                    if (distance < nearestDistance) {
                        nearestDistance = distance;
                        nearest = corner;
                    }
                }
            }
            // Every neighbour 99999 mm or more away: nothing sensible to merge into.
            if (nearest < 0)
                continue;
            const auto keep = static_cast<std::uint32_t>(nearest);
            if (!CanCollapseEdge(keep, v, lists, alive.Words(), vertices[keep].position))
                continue;
            removed += 2;
            collapser.Collapse(keep, v);
        }
        StepProgress(progress);
        if (removed < kMinRemovedPerPass)
            break;
    }

    unsigned keptFaces = 0;
    for (std::uint32_t f = 0; f < faceCount; ++f)
        keptFaces += alive.Test(f) ? 1u : 0u;
    std::unique_ptr<RenderableFace[]> newFaces(new (std::nothrow) RenderableFace[keptFaces ? keptFaces : 1]);
    if (!newFaces) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        return;
    }
    unsigned next = 0;
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        if (alive.Test(f))
            newFaces[next++] = faces[f];
    }
    Utils::Log("Faces before %d and after %d", static_cast<int>(faceCount), static_cast<int>(keptFaces));
    for (VertexConnections& list : lists)
        list.Reset();
    pool.Clear();
    StepProgress(progress);

    // Vertices no kept face uses go; the others keep their order.
    std::vector<std::int64_t> numbering(vertexCount, -1);
    for (unsigned f = 0; f < keptFaces; ++f) {
        for (std::uint32_t c : newFaces[f].indices)
            numbering[c] = 0;
    }
    unsigned keptVertices = 0;
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (numbering[v] == 0)
            numbering[v] = keptVertices++;
    }
    Utils::Log("Vertices before %d and after %d", static_cast<int>(vertexCount), static_cast<int>(keptVertices));
    std::unique_ptr<RenderableVertex[]> newVertices(
        new (std::nothrow) RenderableVertex[keptVertices ? keptVertices : 1]);
    if (!newVertices) {
        // The faces are not replaced either, so arrays and indices stay consistent.
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        return;
    }
    for (unsigned v = 0; v < vertexCount; ++v) {
        if (numbering[v] >= 0)
            newVertices[numbering[v]] = vertices[v];
    }
    // A simulated gum's pulls stay with their vertices, as the records do.
    std::vector<Math::Vector> newOffsets;
    if (const Math::Vector* offsets = GetSoftTissueOffsets()) {
        newOffsets.resize(keptVertices);
        for (unsigned v = 0; v < vertexCount; ++v) {
            if (numbering[v] >= 0)
                newOffsets[numbering[v]] = offsets[v];
        }
    }
    for (unsigned f = 0; f < keptFaces; ++f) {
        for (std::uint32_t& c : newFaces[f].indices)
            c = static_cast<std::uint32_t>(numbering[c]);
    }

    if (!CreateFaces(keptFaces) || !CreateVertices(keptVertices)) {
        Utils::Log("GeometryObject::OptimizeTriangles Memory error");
        return;
    }
    std::copy(newFaces.get(), newFaces.get() + keptFaces, GetFaces());
    std::copy(newVertices.get(), newVertices.get() + keptVertices, GetVertices());
    if (!newOffsets.empty())
        if (Math::Vector* offsets = MakeSoftTissueOffsets())
            std::copy(newOffsets.begin(), newOffsets.end(), offsets);

    CalculateNormals();
    CheckMeshEdges(false);
    StepProgress(progress);
}

} // namespace Zelk::Geometry
