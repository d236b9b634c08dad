#pragma once

#include "zelk/layers/LayerSection.h"
#include "zelk/layers/PanoramicCurves.h"

#include <cstdint>

namespace Zelk::Layers {

// Everything the volume views show of a volume besides its samples, as one block that undo copies
// whole: the value windows, the three slicing sections, the panoramic curves, the settings of the
// panoramic cross sections, the current mask and the brush.
struct LayerContainerViewState {
    // Raw sample windows (start, end) of the 2D views and of the 3D volume.
    std::uint16_t imageRange[2] = { 0, 4095 };
    std::uint16_t volumeRange[2] = { 0, 4095 };
    // 0 the maxilla's panoramic section, 1 the mandible's, 2 the free section of the slice views.
    LayerSection sections[3];
    PanoramicCurves panoramicCurves;
    float slicesDistance = 1.0f; // mm between two cross sections along the curve
    float panoramicThickness = 0.0f; // mm
    float slicesThickness = 0.0f; // mm
    float slicesPaneSize = 20.0f; // mm shown by one pane of the grid
    // The cross section the study file keeps as current.
    int currentCrossSection = 0;
    int slicesPosition = 0; // cross-section steps from the curve start to the first one shown
    int slicesRotation = 0; // degrees
    int slicesColumns = 1;
    int slicesRows = 1;
    int slicesImplantOffset = 0;
    int slicesGridMode = 0; // 0 normal, 1 implant in the maxilla, 2 in the mandible
    int currentMask = -1;
    float brushSize = 1.0f; // mm
};

} // namespace Zelk::Layers
