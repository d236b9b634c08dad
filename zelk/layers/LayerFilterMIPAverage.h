#pragma once

#include "zelk/layers/LayerFilterMIP.h"

namespace Zelk::Layers {

// The mean of each ray, rounded down.
class LayerFilterMIPAverage : public LayerFilterMIP {
public:
    LayerFilterMIPAverage()
        : LayerFilterMIP(Reduction::Average)
    {
    }
};

} // namespace Zelk::Layers
