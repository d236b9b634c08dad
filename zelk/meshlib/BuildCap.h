#pragma once

#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"

#include <glm/vec3.hpp>

namespace MeshLib {

class Mesh;
class Vertex;

// Closes a ring of vertices with a dome rising to the apex: for each ring vertex a column of 14
// level vertices (height approaching the apex faster than the points approach it sideways,
// smoothed around the ring), bands of triangles between neighbouring columns and a fan to the
// apex. The ring must run against the polygons already on it (as a hole loop does). Then the cap
// and four rings of the surrounding mesh are smoothed (150 iterations, factor 0.5), leaving alone
// vertices of locked (marked) polygons. Returns the apex and level vertices; the ring vertices
// move but are not returned.
PointerSet<Vertex> BuildCap(Mesh* mesh, const PointerPath<Vertex>& ring, const glm::dvec3& apex);

} // namespace MeshLib
