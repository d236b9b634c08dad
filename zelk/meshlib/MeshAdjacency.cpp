/*
 * Answers neighbourhood questions from the polygon lists kept in the vertices, without changing
 * the mesh. Nearly all of them rest on the private FindPolygon, which follows a path of vertices
 * along a polygon's direction. As a directed edge belongs to at most one polygon, asking for an
 * edge backwards finds the polygon on its other side.
 */
#include "zelk/meshlib/Mesh.h"

namespace MeshLib {

Polygon* Mesh::FindPolygon(const std::vector<Vertex*>& path) const
{
    return FindPolygon(path.data(), path.size());
}

Polygon* Mesh::FindPolygon(const Vertex* from, const Vertex* to) const
{
    const Vertex* path[2] = {from, to};
    return FindPolygon(path, 2);
}

Polygon* Mesh::FindPolygon(const Vertex* const* path, std::size_t count) const
{
    if (count < 2)
        return nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (!ContainsVertex(path[i]))
            return nullptr;
    }
    // Any match must contain path[0], so its own polygons are the only candidates.
    for (const std::uint32_t index : path[0]->m_polygons) {
        Polygon* candidate = m_polygons[index];
        bool matches = true;
        for (std::size_t i = 0; i + 1 < count && matches; ++i)
            matches = candidate->GetNextVertex(path[i]) == path[i + 1];
        if (matches)
            return candidate;
    }
    return nullptr;
}

// For a lone triangle a, b, c the edge (b, a) is a border edge and (a, b) is not, because the
// triangle itself runs the latter.
bool Mesh::IsBorderEdge(const Vertex* from, const Vertex* to) const
{
    const Vertex* forward[2] = {from, to};
    if (FindPolygon(forward, 2))
        return false;
    const Vertex* backward[2] = {to, from};
    return FindPolygon(backward, 2) != nullptr;
}

std::vector<Edge> Mesh::GetBorderEdges() const
{
    std::vector<Edge> edges;
    for (const Polygon* polygon : m_polygons) {
        Vertex* c0 = polygon->GetVertex(0);
        Vertex* c1 = polygon->GetVertex(1);
        Vertex* c2 = polygon->GetVertex(2);
        // The three edges are written backwards, as IsBorderEdge expects for a polygon that runs
        // them forwards.
        const Edge tests[3] = {{c1, c0}, {c2, c1}, {c0, c2}};
        for (const Edge& edge : tests) {
            if (IsBorderEdge(edge))
                edges.push_back(edge);
        }
    }
    return edges;
}

PointerSet<Vertex> Mesh::GetNeighbourVertices(const Vertex* vertex) const
{
    PointerSet<Vertex> neighbours;
    if (!ContainsVertex(vertex))
        return neighbours;
    for (const Polygon* polygon : vertex->GetPolygonList()) {
        // Both sides are needed: around a border vertex a neighbour may appear only as previous or
        // only as next corner.
        neighbours.insert(polygon->GetPreviousVertex(vertex));
        neighbours.insert(polygon->GetNextVertex(vertex));
    }
    return neighbours;
}

PointerSet<Polygon> Mesh::GetNeighbourPolygons(const Polygon* polygon) const
{
    PointerSet<Polygon> neighbours;
    if (!ContainsPolygon(polygon))
        return neighbours;
    const CornerList& corners = polygon->m_vertices;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The edge runs from a corner back to the one before it, so the polygon itself never
        // matches. Adding n first keeps the unsigned index from wrapping: with n = 4 and i = 0 it
        // gives 3.
        const Vertex* edge[2] = {corners[i], corners[(i + n - 1) % n]};
        if (Polygon* other = FindPolygon(edge, 2))
            neighbours.insert(other);
    }
    return neighbours;
}

PointerSet<Polygon> Mesh::GetAdjacentPolygons(const Polygon* polygon) const
{
    PointerSet<Polygon> adjacent;
    if (!ContainsPolygon(polygon))
        return adjacent;
    for (const Vertex* corner : polygon->m_vertices) {
        for (Polygon* other : corner->GetPolygonList()) {
            // The polygon is in the list of each of its corners, so it has to be left out here.
            if (other != polygon)
                adjacent.insert(other);
        }
    }
    return adjacent;
}

Vertex* Mesh::FindNearestVertex(const glm::dvec3& point, double maxDistance) const
{
    return m_positionIndex.FindNearest(point, maxDistance);
}

} // namespace MeshLib
