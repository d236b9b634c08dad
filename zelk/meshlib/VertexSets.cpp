/*
 * Builds vertex regions by walking polygon edges with ForEachNeighbour and collecting what is
 * reached into new sets. Growth runs outward from the seeds by connection, by ring or by summed
 * edge length; shrinking by distance is growth of the complement, and closing chains the two. The
 * walks index their working arrays by vertex index, so they check that a seed belongs to the mesh
 * before using its index. The remaining functions set flags directly on the mesh or copy a part of
 * it into another.
 */
#include "zelk/meshlib/VertexSets.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/VertexNeighbours.h"

#include <glm/geometric.hpp>

#include <functional>
#include <queue>
#include <utility>

namespace MeshLib {

namespace {

// Distance of a vertex that no seed has reached.
constexpr double kUnreached = 1000000.0;

enum class NeighbourTest { None, SameSelection, SameMark };

// Compares the two ends of one step, not the neighbour with the seed. Since a step needs equal
// values, everything reached from a seed still shares that seed's value.
bool PassesTest(NeighbourTest test, const Vertex* from, const Vertex* to)
{
    switch (test) {
    case NeighbourTest::None:
        return true;
    case NeighbourTest::SameSelection:
        return from->IsSelected() == to->IsSelected();
    case NeighbourTest::SameMark:
        return from->GetMark() == to->GetMark();
    }
    return false;
}

// Flood fill with an explicit stack, so a large mesh cannot exhaust the call stack. The first seed
// decides the mesh; if it is null or has no mesh the result is empty, even when later seeds would
// be usable.
PointerSet<Vertex> GrowConnected(const PointerSet<Vertex>& seeds, NeighbourTest test)
{
    PointerSet<Vertex> result;
    if (seeds.empty())
        return result;
    const Vertex* first = *seeds.begin();
    const Mesh* mesh = first ? first->GetMesh() : nullptr;
    if (!mesh)
        return result;
    const std::size_t count = mesh->GetVertexCount();
    std::vector<std::uint8_t> reached(count, 0);
    std::vector<std::uint8_t> inRegion(count, 0);
    std::vector<Vertex*> work;
    work.reserve(seeds.size());
    // Seeds go on the stack without being marked as reached, so one that is also met from another
    // seed may be expanded twice; that costs time but does not change the result.
    for (Vertex* seed : seeds) {
        if (mesh->ContainsVertex(seed))
            work.push_back(seed);
    }
    while (!work.empty()) {
        Vertex* v = work.back();
        work.pop_back();
        reached[v->GetIndex()] = 1;
        inRegion[v->GetIndex()] = 1;
        ForEachNeighbour(v, [&](Vertex* n) {
            // Marking when pushing, not when popping, keeps a neighbour shared by several vertices
            // from being pushed by each of them.
            if (!reached[n->GetIndex()] && PassesTest(test, v, n)) {
                reached[n->GetIndex()] = 1;
                work.push_back(n);
            }
        });
    }
    const std::vector<Vertex*>& vertices = mesh->GetVertexList();
    for (std::size_t i = 0; i < count; ++i) {
        if (inRegion[i])
            result.insert(vertices[i]);
    }
    return result;
}

} // namespace

PointerSet<Vertex> SelectAll(const Mesh* mesh)
{
    PointerSet<Vertex> result;
    if (!mesh)
        return result;
    result.reserve(mesh->GetVertexCount());
    for (Vertex* vertex : mesh->GetVertexList())
        result.insert(vertex);
    return result;
}

PointerSet<Vertex> InvertSelection(const Mesh* mesh, const PointerSet<Vertex>& set)
{
    // The null mesh check can wait because SelectAll makes its own.
    if (set.empty())
        return SelectAll(mesh);
    PointerSet<Vertex> result;
    if (!mesh)
        return result;
    for (Vertex* vertex : mesh->GetVertexList()) {
        if (!set.Contains(vertex))
            result.insert(vertex);
    }
    return result;
}

PointerSet<Vertex> GetConnectedVertices(const PointerSet<Vertex>& seeds)
{
    return GrowConnected(seeds, NeighbourTest::None);
}

PointerSet<Vertex> GetConnectedSameSelection(const PointerSet<Vertex>& seeds)
{
    return GrowConnected(seeds, NeighbourTest::SameSelection);
}

PointerSet<Vertex> GetConnectedSameMark(const PointerSet<Vertex>& seeds)
{
    return GrowConnected(seeds, NeighbourTest::SameMark);
}

PointerSet<Vertex> GrowByRings(const Mesh* mesh, const PointerSet<Vertex>& set, std::uint64_t rings)
{
    if (set.empty() || !mesh)
        return {};
    PointerSet<Vertex> result = set;
    std::vector<Vertex*> frontier(set.begin(), set.end());
    std::vector<Vertex*> next;
    // Once a ring adds nothing the later rings cannot either.
    for (std::uint64_t ring = 0; ring < rings && !frontier.empty(); ++ring) {
        next.clear();
        for (const Vertex* v : frontier) {
            if (!mesh->ContainsVertex(v))
                continue;
            ForEachNeighbour(v, [&](Vertex* n) {
                // Only vertices that were new to the result form the next frontier. Those further
                // in have had their neighbours added already, so expanding them again would find
                // nothing.
                if (result.insert(n).second)
                    next.push_back(n);
            });
        }
        frontier.swap(next);
    }
    return result;
}

PointerSet<Vertex> ShrinkByRings(const Mesh* mesh, const PointerSet<Vertex>& set, std::uint64_t rings)
{
    if (set.empty() || !mesh)
        return {};
    PointerSet<Vertex> result = set;
    std::vector<Vertex*> border;
    for (std::uint64_t ring = 0; ring < rings; ++ring) {
        // The whole border is found against the unchanged set before anything is erased. Erasing
        // at once would disturb the iteration and let later vertices see the fresh gap, so one
        // ring could eat further inwards.
        border.clear();
        for (Vertex* v : result) {
            if (!mesh->ContainsVertex(v))
                continue;
            bool outside = false;
            // A vertex on the open edge of the mesh is not border by itself; it needs a neighbour
            // that is missing from the set.
            ForEachNeighbour(v, [&](Vertex* n) { outside = outside || !result.Contains(n); });
            if (outside)
                border.push_back(v);
        }
        // With no border left, further rings would find the same set again.
        if (border.empty())
            break;
        for (Vertex* v : border)
            result.erase(v);
    }
    return result;
}

PointerSet<Vertex> GrowByDistance(const Mesh* mesh, const PointerSet<Vertex>& set, double limit)
{
    PointerSet<Vertex> result;
    if (set.empty() || !mesh)
        return result;
    const std::vector<Vertex*>& vertices = mesh->GetVertexList();
    std::vector<double> distance(vertices.size(), kUnreached);
    // Settling the nearest vertex first gives the same shortest edge-path lengths as relaxing in
    // any order, with each vertex expanded about once.
    using Entry = std::pair<double, std::uint32_t>;
    // std::greater puts the smallest distance on top; the default order would settle the farthest
    // vertex first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    for (const Vertex* seed : set) {
        if (mesh->ContainsVertex(seed)) {
            distance[seed->GetIndex()] = 0.0;
            queue.emplace(0.0, seed->GetIndex());
        }
    }
    while (!queue.empty()) {
        const Entry top = queue.top();
        queue.pop();
        // The queue cannot lower an entry, so a vertex found by a shorter way is pushed again. If
        // it was pushed at 5 and then at 3, the entry with 3 is expanded and the one with 5 is
        // dropped here.
        if (top.first > distance[top.second])
            continue;
        const Vertex* v = vertices[top.second];
        ForEachNeighbour(v, [&](Vertex* w) {
            const double d = top.first + glm::distance(v->GetPosition(), w->GetPosition());
            if (d <= limit && d < distance[w->GetIndex()]) {
                distance[w->GetIndex()] = d;
                queue.emplace(d, w->GetIndex());
            }
        });
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // With edges of length 2 in a row and a limit of 4, the vertices at 0 and 2 are taken
        // while the one at exactly 4 has a distance but stays out. A limit of 0 leaves out even
        // the seeds.
        if (distance[i] < limit)
            result.insert(vertices[i]);
    }
    return result;
}

