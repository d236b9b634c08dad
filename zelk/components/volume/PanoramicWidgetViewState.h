#pragma once

#include "zelk/components/views/ImageViewState.h"

namespace Zelk::Components {

// Everything the panoramic view shows besides the volume's own state, as one block that undo copies
// whole. A scale below 0.001 is refitted at the next rebuild; the pan is from the centred picture;
// the object tool is stored and reported only.
struct PanoramicWidgetViewState : ImageViewState {};

} // namespace Zelk::Components
