#include "zelk/meshlib/VertexPaths.h"

#include "zelk/meshlib/CheapestPath.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/VertexNeighbours.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace MeshLib {

namespace {

// The mesh's edges (the corners before and after a vertex in each of its polygons) and their
// lengths, built once for any number of searches between its vertices.
class EdgeGraph {
public:
    explicit EdgeGraph(const Mesh& mesh) : m_mesh(mesh)
    {
        const std::vector<Vertex*>& vertices = mesh.GetVertexList();
        const std::uint32_t count = static_cast<std::uint32_t>(vertices.size());
        std::vector<std::uint32_t>& start = m_graph.start;
        std::vector<std::uint32_t>& list = m_graph.neighbours;
        start.reserve(static_cast<std::size_t>(count) + 1);
        start.push_back(0);
        for (const Vertex* v : vertices) {
            const std::uint32_t first = static_cast<std::uint32_t>(list.size());
            ForEachNeighbour(v, [&](const Vertex* w) {
                const std::uint32_t index = w->GetIndex();
                if (std::find(list.begin() + first, list.end(), index) == list.end())
                    list.push_back(index);
            });
            start.push_back(static_cast<std::uint32_t>(list.size()));
        }
        m_lengths.resize(list.size());
        for (std::uint32_t v = 0; v < count; ++v)
            for (std::uint32_t k = start[v]; k < start[v + 1]; ++k)
                m_lengths[k] = glm::distance(vertices[v]->GetPosition(), vertices[list[k]]->GetPosition());
    }

    // A* over the edge lengths with the straight distance to the target as estimate, which never
    // overestimates an edge path; both must be vertices of the mesh.
    PointerPath<Vertex> Find(Vertex* start, Vertex* target)
    {
        if (start == target)
            return PointerPath<Vertex>{start, start};
        const std::vector<Vertex*>& vertices = m_mesh.GetVertexList();
        m_records.assign(vertices.size(), CheapestPathRecordD());
        for (CheapestPathRecordD& r : m_records)
            r.inRegion = 1;
        const glm::dvec3& goal = target->GetPosition();
        const double* lengths = m_lengths.data();
        const auto cost = [lengths](std::uint32_t, std::uint32_t, std::uint32_t k) { return lengths[k]; };
        const auto estimate = [&vertices, &goal](std::uint32_t v) { return glm::distance(vertices[v]->GetPosition(), goal); };
        const std::uint32_t from = start->GetIndex(), to = target->GetIndex();
        PointerPath<Vertex> path;
        if (!SearchCheapestPath(m_graph, m_records, from, to, cost, estimate, std::numeric_limits<double>::infinity()))
            return path;
        for (std::uint32_t v = to; v != from; v = static_cast<std::uint32_t>(m_records[v].previous))
            path.push_back(vertices[v]);
        path.push_back(start);
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    const Mesh& m_mesh;
    VertexNeighbours m_graph;
    std::vector<double> m_lengths;
    std::vector<CheapestPathRecordD> m_records;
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
