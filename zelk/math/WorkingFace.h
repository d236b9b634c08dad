#pragma once

#include "zelk/math/RenderableFace.h"

#include <cstdint>

namespace Zelk::Geometry {

// A face while a mesh is split or cut. partNumber: the piece the face belongs to, 0 for the
// jaw, a tooth's label for its crown (the plane cut only tells 0 from not 0). mark: the owner
// label or a step's scratch mark; the plane cut keeps 10 for the part on or above the plane, 11
// for the part below, 0 when not classified. removed: the face is to be dropped.
struct WorkingFace {
    RenderableFace face;
    std::uint8_t partNumber = 0;
    std::int32_t mark = 0;
    bool removed = false;
};

} // namespace Zelk::Geometry
