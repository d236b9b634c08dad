#pragma once

#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Components {

// Everything the panoramic view shows besides the volume's own state, as one block that undo copies
// whole.
struct PanoramicWidgetViewState {
    int viewTool = 2; // pan
    int objectTool = 2; // move; stored and reported only
    float scale = -1.0f; // mm per pixel; below 0.001 the fit scale at the next rebuild
    Math::Point pan; // pixels from the centred picture; z stays 0
    bool showDensity = false;
    std::uint8_t sharpenFactor = 0; // 0 off, 1..5
};

} // namespace Zelk::Components
