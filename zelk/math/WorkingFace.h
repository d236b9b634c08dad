#pragma once

#include "zelk/math/RenderableFace.h"

#include <cstdint>

namespace Zelk::Geometry {

// A face while a mesh is split or cut. The cut keeps state 10 for the part on or above the plane,
// 11 for the part below, 0 when not classified.
struct WorkingFace {
    RenderableFace face;
    bool processed = false;
    std::int32_t state = 0;
    bool flag = false;
};

} // namespace Zelk::Geometry
