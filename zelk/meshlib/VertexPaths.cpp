#include "zelk/meshlib/VertexPaths.h"

#include "zelk/meshlib/CheapestPath.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/meshlib/VertexNeighbours.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace MeshLib {

namespace {

// Searches along the mesh's edges (the corners before and after a vertex in each of its
// polygons), weighed by their lengths. A* reaches a small part of a large mesh, so the edges are
// read from the vertices it reaches rather than gathered for the whole mesh first; the searches
// share one set of records and reset only those they wrote.
class EdgeGraph {
public:
    explicit EdgeGraph(const Mesh& mesh) : m_vertices(mesh.GetVertexList())
    {
        CheapestPathRecordD fresh;
        fresh.inRegion = 1;
        m_records.assign(m_vertices.size(), fresh);
    }

    // A* over the edge lengths with the straight distance to the target as estimate, which never
    // overestimates an edge path; both must be vertices of the mesh.
    PointerPath<Vertex> Find(Vertex* start, Vertex* target)
    {
        if (start == target)
            return PointerPath<Vertex>{start, start};
        const std::vector<Vertex*>& vertices = m_vertices;
        const glm::dvec3 goal = target->GetPosition();
        std::vector<std::uint32_t>& written = m_written;
        const auto neighbours = [&vertices](std::uint32_t u, auto&& visit) {
            ForEachNeighbour(vertices[u], [&visit](const Vertex* w) { visit(w->GetIndex(), 0u); });
        };
        // The search writes a record only right after asking the cost of the step onto it.
        const auto cost = [&vertices, &written](std::uint32_t u, std::uint32_t v, std::uint32_t) {
            written.push_back(v);
            return glm::distance(vertices[u]->GetPosition(), vertices[v]->GetPosition());
        };
        const auto estimate = [&vertices, goal](std::uint32_t v) { return glm::distance(vertices[v]->GetPosition(), goal); };
        const std::uint32_t from = start->GetIndex(), to = target->GetIndex();
        written.clear();
        written.push_back(from);
        PointerPath<Vertex> path;
        if (SearchCheapestPathOver(neighbours, m_records, from, to, cost, estimate, std::numeric_limits<double>::infinity())) {
            for (std::uint32_t v = to; v != from; v = static_cast<std::uint32_t>(m_records[v].previous))
                path.push_back(vertices[v]);
            path.push_back(start);
            std::reverse(path.begin(), path.end());
        }
        CheapestPathRecordD fresh;
        fresh.inRegion = 1;
        for (const std::uint32_t v : written)
            m_records[v] = fresh;
        return path;
    }

private:
    const std::vector<Vertex*>& m_vertices;
    std::vector<CheapestPathRecordD> m_records;
    std::vector<std::uint32_t> m_written;
};

// Both vertices of one mesh; null otherwise.
const Mesh* CommonMesh(const Vertex* start, const Vertex* target)
{
    if (!start || !target)
        return nullptr;
    const Mesh* mesh = start->GetMesh();
    if (!mesh || !mesh->ContainsVertex(start) || !mesh->ContainsVertex(target))
        return nullptr;
    return mesh;
}

} // namespace

PointerPath<Vertex> GetShortestPath(Vertex* start, Vertex* target)
{
    const Mesh* mesh = CommonMesh(start, target);
    if (!mesh)
        return PointerPath<Vertex>();
    return EdgeGraph(*mesh).Find(start, target);
}

PointerPath<Vertex> GetPathThroughVertices(const PointerPath<Vertex>& waypoints, bool closed)
{
    PointerPath<Vertex> path;
    if (waypoints.empty())
        return path;
    const Mesh* mesh = waypoints.front() ? waypoints.front()->GetMesh() : nullptr;
    if (waypoints.size() == 1)
        return CommonMesh(waypoints.front(), waypoints.front()) ? PointerPath<Vertex>{waypoints.front()} : path;
    if (!mesh)
        return path;
    EdgeGraph graph(*mesh);
    const auto appendLeg = [&](Vertex* from, Vertex* to) {
        if (CommonMesh(from, to) != mesh)
            return false;
        const PointerPath<Vertex> leg = graph.Find(from, to);
        if (leg.empty())
            return false;
        path.insert(path.end(), leg.begin(), leg.end() - 1);
        return true;
    };
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        if (!appendLeg(waypoints[i], waypoints[i + 1]))
            return {};
    }
    if (closed) {
        if (!appendLeg(waypoints.back(), waypoints.front()))
            return {};
    } else {
        path.push_back(waypoints.back());
    }
    return path;
}

Vertex* WalkAlongDirection(Vertex* start, const glm::dvec3& direction, double length)
{
    if (!start || !(length > 0.0))
        return start;
    double walked = 0.0;
    Vertex* current = start;
    while (walked < length) {
        double best = glm::dot(current->GetPosition(), direction);
        Vertex* next = nullptr;
        ForEachNeighbour(current, [&](Vertex* n) {
            const double height = glm::dot(n->GetPosition(), direction);
            if (height > best) {
                best = height;
                next = n;
            }
        });
        // A local maximum along the direction.
        if (!next)
            break;
        walked += glm::distance(current->GetPosition(), next->GetPosition());
        current = next;
    }
    return current;
}

double GetPathLength(const PointerPath<Vertex>& path, bool closed)
{
    if (path.size() < 2)
        return 0.0;
    double length = 0.0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        length += glm::distance(path[i]->GetPosition(), path[i + 1]->GetPosition());
    if (closed)
        length += glm::distance(path.back()->GetPosition(), path.front()->GetPosition());
    return length;
}

} // namespace MeshLib
