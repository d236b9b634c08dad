#pragma once

#include <unordered_set>
#include <vector>

namespace Zelk::Mesh {

class Mesh;

// Cuts the mesh along a closed loop of its own vertices joined by mesh edges: deletes the loop's
// vertices and everything not connected to the side right of the loop's direction (with triangles
// wound counter-clockwise seen from outside), parts that never touched the loop included. The seed
// of the kept side is the third corner of the first triangle right of a loop edge that is not a
// loop vertex. False, and the mesh unchanged, when there is no such triangle (an empty loop, or
// one whose right-hand triangles are all made of loop vertices). Arrays keep their sizes.
bool CutByLoop(Mesh& mesh, const std::vector<int>& loop);

// Every vertex reachable from seed through shared triangles, seed included (an invalid seed gives
// the seed alone).
std::unordered_set<int> CollectConnectedVertices(const Mesh& mesh, int seed);

// Deletes v and every vertex connected to it, with their triangles.
void DeleteConnectedPart(Mesh& mesh, int v);

} // namespace Zelk::Mesh
