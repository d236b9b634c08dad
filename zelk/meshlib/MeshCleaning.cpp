/*
 * Removes unwanted parts of a mesh and offers helpers for finding its border, marking its elements
 * and copying some of its polygons. Removal goes through Mesh::RemoveVertex, which takes the
 * vertex's polygons along and moves the last vertex into the gap, so each loop here must allow for
 * a list that changes under it.
 */
#include "zelk/meshlib/MeshCleaning.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/VertexSets.h"

#include <unordered_map>
#include <vector>

namespace MeshLib {

namespace {

// Mixes the two hashes unevenly, because GetBorderVertices stores each edge in both directions and
// a plain XOR would give both the same hash.
struct EdgeHash {
    std::size_t operator()(const std::pair<Vertex*, Vertex*>& edge) const
    {
        const std::size_t a = std::hash<Vertex*>()(edge.first);
        const std::size_t b = std::hash<Vertex*>()(edge.second);
        return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    }
};

} // namespace

// Wears the mesh away from its rim until every vertex left has at least two polygons. Removing a
// vertex lowers its neighbours' counts, so passes repeat until one removes nothing. Two triangles
// sharing an edge vanish completely: the first free corner goes, then everything else drops below
// two. A closed tetrahedron, with three polygons at each vertex, stays whole.
void CleanEdges(Mesh* mesh)
{
    const std::size_t before = mesh->GetVertexCount();
    std::size_t removed = 0;
    bool removedInPass = true;
    while (removedInPass && mesh->GetVertexCount() > 0) {
        removedInPass = false;
        // The vertex moved into a freed slot waits for the next pass.
        for (std::size_t i = 0; i < mesh->GetVertexCount(); ++i) {
            Vertex* vertex = mesh->GetVertex(static_cast<std::uint32_t>(i));
            if (vertex->GetPolygonCount() < 2) {
                mesh->RemoveVertex(vertex);
                ++removed;
                removedInPass = true;
            }
        }
    }
    LogInfo("MeshLib::CleanEdges removed ", removed, "vertices from ", before, " before");
}

void RemoveSmallObjects(Mesh* mesh, std::uint64_t minimumSize)
{
    const std::size_t before = mesh->GetVertexCount();
    std::size_t removed = 0;
    std::vector<PointerSet<Vertex>> components;
    PointerSet<Vertex> found;
    // The groups are all collected before anything is removed, because this loop walks the live
    // vertex list.
    for (Vertex* vertex : mesh->GetVertexList()) {
        if (found.Contains(vertex))
            continue;
        PointerSet<Vertex> component = GetConnectedVertices(PointerSet<Vertex>{vertex});
        found.insert(component.begin(), component.end());
        components.push_back(std::move(component));
    }
    for (const PointerSet<Vertex>& component : components) {
        LogDebug("Object size:", component.size());
        // Size is counted in vertices and the limit itself is kept: with a minimum of 100, a group
        // of 99 goes and one of 100 stays.
        if (component.size() >= minimumSize)
            continue;
        for (Vertex* vertex : component) {
            mesh->RemoveVertex(vertex);
            ++removed;
        }
    }
    LogInfo("MeshLib::RemoveSmallObjects removed ", removed, "vertices from ", before, " before");
}

void RemoveUnusedVertices(Mesh* mesh)
{
    // GetVertices returns a copy, which removal cannot disturb; GetVertexList would be changed
    // during the walk.
    for (Vertex* vertex : mesh->GetVertices()) {
        if (vertex->GetPolygonCount() == 0)
            mesh->RemoveVertex(vertex);
    }
}

PointerSet<Vertex> GetBorderVertices(Mesh* mesh)
{
    std::unordered_map<std::pair<Vertex*, Vertex*>, int, EdgeHash> uses;
    // Three edges in two directions give at most six keys per polygon.
    uses.reserve(mesh->GetPolygonCount() * 6);
    for (Polygon* polygon : mesh->GetPolygonList()) {
        Vertex* corners[3] = {polygon->GetVertex(0), polygon->GetVertex(1), polygon->GetVertex(2)};
        for (int k = 0; k < 3; ++k) {
            Vertex* a = corners[k];
            Vertex* b = corners[(k + 1) % 3];
            ++uses[{a, b}];
            ++uses[{b, a}];
        }
    }
    PointerSet<Vertex> seeds;
    for (const auto& entry : uses) {
        // Each polygon adds one to both directions, so an edge between two triangles counts 2
        // either way and an edge with a polygon on one side only counts 1.
        if (entry.second < 2) {
            seeds.insert(entry.first.first);
            seeds.insert(entry.first.second);
        }
    }
    return GrowByRings(mesh, seeds, 1);
}

// Sets the flag that Mesh::RemoveNotOriginal tests, so vertices present now survive it and ones
// added later can be told apart.
void MarkAllNative(Mesh* mesh)
{
    for (Vertex* vertex : mesh->GetVertexList())
        vertex->SetOriginal(true);
    for (Polygon* polygon : mesh->GetPolygonList())
        polygon->SetOriginal(true);
}

// Carries over positions and the flat flag only. Corners weld by the target's tolerance, and
// polygons the target refuses are passed over without being counted.
void CopyPolygons(const PointerSet<Polygon>& polygons, Mesh* target)
{
    std::vector<Vertex*> corners;
    for (Polygon* polygon : polygons) {
        corners.clear();
        for (Vertex* corner : polygon->GetVertexList())
            corners.push_back(target->AddVertex(corner->GetPosition()));
        target->AddPolygon(corners, polygon->IsFlat());
    }
}

} // namespace MeshLib
