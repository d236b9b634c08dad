#pragma once

#include "zelk/components/views/ImageViewState.h"

namespace Zelk::Components {

// What the cross-section view shows besides the volume's own state, as one block that undo copies
// whole. Grid, thickness, pane size, rotation and positions belong to the volume. The pan is added to
// every pane's centre.
struct PanoramicSlicesWidgetViewState : ImageViewState {
    PanoramicSlicesWidgetViewState() { scale = 1.0f; }
};

} // namespace Zelk::Components
