#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// Removes the points of every spike out of the contour or slit into it, seen along the axis,
// narrower than the width, as where a traced contour ran down the groove beside the crown and back
// up (the crown's cut would take a slit the crown's closing cannot follow); the other points stay
// as they are, and so do those kept names (one flag a point, as where the user put a point by hand).
void RemoveNarrowSpikes(std::vector<Math::GeometryObjectPoint>& points, const Math::VectorD& axis, double width,
    const std::vector<bool>& kept = {});

} // namespace Zelk::Contours
