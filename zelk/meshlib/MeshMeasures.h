#pragma once

#include "zelk/meshlib/PointerLoop.h"
#include "zelk/meshlib/RayHit.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

namespace MeshLib {

class Mesh;
class Vertex;

// Centres, means and ray queries over a mesh. Degenerate input (normals that cancel, no area)
// gives non-finite results rather than an error.

// The normalised sum of the stored polygon normals.
glm::dvec3 GetMeanNormal(const Mesh* mesh);
// The mean layer-1 colour (red, green, blue, alpha) of the original vertices; zero when none is.
glm::dvec4 GetMeanOriginalColor(const Mesh* mesh);
// The centre of the loop as a wire: edge midpoints weighted by edge length. The loop must not
// be empty.
glm::dvec3 GetLoopCentroid(const PointerLoop<Vertex>& loop);
// The area-weighted mean of the polygon centroids. Recomputes and stores every polygon's normal
// and area first.
glm::dvec3 GetAreaCentroid(Mesh* mesh);
// x, y, z: the area-weighted centre of the triangulated surface; w: twice the surface area.
// All zero for a mesh without polygons.
glm::dvec4 GetSurfaceCentroid(const Mesh* mesh);

// Every point where the ray from the origin along the direction (t >= 0) meets a triangle of the
// mesh, in polygon order; a point within 0.001 of one already found (a shared edge or corner)
// counts once.
std::vector<RayHit> GetRayHits(const Mesh* mesh, const glm::dvec3& origin, const glm::dvec3& direction);
// The nearest hit no farther along the ray than the direction's length; with frontFacesOnly, hits
// on triangles facing along the ray are ignored.
std::optional<RayHit> GetNearestRayHit(const Mesh* mesh, const glm::dvec3& origin, const glm::dvec3& direction,
                                       bool frontFacesOnly);

} // namespace MeshLib
