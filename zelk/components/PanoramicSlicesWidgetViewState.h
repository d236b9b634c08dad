#pragma once

#include "zelk/math/Point.h"

#include <cstdint>

namespace Zelk::Components {

// What the cross-section view shows besides the volume's own state, as one block that undo copies
// whole. Grid, thickness, pane size, rotation and positions belong to the volume.
struct PanoramicSlicesWidgetViewState {
    int viewTool = 2; // pan
    int objectTool = 2; // move
    float scale = 1.0f; // mm per pixel; negative: the fit scale at the next rebuild
    Math::Point pan; // pixels added to every pane's centre; z stays 0
    bool showDensity = false;
    std::uint8_t sharpenFactor = 0; // 0 off, 1..5
};

} // namespace Zelk::Components
