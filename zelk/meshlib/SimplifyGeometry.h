#pragma once

namespace MeshLib {

class Mesh;
class Vertex;

// Reduces the mesh by edge collapses in up to maxSteps steps: each step visits the vertices in
// index order and merges a vertex into its farthest neighbour within maxEdgeLength (mm) that
// passes CanMergeVertices, skipping vertices next to a merge of the same step. Afterwards exactly
// the polygons around the last step's merges are selected. Always true; logs its steps at DEBUG.
bool SimplifyGeometry(Mesh* mesh, double maxEdgeLength, int maxSteps);
// Whether moving `from` onto `to` changes the summed area of from's polygons by less than 1 %.
// False when from has no area or `to` is not in from's mesh.
bool CanMergeVertices(const Vertex* from, const Vertex* to);
// Collapses the edge: from's polygons are rebuilt on `to` (keeping colour, flat and selected),
// polygons that held both lose `from` and vanish below three corners, and `from` is removed.
// A rebuilt polygon the mesh refuses is lost. False when `to` is not in from's mesh.
bool MergeVertices(Vertex* from, Vertex* to);

} // namespace MeshLib
