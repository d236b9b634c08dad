#pragma once

#include "zelk/layers/PanoramicCurves.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Layers {

// The view parameters of a volume, one block for undo: slicing sections, panoramic curves and the
// settings of the panoramic cross-section views.
struct LayerContainerParameters {
    struct Section {
        Math::Vector vector;
        Math::Point point;
        Math::Vector angles[2]; // degrees
    };
    // 0 the maxilla's panoramic section, 1 the mandible's, 2 the free section of the slice views.
    Section sections[3];
    PanoramicCurves curves;
    float crossSectionDistance = 1.0f;
    float panoramicThickness = 1.0f;
    float crossSectionThickness = 1.0f;
    float crossSectionSize = 30.0f;
    int currentCrossSection = 0;
    int crossSectionRotation = 0;
    int gridColumns = 1;
    int gridRows = 1;
    int crossSectionsPosition = 0;
    int gridMode = 0;
};

} // namespace Zelk::Layers
