#pragma once

#include "zelk/math/Edge.h"

#include <cstddef>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// The open borders of a working mesh as loops of edges.

// The edges used by one face, each oriented against its face, in vertex order. With logCrowded an
// edge of more than two faces is logged once per face on it. The faces of a piece (part number not
// 0) are left out and marked removed, as BuildEdgeFaceConnections does; each edge is filed once under
// its smaller vertex, in face order, in one counted array rather than a list per vertex.
bool CollectBorderEdges(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount,
    std::vector<Geometry::Edge>& border, bool logCrowded = false);

// Of border edges as the border scan lists them, the loop through vertex ordered as
// FindBoundaryLoop orders it. False when no edge touches the vertex.
bool KeepBoundaryLoopThrough(std::vector<Geometry::Edge>& loop, unsigned vertex);

// The longest open border of the mesh (the first of equal ones), ordered so that each edge ends
// where the next begins, each edge against its face. False without a border.
bool FindBorderLoop(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<Geometry::Edge>& loop);

// Of border edges as FindBorderLoop's scan lists them, the longest loop ordered as there.
void KeepLongestBorderLoop(std::vector<Geometry::Edge>& loop);

// Border edges (as CollectBorderEdges lists them) grouped into the connected borders they form,
// joined through shared vertices: each border's edges in list order, the borders in the order of
// their first edges.
std::vector<std::vector<Geometry::Edge>> GroupBorderLoops(std::vector<Geometry::Edge> border);

} // namespace Zelk::Contours
