#pragma once

#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Geometry {

// The face record of every renderable mesh. Flag bits: 1 smooth, 2 region face, 4 selected.
struct RenderableFace {
    std::uint32_t vertex0 = 0;
    std::uint32_t vertex1 = 0;
    std::uint32_t vertex2 = 0;
    Math::Vector normal;
    std::uint8_t flags = 0;
    std::uint8_t region = 0;
};

} // namespace Zelk::Geometry
