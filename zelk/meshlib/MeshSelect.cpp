/*
 * Finds the open borders of a mesh and joins loose segments into contours. An edge is a border
 * when no polygon holds it in the opposite direction; CollectBorderPredecessors records such edges
 * backwards, and GetHoles uses up that map while TraceBorderLoop turns it into loops. Vertices
 * where borders touch are resolved first, because afterwards each vertex left has one predecessor
 * and a plain walk is enough. IsBorderVertex and GetOpenBorderVertices test edges on the mesh
 * itself without the map. ChainCrossEdges stands apart and works on end points alone.
 */
#include "zelk/meshlib/MeshSelect.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <deque>

namespace MeshLib {

namespace {

Polygon* FindEdgePolygon(const Mesh* mesh, Vertex* from, Vertex* to)
{
    return mesh->FindPolygon(static_cast<const Vertex*>(from), static_cast<const Vertex*>(to));
}

// Asks for the reverse of each polygon edge. In a lone triangle a, b, c no reverse exists, so the
// map becomes a: {c}, b: {a}, c: {b}, and following it walks c, b, a.
BorderPredecessors CollectBorderPredecessors(const Mesh* mesh)
{
    BorderPredecessors predecessors;
    for (const Polygon* polygon : mesh->GetPolygonList()) {
        const CornerList& corners = polygon->GetVertexList();
        // Starting from the last corner makes the closing edge, last to first, the first one
        // tested.
        Vertex* previous = corners.back();
        for (Vertex* current : corners) {
            if (!FindEdgePolygon(mesh, current, previous))
                predecessors[current].push_back(previous);
            previous = current;
        }
    }
    return predecessors;
}

bool IsClosed(const PointerPath<Vertex>& path)
{
    return !path.empty() && path.front() == path.back();
}

// The vertices of a closed path, each linked to its neighbours in the path.
PointerLoop<Vertex> LoopFromClosedPath(PointerPath<Vertex> path)
{
    // The last element repeats the first, and the loop closes by itself, so keeping it would put
    // that vertex in twice.
    path.pop_back();
    return PointerLoop<Vertex>(path);
}

// Takes the edges of a closed path out of the map and updates the junction set.
void RemoveTracedEdges(const PointerPath<Vertex>& path, BorderPredecessors& predecessors,
                       PointerSet<Vertex>& junctions)
{
    // The path a, b, c, a has four elements but three edges, so n is 3. Each path[i + 1] is the
    // predecessor of path[i], which is the direction the map stores.
    const std::size_t n = path.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        Vertex* a = path[i];
        Vertex* b = path[(i + 1) % n];
        auto it = predecessors.find(a);
        if (it == predecessors.end())
            continue;
        std::vector<Vertex*>& list = it->second;
        auto found = std::find(list.begin(), list.end(), b);
        if (found != list.end())
            list.erase(found);
        // An entry without predecessors goes away altogether. One with a single predecessor left
        // is no junction any more and can be walked through.
        if (list.empty()) {
            predecessors.erase(it);
            junctions.erase(a);
        } else if (list.size() == 1) {
            junctions.erase(a);
        }
    }
}

// Junctions whose borders could not be separated, with the chains running into them.
void DropUnresolved(BorderPredecessors& predecessors, const PointerSet<Vertex>& junctions)
{
    // All junctions are in the set from the start, so a chain walk ends on reaching another
    // junction or a vertex already dropped. Vertices between junctions have one predecessor, which
    // is why taking the front of the list follows the whole chain.
    PointerSet<Vertex> drop(junctions.begin(), junctions.end());
    for (Vertex* junction : junctions) {
        auto entry = predecessors.find(junction);
        if (entry == predecessors.end())
            continue;
        for (Vertex* start : entry->second) {
            Vertex* current = start;
            while (current && drop.insert(current).second) {
                auto it = predecessors.find(current);
                current = (it == predecessors.end() || it->second.empty()) ? nullptr : it->second.front();
            }
        }
    }
    for (Vertex* vertex : drop)
        predecessors.erase(vertex);
}

} // namespace

PointerPath<Vertex> TraceBorderLoop(const BorderPredecessors& predecessors, Vertex* start, Vertex* next)
{
    PointerPath<Vertex> path;
    if (!start || !next || !start->GetMesh())
        return path;
    const Mesh* mesh = start->GetMesh();
    // A walk can enter a cycle that does not contain start; the step limit ends it, and the path
    // then comes back open.
    const std::size_t limit = 2 * mesh->GetVertexCount();
    path.push_back(start);
    for (std::size_t steps = 0; steps < limit; ++steps) {
        path.push_back(next);
        if (next == start)
            break;
        auto it = predecessors.find(next);
        if (it == predecessors.end())
            break;
        const std::vector<Vertex*>& list = it->second;
        if (list.size() == 1) {
            next = list.front();
        } else if (list.size() == 2) {
            // Turn around the junction through the fan of polygons the trace arrived in; its far
            // end is the predecessor on this side, so the trace leaves along the other one.
            Vertex* far = path[path.size() - 2];
            // The trace came from far to next, so the border edge next -> far belongs to this
            // polygon. Each turn crosses to the neighbour over the edge that enters next, until
            // that edge has no neighbour. With predecessors p and q and a fan ending at p, the
            // trace goes on to q. The bound on turns ends the search if the fan goes all the way
            // round.
            Polygon* polygon = FindEdgePolygon(mesh, next, far);
            for (std::size_t turns = 0; polygon && turns <= next->GetPolygonCount(); ++turns) {
                far = polygon->GetPreviousVertex(next);
                polygon = FindEdgePolygon(mesh, next, far);
            }
            next = list[0] != far ? list[0] : list[1];
        } else {
            break;
        }
    }
    return path;
}

