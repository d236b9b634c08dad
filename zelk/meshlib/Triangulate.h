#pragma once

#include "zelk/meshlib/PointerLoop.h"
#include "zelk/meshlib/PointerPath.h"

#include <glm/vec3.hpp>

#include <vector>

namespace MeshLib {

class Polygon;
class Vertex;

// Splits the polygon into triangles (previous, ear, next) by ear clipping about its stored normal;
// the mesh is not changed. For more than three corners the corners' selected flags are used as
// ear marks and keep them afterwards. When no ear is left an error line is written and the
// triangles found so far are returned; a polygon given against its normal gives none.
std::vector<PointerPath<Vertex>> Triangulate(Polygon* polygon);
// The same about a given normal, for callers that know the side the polygon must face.
std::vector<PointerPath<Vertex>> Triangulate(Polygon* polygon, const glm::dvec3& normal);

// Whether the corner at the vertex is convex about the normal and no other vertex of the loop
// projects into its triangle.
bool IsEar(Vertex* vertex, const PointerLoop<Vertex>& loop, const glm::dvec3& normal);

} // namespace MeshLib
