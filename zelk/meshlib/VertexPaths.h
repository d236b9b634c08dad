#pragma once

#include "zelk/meshlib/PointerPath.h"

#include <glm/vec3.hpp>

namespace MeshLib {

class Vertex;

// Paths along the edges of a mesh; consecutive vertices of a path share a polygon edge and an
// empty path means that there is none. The mesh is only read.

// The path from start to target, both included, shortest by summed edge length. Empty when either
// is null, not in the start vertex's mesh, or unreachable. Start equal to target gives it twice.
PointerPath<Vertex> GetShortestPath(Vertex* start, Vertex* target);
// The waypoints joined in order by shortest paths; when closed the last is joined back to the
// first and the path ends just before the first (read it as a loop). Empty as soon as one leg has
// no path, and for no waypoints.
PointerPath<Vertex> GetPathThroughVertices(const PointerPath<Vertex>& waypoints, bool closed);
// Climbs from the start along the direction, always to the neighbour highest along it, until the
// edge lengths walked reach the length (mm) or no neighbour is higher. The last step may overshoot.
Vertex* WalkAlongDirection(Vertex* start, const glm::dvec3& direction, double length);
// Sum of the distances between consecutive vertices, and from the last to the first when closed;
// 0 for fewer than two vertices.
double GetPathLength(const PointerPath<Vertex>& path, bool closed);

} // namespace MeshLib
