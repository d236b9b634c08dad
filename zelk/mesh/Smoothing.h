#pragma once

#include <vector>

namespace Zelk::Mesh {

class Mesh;

// Moves the inner vertices of the chain towards the mean of themselves and their chain neighbours
// by factor per iteration; the ends stay. Chains of fewer than three entries are left alone.
void SmoothPolyline(Mesh& mesh, const std::vector<int>& chain, int iterations, float factor);

// As SmoothPolyline, but each inner vertex moves towards the mean of itself and its mesh neighbours
// as they were when the call started.
void SmoothVertices(Mesh& mesh, const std::vector<int>& chain, int iterations, float factor);

// Fills sharp notches of the mesh's borders with triangles and smooths the border vertices;
// recomputes all normals first in every iteration.
void SmoothBorders(Mesh& mesh, int iterations);

} // namespace Zelk::Mesh