std::vector<PointerLoop<Vertex>> GetHoles(const Mesh* mesh)
{
    std::vector<PointerLoop<Vertex>> holes;
    if (!mesh)
        return holes;
    BorderPredecessors predecessors = CollectBorderPredecessors(mesh);
    if (predecessors.empty())
        return holes;

    PointerSet<Vertex> junctions;
    for (const auto& entry : predecessors) {
        if (entry.second.size() >= 2)
            junctions.insert(entry.first);
    }

    // Each pass closes at most one loop and then starts over: RemoveTracedEdges may erase from the
    // junction set, which must not go on being iterated after that. Taking out one loop can also
    // turn a vertex with three predecessors into one with two, which other traces can then pass.
    while (!junctions.empty()) {
        bool closedOne = false;
        for (Vertex* junction : junctions) {
            const auto entry = predecessors.find(junction);
            if (entry == predecessors.end())
                continue;
            const std::vector<Vertex*> candidates = entry->second;
            for (Vertex* candidate : candidates) {
                const PointerPath<Vertex> path = TraceBorderLoop(predecessors, junction, candidate);
                if (!IsClosed(path))
                    continue;
                RemoveTracedEdges(path, predecessors, junctions);
                holes.push_back(LoopFromClosedPath(path));
                closedOne = true;
                break;
            }
            if (closedOne)
                break;
        }
        if (!closedOne) {
            LogWarning("Could not resolve all intersecting holes");
            // Giving up on the tangled borders still lets the separate ones below be found.
            DropUnresolved(predecessors, junctions);
            break;
        }
    }

    // With the junctions gone, a vertex lies on one border at most, so whole entries can be erased
    // instead of single edges. A path that does not close ends the search, and the holes found
    // until then are returned.
    while (!predecessors.empty()) {
        const auto first = predecessors.begin();
        if (first->second.empty()) {
            predecessors.erase(first);
            continue;
        }
        const PointerPath<Vertex> path = TraceBorderLoop(predecessors, first->first, first->second.front());
        if (!IsClosed(path)) {
            MESHLIB_LOG_ERROR("Invalid connections remained");
            break;
        }
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            predecessors.erase(path[i]);
        holes.push_back(LoopFromClosedPath(path));
    }
    return holes;
}

PointerLoop<Vertex> GetLargestHole(const Mesh* mesh)
{
    std::vector<PointerLoop<Vertex>> holes = GetHoles(mesh);
    if (holes.empty())
        return {};
    std::size_t largest = 0;
    for (std::size_t i = 1; i < holes.size(); ++i) {
        if (holes[i].Size() > holes[largest].Size())
            largest = i;
    }
    // An element of a vector is not moved implicitly on return; without the explicit move the loop
    // would be copied.
    return std::move(holes[largest]);
}

bool IsBorderVertex(const Vertex* vertex)
{
    if (!vertex || !vertex->GetMesh())
        return false;
    const Mesh* mesh = vertex->GetMesh();
    // The edge lookup takes non-const pointers; the vertex itself is not changed.
    Vertex* self = const_cast<Vertex*>(vertex);
    for (const Polygon* polygon : vertex->GetPolygonList()) {
        Vertex* next = polygon->GetNextVertex(vertex);
        if (!FindEdgePolygon(mesh, next, self))
            return true;
    }
    return false;
}

PointerSet<Vertex> GetOpenBorderVertices(const Mesh* mesh)
{
    PointerSet<Vertex> border;
    if (!mesh)
        return border;
    // Each vertex is tested through its own polygons, so a vertex without polygons is left out.
    for (Vertex* vertex : mesh->GetVertexList()) {
        if (IsBorderVertex(vertex))
            border.insert(vertex);
    }
    return border;
}

std::vector<std::vector<CrossEdge>> ChainCrossEdges(const std::vector<CrossEdge>& edges)
{
    constexpr double kMatchDistance = 1e-6;
    const auto matches = [](const glm::dvec3& a, const glm::dvec3& b) {
        return glm::length(a - b) < kMatchDistance;
    };
    // Swaps the end points in a copy, so the caller's segments keep their direction.
    const auto reversed = [](const CrossEdge& edge) {
        CrossEdge flipped = edge;
        std::swap(flipped.first, flipped.second);
        return flipped;
    };

    std::vector<std::vector<CrossEdge>> chains;
    std::vector<CrossEdge> remaining = edges;
    while (!remaining.empty()) {
        std::deque<CrossEdge> chain;
        chain.push_back(remaining.front());
        remaining.erase(remaining.begin());
        bool extended = true;
        // Each pass adds one segment and looks again from the beginning, since the chain's ends
        // have moved. The chain is finished when a full pass finds no match. The cost grows with
        // the square of the segment count.
        while (extended && !remaining.empty()) {
            extended = false;
            const glm::dvec3 front = chain.front().first;
            const glm::dvec3 back = chain.back().second;
            for (auto it = remaining.begin(); it != remaining.end(); ++it) {
                // With a chain A-B, the segment C-A goes in front as it is, while A-C is turned
                // into C-A first. The front is tried before the back, so a segment that would
                // close the contour lands in front.
                if (matches(it->second, front)) {
                    chain.push_front(*it);
                } else if (matches(it->first, front)) {
                    chain.push_front(reversed(*it));
                } else if (matches(it->first, back)) {
                    chain.push_back(*it);
                } else if (matches(it->second, back)) {
                    chain.push_back(reversed(*it));
                } else {
                    continue;
                }
                // Erasing invalidates the iterator, so the loop must be left straight afterwards.
                remaining.erase(it);
                extended = true;
                break;
            }
        }
        chains.emplace_back(chain.begin(), chain.end());
    }
    return chains;
}

} // namespace MeshLib
