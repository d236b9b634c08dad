#pragma once

#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"

namespace MeshLib {

// Calls visit(neighbour) for the corners before and after the vertex in each of its polygons.
// A neighbour shared by two polygons is visited more than once; callers that need each once
// guard with their own marks. Unlike Mesh::GetNeighbourVertices this builds no set, for the
// per-vertex loops of the region, smoothing and path algorithms.
template <typename Visit>
void ForEachNeighbour(const Vertex* vertex, Visit&& visit)
{
    for (const Polygon* polygon : vertex->GetPolygonList()) {
        const CornerList& corners = polygon->GetVertexList();
        const std::size_t n = corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (corners[i] == vertex) {
                visit(corners[(i + n - 1) % n]);
                visit(corners[(i + 1) % n]);
                break;
            }
        }
    }
}

} // namespace MeshLib
