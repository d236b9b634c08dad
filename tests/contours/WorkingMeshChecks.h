#pragma once

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace ContourTest {

// Edges of the live faces by how many faces use them, in either direction, and whether each
// direction is used once.
struct EdgeCounts {
    std::size_t border = 0;
    std::size_t overused = 0;
    std::size_t misoriented = 0;
};
EdgeCounts CountEdges(const std::vector<Zelk::Geometry::WorkingFace>& faces);

// The live faces as a binary STL file, for admesh.
bool WriteBinaryStl(const QString& path, const std::vector<Zelk::Geometry::WorkingFace>& faces,
    const std::vector<Zelk::Geometry::WorkingVertexD>& vertices);

} // namespace ContourTest
