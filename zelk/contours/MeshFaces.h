#pragma once

#include "zelk/math/WorkingVertexD.h"

#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Faces appended to a working mesh with their normals, and their areas.

// Appends the face (i, j, k), smooth, of part 0; with updateNormals its normal is computed.
void AddFace(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    int i, int j, int k, bool updateNormals);

// The face normal (P2 - P1) x (P0 - P1) in single precision; a smooth face adds it, unnormalised,
// to its corners' vertex normals, each renormalised; then the face normal is normalised.
void ComputeFaceNormal(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, unsigned face);

// A new corner t of the way along the edge from one corner to another, its normal between theirs.
Geometry::WorkingVertexD CornerAlongEdge(
    const std::vector<Geometry::WorkingVertexD>& vertices, unsigned from, unsigned to, double t);

double GetFaceArea(const std::vector<Geometry::WorkingFace>& faces,
    const std::vector<Geometry::WorkingVertexD>& vertices, unsigned face);

double GetTriangleArea(
    const std::vector<Geometry::WorkingVertexD>& vertices, unsigned i, unsigned j, unsigned k);

} // namespace Zelk::Contours
