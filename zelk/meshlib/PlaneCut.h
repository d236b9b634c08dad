#pragma once

#include "zelk/meshlib/CrossEdge.h"

#include <vector>

namespace MeshLib {

class Mesh;
class Plane;

// Keeps the part of the mesh on the negative side of the plane: polygons on or above it go,
// polygons across it are clipped, and vertices that no polygon uses are removed. Each vertex of
// a considered polygon keeps its side (+1, -1, 0) in its mark. With selectedOnly, only selected
// polygons are considered.
void CutByPlane(Mesh* mesh, const Plane& plane, bool selectedOnly);
// The crossing of the plane with each polygon it crosses, in polygon order.
std::vector<CrossEdge> IntersectMesh(const Mesh* mesh, const Plane& plane);

} // namespace MeshLib
