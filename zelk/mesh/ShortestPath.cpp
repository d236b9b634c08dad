/*
 * Finds shortest paths along mesh edges with A* and strings them together through control
 * vertices. The edge graph and its lengths are a snapshot of the mesh, so the mesh must not change
 * while a graph is in use. Joining several controls runs all legs over one graph, while a single
 * search builds its own. An empty result means failure throughout.
 */
#include "zelk/mesh/ShortestPath.h"

#include "zelk/mesh/Mesh.h"
#include "zelk/meshlib/CheapestPath.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelk::Mesh {

namespace {

// The mesh's edges and their lengths, built once for any number of searches.
class EdgeGraph {
public:
    explicit EdgeGraph(const Mesh& mesh)
        : m_mesh(mesh)
        , m_graph(MeshLib::BuildVertexNeighbours(
              static_cast<std::uint32_t>(mesh.GetVertexArraySize()), static_cast<std::uint32_t>(mesh.GetTriangleArraySize()),
              [&mesh](std::uint32_t t, int c) { return mesh.GetTriangle(static_cast<int>(t))->vertices[c]; },
              [&mesh](std::uint32_t t) { return !mesh.IsValidTriangle(static_cast<int>(t)); }))
    {
        // Runs parallel to the neighbour array: entry k is the length of the edge from v to
        // neighbours[k], which lets the cost callback look it up by k alone.
        m_lengths.resize(m_graph.neighbours.size());
        for (std::uint32_t v = 0; v < m_graph.GetVertexCount(); ++v)
            for (std::uint32_t k = m_graph.start[v]; k < m_graph.start[v + 1]; ++k)
                m_lengths[k] = PathDistance(mesh, static_cast<int>(v), static_cast<int>(m_graph.neighbours[k]));
    }

    // A* over the edge lengths with the straight distance to b as estimate; the path a..b, both
    // included, a to itself giving a, a.
    std::vector<int> Find(int a, int b)
    {
        if (!m_mesh.IsValidVertex(a) || !m_mesh.IsValidVertex(b))
            return {};
        // Two entries, so that a caller dropping the last one still keeps a.
        if (a == b)
            return { a, a };
        // Each search starts from fresh records, since the previous one left its results in them,
        // and with every vertex open to it.
        m_records.assign(m_graph.GetVertexCount(), MeshLib::CheapestPathRecordD());
        for (MeshLib::CheapestPathRecordD& r : m_records)
            r.inRegion = 1;
        const Math::Point goal = m_mesh.GetVertexPosition(b);
        const float* lengths = m_lengths.data();
        const auto cost = [lengths](std::uint32_t, std::uint32_t, std::uint32_t k) { return static_cast<double>(lengths[k]); };
        // No path along edges is shorter than the straight line, so the estimate never exceeds the
        // true remaining cost; A* needs that to return a shortest path.
        const auto estimate = [this, &goal](std::uint32_t v) {
            return static_cast<double>(m_mesh.GetVertexPosition(static_cast<int>(v)).Distance(goal));
        };
        if (!MeshLib::SearchCheapestPath(m_graph, m_records, static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                cost, estimate, std::numeric_limits<double>::infinity()))
            return {};
        std::vector<int> path;
        // The records link each vertex to the one before it, so the path is gathered from b
        // backwards and then reversed.
        for (int v = b; v != a; v = m_records[static_cast<std::size_t>(v)].previous)
            path.push_back(v);
        path.push_back(a);
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    const Mesh& m_mesh;
    MeshLib::VertexNeighbours m_graph;
    std::vector<float> m_lengths;
    std::vector<MeshLib::CheapestPathRecordD> m_records;
};

} // namespace

float PathDistance(const Mesh& mesh, int u, int v) { return mesh.GetVertexPosition(u).Distance(mesh.GetVertexPosition(v)); }

std::vector<int> FindShortestPath(const Mesh& mesh, int a, int b)
{
    // Checked before the graph is built, which spares the cost of building it for a search that
    // must fail.
    if (!mesh.IsValidVertex(a) || !mesh.IsValidVertex(b))
        return {};
    return EdgeGraph(mesh).Find(a, b);
}

std::vector<int> ConnectVertices(const Mesh& mesh, const std::vector<int>& controls, bool closed)
{
    std::vector<int> result;
    if (controls.empty())
        return result;
    EdgeGraph graph(mesh);
    const auto appendLeg = [&](int from, int to) {
        std::vector<int> leg = graph.Find(from, to);
        if (leg.empty())
            return false;
        // The leg's last vertex is left out because the next leg starts with it. Legs 4 7 9 and 9
        // 3 2 give 4 7 9 3; an open path then adds 2, a closed one adds the leg from 2 back to 4
        // without its final 4.
        result.insert(result.end(), leg.begin(), leg.end() - 1);
        return true;
    };
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        if (!appendLeg(controls[i], controls[i + 1]))
            return {};
    }
    if (closed) {
        if (!appendLeg(controls.back(), controls.front()))
            return {};
    } else {
        result.push_back(controls.back());
    }
    return result;
}

std::vector<int> ConnectVertices(const Mesh& mesh, const std::deque<int>& controls, bool closed)
{
    return ConnectVertices(mesh, std::vector<int>(controls.begin(), controls.end()), closed);
}

} // namespace Zelk::Mesh
