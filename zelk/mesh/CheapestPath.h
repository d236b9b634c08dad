#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace Zelk::Mesh {

// The per-vertex state of a cheapest-path search; one contiguous record per vertex, reused over
// searches by resetting it.
struct CheapestPathRecord {
    std::uint8_t settled = 0;
    std::uint8_t inRegion = 0;
    std::int32_t previous = -1;
    float distance = 100000.0f;
};

// Vertex neighbours as two flat arrays: the neighbours of v are neighbours[start[v]] up to
// neighbours[start[v + 1]].
struct VertexNeighbours {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> neighbours;
};

// Dijkstra from source over the in-region vertices, with a binary heap keyed by (distance, vertex):
// of equal tentative distances the lower vertex index is settled first. cost(u, v, k) is the cost of
// the step u -> v, k being v's entry in the neighbour array (not negative). Distances are kept in floats; a vertex whose distance does not
// fall below bound is never settled. The source is settled at 0 and its in-region neighbours take
// their step cost whatever they held. Stops once target is settled (the paths to settled vertices
// no longer change); true when it was. The records must have been reset and their region marked.
template <class Cost>
bool FindCheapestPath(const VertexNeighbours& graph, std::vector<CheapestPathRecord>& records, std::uint32_t source,
    std::uint32_t target, Cost&& cost, float bound = 99999.0f)
{
    using Entry = std::pair<float, std::uint32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    const auto relax = [&](std::uint32_t u, bool always) {
        const double base = records[u].distance;
        for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k) {
            const std::uint32_t v = graph.neighbours[k];
            CheapestPathRecord& r = records[v];
            if (!r.inRegion || r.settled)
                continue;
            const double d = static_cast<double>(cost(u, v, k)) + base;
            if (always || d < static_cast<double>(r.distance)) {
                r.previous = static_cast<std::int32_t>(u);
                r.distance = static_cast<float>(d);
                heap.emplace(r.distance, v);
            }
        }
    };
    records[source].settled = 1;
    records[source].distance = 0.0f;
    relax(source, true);
    while (!heap.empty()) {
        const Entry top = heap.top();
        heap.pop();
        CheapestPathRecord& r = records[top.second];
        // Stale entries: settled already, or a smaller distance came later.
        if (r.settled || top.first != r.distance)
            continue;
        if (!(r.distance < bound))
            break;
        r.settled = 1;
        if (top.second == target)
            return true;
        relax(top.second, false);
    }
    return source != target && records[target].settled != 0;
}

} // namespace Zelk::Mesh
