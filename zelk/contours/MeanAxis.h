#pragma once

#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Contours {

// The axis several contours are seen along alike: the mean of their axes, each turned to agree with
// the first, of unit length; zero without any.
Math::VectorD GetMeanAxis(const std::vector<Math::VectorD>& axes);

} // namespace Zelk::Contours
