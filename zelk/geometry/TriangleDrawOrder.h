#pragma once

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

struct RenderableFace;
struct RenderableVertex;

// Where a mesh's faces and vertices go in the drawn arrays. The software renderer keeps the
// transformed corners of only the last few hundred indices; a mesh read from a file whose triangles
// come in no order would have every corner transformed anew. Vertices are placed in the order of
// their positions along a space-filling curve, and each face is drawn when its first vertex on the
// curve comes: neighbouring triangles then follow each other and index neighbouring vertices.
struct TriangleDrawOrder {
    // The place of each face in the draw, and of each mesh vertex in the drawn vertex array.
    std::vector<std::uint32_t> facePlaces;
    std::vector<std::uint32_t> vertexPlaces;
};

// Corner indices must lie below vertexCount.
TriangleDrawOrder MakeTriangleDrawOrder(
    const RenderableFace* faces, unsigned faceCount, const RenderableVertex* vertices, unsigned vertexCount);

} // namespace Zelk::Geometry
