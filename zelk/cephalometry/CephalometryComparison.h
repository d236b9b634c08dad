#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Cephalometry {

// Where a second tracing is drawn over the first: a turn about the picture's normal (x) and a
// shift that put its calibration point b1 on a1 and its direction b1-b2 along a1-a2. A compared
// position p lands at p * matrix + offset.
struct ComparisonPlacement {
    Math::Matrix matrix;
    Math::Vector offset;
};

ComparisonPlacement GetComparisonPlacement(
    const Math::Point& a1, const Math::Point& a2, const Math::Point& b1, const Math::Point& b2);

} // namespace Zelk::Cephalometry
