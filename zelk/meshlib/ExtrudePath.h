#pragma once

#include "zelk/meshlib/PointerPath.h"

#include <glm/vec3.hpp>

namespace MeshLib {

class Vertex;

// Sweeps the path (vertices of one mesh) along the direction in equal steps: each step adds a row
// of vertices one step further on (reusing a vertex already at a position) and joins it to the
// previous row with quads (previous i, new i, new i + 1, previous i + 1); closed also joins the last
// vertex to the first. The last row lies at the path moved by the whole direction. Polygons the
// mesh refuses are left out, so a path on a mesh border must run along the polygons there.
// Nothing happens for an empty path or no steps.
void ExtrudePath(const PointerPath<Vertex>& path, const glm::dvec3& direction, bool closed, unsigned steps);

} // namespace MeshLib
