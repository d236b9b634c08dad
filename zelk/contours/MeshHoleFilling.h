#pragma once

#include "zelk/math/Edge.h"
#include "zelk/math/PointD.h"

#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Holes of a working mesh closed: a loop bridged and filled ring by ring toward its centre, and
// the fill smoothed into the surface round it.

// Keeps the shorter arc of the loop from from to to, closes it by a bridge of five edges and
// fills it; with from equal to to the whole loop is filled.
bool BridgeAndFillLoop(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<Geometry::Edge>& loop, unsigned from,
    unsigned to);

// Draws the loop toward the centre in rings, each halving its edges, then fans what is left.
bool FillLoopByRings(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<Geometry::Edge>& loop,
    const Math::PointD& centre, const float horizontal[4], const float vertical[4], unsigned rings);

// Fills every closed border loop found before the first fill; open chains are logged and left.
bool FillAllHoles(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices);

// Moves the fill's vertices toward their neighbours' average, weighted by rings around the
// fill faces from firstFace on that died in the collapse, each move limited per axis; the
// jaw's own surface stays.
void SmoothFill(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    unsigned firstFace, unsigned rings, float maxX, float maxY, float maxZ, unsigned iterations);

} // namespace Zelk::Contours
