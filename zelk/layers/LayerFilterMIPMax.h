#pragma once

#include "zelk/layers/LayerFilterMIP.h"

namespace Zelk::Layers {

// The largest sample of each ray.
class LayerFilterMIPMax : public LayerFilterMIP {
public:
    bool Apply(Layer& target) override;
};

} // namespace Zelk::Layers