PointerSet<Vertex> ShrinkByDistance(const Mesh* mesh, const PointerSet<Vertex>& set, double limit)
{
    // Keeps the vertices whose edge path to the nearest one outside the set is at least the limit.
    // For a set covering the whole mesh the complement is empty, so nothing grows and the last
    // inversion returns the whole mesh.
    return InvertSelection(mesh, GrowByDistance(mesh, InvertSelection(mesh, set), limit));
}

PointerSet<Vertex> CloseByDistance(const Mesh* mesh, const PointerSet<Vertex>& set, double growLimit,
                                   double shrinkLimit)
{
    // A gap that the growth fills completely has no outside vertices left from which the shrinking
    // could reopen it.
    return ShrinkByDistance(mesh, GrowByDistance(mesh, set, growLimit), shrinkLimit);
}

void SelectVerticesOnSide(const std::vector<Vertex*>& vertices, const Plane& plane, int side)
{
    // Flags are set but not cleared, so calls for several sides add up; null entries are passed
    // over.
    for (Vertex* vertex : vertices) {
        if (vertex && plane.Side(vertex->GetPosition(), Plane::kSideTolerance) == side)
            vertex->SetSelected(true);
    }
}

void ClearSelection(Mesh* mesh)
{
    if (!mesh)
        return;
    for (Polygon* polygon : mesh->GetPolygonList())
        polygon->SetSelected(false);
    for (Vertex* vertex : mesh->GetVertexList())
        vertex->SetSelected(false);
}

