#pragma once

#include "zelk/meshlib/Color.h"

#include <cstdint>

namespace MeshLib {

// The attributes copied together between polygons.
struct PolygonProperties {
    Color color;
    std::uint8_t flat = 0;
    std::uint8_t selected = 0;
};

} // namespace MeshLib
