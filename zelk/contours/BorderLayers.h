#pragma once

#include "zelk/math/Edge.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Rings grown outward from a crown's border and bent toward the root, and the tooth's axis turned
// to point out of the crown, away from the root.

// Rings grown outward from the border and bent toward the root (against axis): the first with
// one vertex per firstStep edges, the others one per edge. False without a border or when the
// inward directions cannot be had; the rings made stay.
bool GenerateAdditionalLayer(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<unsigned>& newFaces,
    const Math::VectorD& axis, unsigned firstStep, unsigned layers);

// The axis turned, where it points into the jaw, to point from the border toward the crown:
// the axis a contour gives runs along the inward normals under its points, while the rings and
// the stump below a crown go the way the axis points away from. Kept where the crown lies
// across it.
Math::VectorD AxisOutOfCrown(const std::vector<Geometry::WorkingFace>& faces,
    const std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<Geometry::Edge>& border,
    const Math::VectorD& axis);

} // namespace Zelk::Contours
