#pragma once

#include "zelk/contours/HandDrawnLines.h"

#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Short edges of a working mesh collapsed into their midpoints: the ring fill's short and needle
// edges, and the short edges along a crown's open border.

// Passes (at least one) collapsing fill edges shorter than minLength, then the edges of fill
// faces with an angle within 5 degrees of 0 or 180 at their second corner, each into its
// midpoint unless a face around would fold over. Fill faces touching the jaw's own surface
// (flags bit 0 clear) never take part. Faces that died come out removed.
void CollapseShortEdges(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, float minLength, unsigned passes);

// Border edges shorter than threshold collapse into their midpoints, their face dropped, unless a
// face around would turn over; sweeps until one collapses nothing. An end the user drew by hand
// (drawn holds it) stays: the edge collapses onto it, or not at all when both are.
void CollapseShortBorderEdges(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, float threshold, const HandDrawnLines& drawn = {});

} // namespace Zelk::Contours
