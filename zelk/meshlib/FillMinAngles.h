#pragma once

#include "zelk/meshlib/PointerLoop.h"
#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"

#include <vector>

namespace MeshLib {

class Mesh;
class Polygon;
class Vertex;

// Closes the hole whose rim is the loop by cutting off the sharpest corner as a triangle until
// three vertices remain. The loop must run against the polygons along the rim. Only the first
// cycle of a loop that falls into several is filled (with an error line). Returns the polygons
// the mesh accepted.
PointerSet<Polygon> FillMinAngles(Mesh* mesh, const PointerLoop<Vertex>* loop, bool flat);
// One path per cycle of three or more vertices, each starting where the vertex set's iteration
// order first meets the cycle.
std::vector<PointerPath<Vertex>> SplitIntoPaths(const PointerLoop<Vertex>& loop);

} // namespace MeshLib
