#pragma once

#include "zelk/meshlib/CrossEdge.h"
#include "zelk/meshlib/PointerLoop.h"
#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"

#include <unordered_map>
#include <vector>

namespace MeshLib {

class Mesh;
class Vertex;

// Every open border of the mesh as a closed loop that runs against the order of the polygons
// along it (after v comes p when p -> v is a border edge). Borders that touch at a vertex come out
// as separate loops. The mesh must not be null and is not changed.
std::vector<PointerLoop<Vertex>> GetHoles(const Mesh* mesh);
// The first hole with the most vertices; an empty loop when there is none.
PointerLoop<Vertex> GetLargestHole(const Mesh* mesh);
// Whether an edge from the vertex to the next corner of one of its polygons has no reverse.
bool IsBorderVertex(const Vertex* vertex);
// Every vertex for which IsBorderVertex holds; empty for a null mesh.
PointerSet<Vertex> GetOpenBorderVertices(const Mesh* mesh);

// For each vertex, the vertices p for which p -> vertex is a border edge, in the order met.
using BorderPredecessors = std::unordered_map<Vertex*, std::vector<Vertex*>>;
// Walks from start to next and on along the predecessors; the path is closed when its last element
// is start. Stops, open, at a vertex without predecessors or with more than two, and after twice
// the mesh's vertex count of steps.
PointerPath<Vertex> TraceBorderLoop(const BorderPredecessors& predecessors, Vertex* start, Vertex* next);

// Joins segments given in any order and direction into chains in which each segment starts where
// the one before it ends (points closer than 1e-6 match); segments may be reversed. Chains come in
// the order of their first segments in the input; a closed contour's first and last points match.
std::vector<std::vector<CrossEdge>> ChainCrossEdges(const std::vector<CrossEdge>& edges);

} // namespace MeshLib
