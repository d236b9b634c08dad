#include "zelk/mesh/ShortestPath.h"

#include "zelk/mesh/Mesh.h"

#include <unordered_map>

namespace Zelk::Mesh {

namespace {

struct SearchRecord {
    int parent = -1;
    bool closed = false;
    float g = 0.0f;
    float f = 0.0f;
};

} // namespace

float PathDistance(const Mesh& mesh, int u, int v) { return mesh.GetVertexPosition(u).Distance(mesh.GetVertexPosition(v)); }

std::vector<int> FindShortestPath(const Mesh& mesh, int a, int b)
{
    if (!mesh.IsValidVertex(a) || !mesh.IsValidVertex(b))
        return {};

    // A* from b towards a, so that following the parents from a yields the path in order a..b.
    std::unordered_map<int, SearchRecord> records;
    records[b] = SearchRecord { b, true, 0.0f, PathDistance(mesh, b, a) };
    // The open list is kept back to front: its "front" is the vector's end, so inserting at the
    // front is cheap and the scan for the least f runs from the end, nearer-the-front winning ties.
    std::vector<int> open { b };

    while (!open.empty()) {
        std::size_t bestPos = open.size() - 1;
        float bestF = records[open[bestPos]].f;
        for (std::size_t i = open.size() - 1; i-- > 0;) {
            const float f = records[open[i]].f;
            if (f < bestF) {
                bestF = f;
                bestPos = i;
            }
        }
        const int u = open[bestPos];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(bestPos));
        SearchRecord& current = records[u];
        current.closed = true;
        if (u == a)
            break;
        const float gu = current.g;
        for (int n : mesh.GetNeighbourVertices(u)) {
            const float gNew = gu + PathDistance(mesh, u, n);
            const float fNew = gNew + PathDistance(mesh, n, a);
            const auto it = records.find(n);
            if (it == records.end()) {
                records.emplace(n, SearchRecord { u, false, gNew, fNew });
                open.push_back(n);
            } else if (!it->second.closed && gNew < it->second.g) {
                it->second.parent = u;
                it->second.g = gNew;
                it->second.f = fNew;
            }
        }
    }

    if (records.find(a) == records.end())
        return {};
    std::vector<int> path { a };
    // The start b is its own parent; a to itself gives a twice.
    int v = a;
    do {
        v = records[v].parent;
        path.push_back(v);
    } while (records[v].parent != v);
    return path;
}

std::vector<int> ConnectVertices(const Mesh& mesh, const std::vector<int>& controls, bool closed)
{
    std::vector<int> result;
    if (controls.empty())
        return result;
    const auto appendLeg = [&](int from, int to) {
        std::vector<int> leg = FindShortestPath(mesh, from, to);
        if (leg.empty())
            return false;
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
