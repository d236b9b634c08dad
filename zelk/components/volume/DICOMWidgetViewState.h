#pragma once

#include "zelk/components/views/ImageViewState.h"
#include "zelk/math/Vector.h"

namespace Zelk::Components {

// Everything the slice view shows besides the volume's own state, as one block that undo copies whole.
// The pan is from the widget centre.
struct DICOMWidgetViewState : ImageViewState {
    bool showCrossLines = true;
    bool usePanoramicSection = false;
    Math::Vector axisU; // volume direction of the widget's x axis
    Math::Vector axisV; // and of its y axis
};

} // namespace Zelk::Components
