#pragma once

#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Layers {

// A point picked on a slice drawn in the 3D view: where it lies in model space and its sample.
struct VolumePick {
    Math::Point point;
    std::uint16_t value = 0;
};

} // namespace Zelk::Layers
