#pragma once

#include "zelk/math/BoundingBox.h"

namespace Zelk::Geometry {

struct RenderableFace;
struct RenderableVertex;

// Gives root (its bounds set, no children, empty lists) the object's cell tree: a grid of cells of
// about 40 units over the box, and each cell with enough vertices and faces split again into cells
// of half the size, four levels deep. Each node lists, in index order, the vertices it holds and
// the faces that may meet it, as a scan over every cell would fill them (Math::GridPlacement);
// a node that was split keeps what none of its cells took. Faces with a corner outside the vertex
// array are listed nowhere. The subtrees of the top cells are built on `workers` threads, or with 0,
// on one per CPU the process may run on for a large mesh; the tree is the same on any number.
void BuildCellTree(Math::BoundingBox& root, const RenderableVertex* vertices, unsigned vertexCount,
    const RenderableFace* faces, unsigned faceCount, unsigned workers = 0);

} // namespace Zelk::Geometry
