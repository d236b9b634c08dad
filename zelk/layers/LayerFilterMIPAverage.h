#pragma once

#include "zelk/layers/LayerFilterMIP.h"

namespace Zelk::Layers {

// The mean of each ray, rounded down (divided by the whole depth).
class LayerFilterMIPAverage : public LayerFilterMIP {
public:
    bool Apply(Layer& target) override;
};

} // namespace Zelk::Layers
