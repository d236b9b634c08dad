#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Geometry {

// The traces of a screw movement, of a tooth or of a group: red and blue points, green and yellow
// segments given as point pairs. Drawn twice, first without the depth test so that traces inside the
// model still show, then with it so that the visible parts keep their place in front.
void DrawScrewMovementTraces(const std::vector<Math::Point>& red, const std::vector<Math::Point>& blue,
    const std::vector<Math::Point>& green, const std::vector<Math::Point>& yellow);

} // namespace Zelk::Geometry
