#include "zelk/meshlib/VertexPaths.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/VertexNeighbours.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace MeshLib {

namespace {

struct SearchRecord {
    Vertex* previous;
    double cost;
    double estimate;
    bool closed;
};

} // namespace

PointerPath<Vertex> GetShortestPath(Vertex* start, Vertex* target)
{
    PointerPath<Vertex> path;
    if (!start || !target)
        return path;
    const Mesh* mesh = start->GetMesh();
    if (!mesh || !mesh->ContainsVertex(start) || !mesh->ContainsVertex(target))
        return path;

    const glm::dvec3& goal = target->GetPosition();
    // A* with the straight-line distance, which never overestimates an edge path, so the first
    // time the target leaves the queue its path is a shortest one. The queue may hold stale
    // entries of vertices whose estimate improved; those are skipped.
    std::unordered_map<Vertex*, SearchRecord> records;
    using Entry = std::pair<double, Vertex*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const double startEstimate = glm::distance(start->GetPosition(), goal);
    records.emplace(start, SearchRecord{start, 0.0, startEstimate, false});
    open.emplace(startEstimate, start);
    while (!open.empty()) {
        const Entry top = open.top();
        open.pop();
        Vertex* u = top.second;
        SearchRecord& record = records[u];
        if (record.closed || top.first > record.estimate)
            continue;
        record.closed = true;
        if (u == target)
            break;
        const double cost = record.cost;
        ForEachNeighbour(u, [&](Vertex* w) {
            const double g = cost + glm::distance(u->GetPosition(), w->GetPosition());
            auto found = records.find(w);
            if (found == records.end()) {
                const double f = g + glm::distance(goal, w->GetPosition());
                records.emplace(w, SearchRecord{u, g, f, false});
                open.emplace(f, w);
            } else if (g < found->second.cost && !found->second.closed) {
                const double f = g + glm::distance(goal, w->GetPosition());
                found->second = SearchRecord{u, g, f, false};
                open.emplace(f, w);
            }
        });
    }
    auto reached = records.find(target);
    if (reached == records.end())
        return path;
    // From the target back to the start, which is its own previous vertex; so a start equal to
    // the target comes out twice.
    Vertex* current = target;
    path.push_back(current);
    do {
        current = records[current].previous;
        path.push_back(current);
    } while (records[current].previous != current);
    std::reverse(path.begin(), path.end());
    return path;
}

PointerPath<Vertex> GetPathThroughVertices(const PointerPath<Vertex>& waypoints, bool closed)
{
    PointerPath<Vertex> path;
    if (waypoints.empty())
        return path;
    const auto appendLeg = [&path](Vertex* from, Vertex* to) {
        const PointerPath<Vertex> leg = GetShortestPath(from, to);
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
