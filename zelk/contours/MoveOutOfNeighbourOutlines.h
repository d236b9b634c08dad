#pragma once

#include "zelk/contours/HandDrawnLines.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstddef>
#include <vector>

namespace Zelk::Geometry {
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Keeps what a crown's closing added on its own side of the lines where it was parted from its
// neighbours, clear of them: each vertex from first that lies, seen along the axis, inside one of
// the neighbours' outlines (their contours, closed polygons) by no more than reach, on it, or
// outside it by less than clearance goes across the axis to clearance outside that outline's
// nearest point, its height along the axis kept. A side rebuilt along a plane leans under the
// neighbour's crown where the line they meet along curves, and where that line runs a little up
// the neighbour's wall a side standing just outside it still lies on that wall; the clearance keeps
// it off the neighbour's crown either way. A vertex deeper in the neighbour's outline, or more than
// 0.05 inside the crown's own outline (where the two overlap, as a contour run onto this crown
// does), stays, and so does every vertex clearance or more outside every neighbour's outline and
// every one on a stretch of its contour drawn by hand. How many moved comes back.
std::size_t MoveOutOfNeighbourOutlines(std::vector<Geometry::WorkingVertexD>& vertices, std::size_t first,
    const std::vector<Math::PointD>& own, const std::vector<std::vector<Math::PointD>>& neighbours, const Math::VectorD& axis,
    double reach, double clearance, const HandDrawnLines& drawn = HandDrawnLines());

} // namespace Zelk::Contours
