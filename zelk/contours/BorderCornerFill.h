#pragma once

#include "zelk/contours/HandDrawnLines.h"

#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Cuts off every sharp inward corner of the crown's border, corner by corner, until none is
// at most acos(cosLimit) wide; bounded by a multiple of the border's length (logged). A corner
// the user drew by hand (drawn holds it) stays open.
void FillBorderCorners(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, std::vector<unsigned>& newFaces, float cosLimit,
    const HandDrawnLines& drawn = {});

} // namespace Zelk::Contours
