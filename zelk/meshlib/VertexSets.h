#pragma once

#include "zelk/meshlib/PointerSet.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace MeshLib {

class Mesh;
class Plane;
class Vertex;

// Region operations on the vertices of one mesh. They return a new set and leave their input
// unchanged; neighbours are those of Mesh::GetNeighbourVertices. Seeds that do not belong to the
// mesh are ignored.

// Every vertex of the mesh, empty for a null mesh.
PointerSet<Vertex> SelectAll(const Mesh* mesh);
// Every vertex of the mesh that is not in the set; the whole mesh for an empty set.
PointerSet<Vertex> InvertSelection(const Mesh* mesh, const PointerSet<Vertex>& set);

// Every vertex reachable from a seed over polygon edges, seeds included. The mesh is that of the
// first seed. The two variants cross only to a neighbour whose selected flag (mark) equals that of
// the vertex it is reached from, so each seed grows a region under its own value.
PointerSet<Vertex> GetConnectedVertices(const PointerSet<Vertex>& seeds);
PointerSet<Vertex> GetConnectedSameSelection(const PointerSet<Vertex>& seeds);
PointerSet<Vertex> GetConnectedSameMark(const PointerSet<Vertex>& seeds);

// The set widened by that many rings of neighbours; a copy for 0 rings.
PointerSet<Vertex> GrowByRings(const Mesh* mesh, const PointerSet<Vertex>& set, std::uint64_t rings);
// Removes, ring by ring, every vertex with a neighbour outside the set. A vertex without
// neighbours stays.
PointerSet<Vertex> ShrinkByRings(const Mesh* mesh, const PointerSet<Vertex>& set, std::uint64_t rings);

// Every vertex whose shortest edge-path length from the set is strictly below the limit (mm).
// Vertices no seed reaches count as 1,000,000 away, so a larger limit takes the whole mesh.
PointerSet<Vertex> GrowByDistance(const Mesh* mesh, const PointerSet<Vertex>& set, double limit);
// The complement of the growth of the complement: the whole mesh for a limit of 0 or less.
PointerSet<Vertex> ShrinkByDistance(const Mesh* mesh, const PointerSet<Vertex>& set, double limit);
// Grows by the first limit, then shrinks by the second.
PointerSet<Vertex> CloseByDistance(const Mesh* mesh, const PointerSet<Vertex>& set, double growLimit,
                                   double shrinkLimit);

// Sets the selected flag of the vertices on the given side (+1, 0, -1) of the plane, with the
// tolerance 0.0001; the others keep their flags.
void SelectVerticesOnSide(const std::vector<Vertex*>& vertices, const Plane& plane, int side);
// Clears the selected flag of every polygon and every vertex.
void ClearSelection(Mesh* mesh);
// Sets the original flag of every polygon and every vertex, so that what is added later can be
// told apart (and removed by Mesh::RemoveNotOriginal).
void MarkAllOriginal(Mesh* mesh);

// Adds the indexed source vertices (position and layer-1 colour) to the target, welded by the
// target's tolerance, and every source polygon whose corners all lie in the index set, whole and
// not flat. With removeFromSource those polygons leave the source; its vertices stay. Indices
// outside the source are skipped.
void CopyPart(Mesh* source, Mesh* target, const std::unordered_set<int>& indices, bool removeFromSource);

} // namespace MeshLib
