#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <type_traits>
#include <vector>

namespace MeshLib {

// The per-vertex state of a cheapest-path search; one contiguous record per vertex, reused over
// searches by resetting it. The contour code keeps distances in floats; the plain edge searches
// in doubles.
template <class Distance>
struct BasicCheapestPathRecord {
    std::uint8_t settled = 0;
    std::uint8_t inRegion = 0;
    std::int32_t previous = -1;
    Distance distance = Distance(100000);
};
using CheapestPathRecord = BasicCheapestPathRecord<float>;
using CheapestPathRecordD = BasicCheapestPathRecord<double>;

// Vertex neighbours as two flat arrays: the neighbours of v are neighbours[start[v]] up to
// neighbours[start[v + 1]].
struct VertexNeighbours {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> neighbours;

    std::uint32_t GetVertexCount() const { return start.empty() ? 0u : static_cast<std::uint32_t>(start.size() - 1); }
};

// The neighbour lists of a triangle mesh: for each vertex, the other corners of its faces in the
// order first met over the faces, each once. corners(f, c) gives corner c of face f; a face with a
// corner at or beyond vertexCount (or below 0) is skipped, and so is a face skip(f) rejects.
template <class Corners, class Skip>
VertexNeighbours BuildVertexNeighbours(std::uint32_t vertexCount, std::uint32_t faceCount, Corners&& corners, Skip&& skip)
{
    VertexNeighbours graph;
    std::vector<std::uint32_t>& start = graph.start;
    std::vector<std::uint32_t>& list = graph.neighbours;
    const auto usable = [&](std::uint32_t f, std::uint32_t c[3]) {
        if (skip(f))
            return false;
        for (int k = 0; k < 3; ++k) {
            const auto v = corners(f, k);
            if constexpr (std::is_signed_v<decltype(v)>) {
                if (v < 0)
                    return false;
            }
            if (static_cast<std::uint64_t>(v) >= vertexCount)
                return false;
            c[k] = static_cast<std::uint32_t>(v);
        }
        return true;
    };
    // Room for the two other corners of every face at each corner, then each list is cut down to
    // its distinct entries.
    start.assign(static_cast<std::size_t>(vertexCount) + 1, 0);
    std::uint32_t c[3];
    for (std::uint32_t f = 0; f < faceCount; ++f)
        if (usable(f, c))
            for (std::uint32_t v : c)
                start[v + 1] += 2;
    for (std::size_t v = 1; v < start.size(); ++v)
        start[v] += start[v - 1];
    list.assign(start.back(), 0);
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        if (!usable(f, c))
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = c[k];
            for (int o = 1; o < 3; ++o) {
                const std::uint32_t w = c[(k + o) % 3];
                bool known = w == v;
                for (std::uint32_t i = start[v]; i < fill[v] && !known; ++i)
                    known = list[i] == w;
                if (!known)
                    list[fill[v]++] = w;
            }
        }
    }
    // Close the gaps the duplicates left.
    std::uint32_t out = 0;
    for (std::size_t v = 0; v + 1 < start.size(); ++v) {
        const std::uint32_t from = start[v];
        const std::uint32_t to = fill[v];
        start[v] = out;
        for (std::uint32_t k = from; k < to; ++k)
            list[out++] = list[k];
    }
    start.back() = out;
    list.resize(out);
    return graph;
}

// Cheapest path from source over the in-region vertices, with a binary heap keyed by (distance +
// estimate, vertex): of equal keys the lower vertex index is settled first. neighbours(u, visit)
// calls visit(v, k) for each neighbour v of u, k naming the step (visiting a neighbour twice
// changes nothing). cost(u, v, k) is the cost of the step u -> v (not negative); estimate(v) a
// lower bound of the cost from v to the target that never drops by more than a step's cost (0
// gives Dijkstra, the straight distance over edge lengths gives A*). A vertex whose distance does
// not fall below bound is never settled. The source is settled at 0 and its in-region neighbours
// take their step cost whatever they held. Stops once target is settled (the paths to settled
// vertices no longer change); true when it was. The records must have been reset and their region
// marked; a record is written only right after cost was asked for the step onto it. The path is
// read backwards through previous from the target.
template <class Record, class Neighbours, class Cost, class Estimate>
bool SearchCheapestPathOver(Neighbours&& neighbours, std::vector<Record>& records, std::uint32_t source,
    std::uint32_t target, Cost&& cost, Estimate&& estimate, decltype(Record::distance) bound)
{
    using Distance = decltype(Record::distance);
    struct Entry {
        Distance key;
        std::uint32_t vertex;
        Distance distance;
        bool operator>(const Entry& other) const
        {
            return key > other.key || (key == other.key && vertex > other.vertex);
        }
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> heap;
    const auto relax = [&](std::uint32_t u, bool always) {
        const double base = static_cast<double>(records[u].distance);
        neighbours(u, [&](std::uint32_t v, std::uint32_t k) {
            Record& r = records[v];
            if (!r.inRegion || r.settled)
                return;
            const double d = static_cast<double>(cost(u, v, k)) + base;
            if (always || d < static_cast<double>(r.distance)) {
                r.previous = static_cast<std::int32_t>(u);
                r.distance = static_cast<Distance>(d);
                heap.push(Entry { static_cast<Distance>(d + static_cast<double>(estimate(v))), v, r.distance });
            }
        });
    };
    records[source].settled = 1;
    records[source].distance = Distance(0);
    relax(source, true);
    while (!heap.empty()) {
        const Entry top = heap.top();
        heap.pop();
        Record& r = records[top.vertex];
        // Stale entries: settled already, or a smaller distance came later.
        if (r.settled || top.distance != r.distance)
            continue;
        if (!(r.distance < bound))
            break;
        r.settled = 1;
        if (top.vertex == target)
            return true;
        relax(top.vertex, false);
    }
    return source != target && records[target].settled != 0;
}

// The search over neighbour arrays; k is v's entry in graph.neighbours.
template <class Record, class Cost, class Estimate>
bool SearchCheapestPath(const VertexNeighbours& graph, std::vector<Record>& records, std::uint32_t source,
    std::uint32_t target, Cost&& cost, Estimate&& estimate, decltype(Record::distance) bound)
{
    const auto neighbours = [&graph](std::uint32_t u, auto&& visit) {
        for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k)
            visit(graph.neighbours[k], k);
    };
    return SearchCheapestPathOver(neighbours, records, source, target, cost, estimate, bound);
}

// Dijkstra: the search without an estimate, with the contour code's bound.
template <class Record, class Cost>
bool FindCheapestPath(const VertexNeighbours& graph, std::vector<Record>& records, std::uint32_t source,
    std::uint32_t target, Cost&& cost, decltype(Record::distance) bound = 99999)
{
    return SearchCheapestPath(
        graph, records, source, target, cost, [](std::uint32_t) { return 0.0; }, bound);
}

} // namespace MeshLib