void MarkAllOriginal(Mesh* mesh)
{
    if (!mesh)
        return;
    for (Polygon* polygon : mesh->GetPolygonList())
        polygon->SetOriginal(true);
    for (Vertex* vertex : mesh->GetVertexList())
        vertex->SetOriginal(true);
}

void CopyPart(Mesh* source, Mesh* target, const std::unordered_set<int>& indices, bool removeFromSource)
{
    if (!source || !target)
        return;
    // Maps a source index to its vertex in the target; null means that the vertex is not copied.
    std::vector<Vertex*> copies(source->GetVertexCount(), nullptr);
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= copies.size())
            continue;
        const Vertex* original = source->GetVertex(static_cast<std::uint32_t>(index));
        // Welding can return the same target vertex for two source indices, which then share it
        // and the layer-1 colour written last.
        Vertex* copy = target->AddVertex(original->GetPosition());
        copy->SetColor(1, original->GetColor(1));
        copies[static_cast<std::size_t>(index)] = copy;
    }
    std::vector<Polygon*> copied;
    std::vector<Vertex*> corners;
    // Walks a separate list so that adding polygons does not disturb the loop if source and target
    // are the same mesh.
    const std::vector<Polygon*> polygons = source->GetPolygons();
    for (Polygon* polygon : polygons) {
        corners.clear();
        for (const Vertex* corner : polygon->GetVertexList()) {
            Vertex* copy = copies[corner->GetIndex()];
            if (!copy)
                break;
            corners.push_back(copy);
        }
        // The loop above stops at the first corner without a copy, so a short list means an
        // incomplete polygon: a quad whose second corner is missing yields 1 corner instead of 4.
        if (corners.size() != polygon->GetVertexCount())
            continue;
        copied.push_back(polygon);
        target->AddPolygon(corners, false);
    }
    if (removeFromSource) {
        for (Polygon* polygon : copied)
            source->RemovePolygon(polygon);
    }
}

} // namespace MeshLib
