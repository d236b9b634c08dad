#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cstddef>

namespace Zelk::Math {

// The proper rotation R (never a reflection) that best carries the source points onto the target
// points in the least-squares sense, both sets taken about their own means: the minimiser of
// sum |R (p - mean p) - (q - mean q)|^2. Identity for fewer than two pairs or degenerate sets.
// The rotation is the unit quaternion of the largest eigenvalue of the cross-covariance's 4 x 4
// form, which equals the singular value decomposition's answer with the reflection case excluded.
Matrix FitRotation(const Point* source, const Point* target, std::size_t count);

} // namespace Zelk::Math
