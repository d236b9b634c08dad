#pragma once

#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Components {

// What every 2D view of the volume shows besides the volume's own state: its tools, zoom, pan,
// density read-out and sharpening. Each view's state block starts with it, so undo copies it whole.
struct ImageViewState {
    int viewTool = 2; // pan
    int objectTool = 2; // move
    float scale = -1.0f; // mm per pixel; negative: the fit scale at the next rebuild
    Math::Point pan; // pixels; z stays 0
    bool showDensity = false;
    std::uint8_t sharpenFactor = 0; // 0 off, 1..5
};

} // namespace Zelk::Components
