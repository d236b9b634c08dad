#pragma once

#include <vector>

namespace Zelk::Geometry {
class VertexConnections;
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Faces out of a working mesh: those marked removed, those of cut pieces, and small pieces.

void RemoveDeletedFaces(std::vector<Geometry::WorkingFace>& faces);

// Keeps the faces of part number 0.
void RemoveLabelledFaces(std::vector<Geometry::WorkingFace>& faces);

// Drops the edge-connected pieces of minFaces faces or fewer, but always keeps the largest
// piece; every face's mark ends at 1.
bool RemoveSmallPieces(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, unsigned minFaces);

} // namespace Zelk::Contours
