#pragma once

#include "zelk/meshlib/Color.h"

#include <cstdint>

namespace MeshLib {

// The attributes copied together between vertices.
struct VertexProperties {
    Color color0;
    Color color1;
    std::uint8_t selected = 0;
    std::int32_t mark = 0;
};

} // namespace MeshLib
