#pragma once

#include "zelk/mesh/SectionSegment.h"

#include <vector>

namespace Zelk::Mesh {

class Mesh;
struct CutPlane;

// Keeps the part of the mesh on or above the plane (plane value at least -0.0001). Triangles
// below are deleted; crossed ones are replaced by their kept part with flat 1, winding kept. Cut
// points within 0.0001 on every axis of an earlier cut point of the call reuse that vertex, so the
// rim is one set of shared vertices. Vertices left without triangles are deleted. Only triangles
// present when the call starts are visited.
void ClipByPlane(Mesh& mesh, const CutPlane& plane);

// The segments in which the plane cuts the live triangles whose three corners lie within radius of
// centre, in triangle order; the segment kind says how the plane met the triangle (1 to 15). Every
// live vertex's mark is set to its side of the plane (1 above, -1 below, 0 within 0.0001). The
// geometry is not changed.
std::vector<SectionSegment> SectionNearPoint(Mesh& mesh, const CutPlane& plane, const Math::Point& centre, float radius);

} // namespace Zelk::Mesh
