#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Components {

// Everything the slice view shows besides the volume's own state, as one block that undo copies whole.
struct DICOMWidgetViewState {
    int viewTool = 2; // pan
    int objectTool = 2; // move
    float scale = -1.0f; // mm per pixel; negative: the fit scale at the next rebuild
    Math::Point pan; // pixels from the widget centre; z stays 0
    bool showDensity = false;
    bool showCrossLines = true;
    bool usePanoramicSection = false;
    std::int8_t sharpenFactor = 0; // 0 off, 1..5
    Math::Vector axisU; // volume direction of the widget's x axis
    Math::Vector axisV; // and of its y axis
};

} // namespace Zelk::Components
