#pragma once

#include "zelk/layers/LayerFilter.h"

namespace Zelk::Layers {

// Mirrors a slice left to right (columns) or top to bottom (rows); twice restores it.
class LayerFilterSwap : public LayerUnaryFilter {
public:
    bool Apply(Layer& layer) override;

    bool swapColumns = true;
};

} // namespace Zelk::Layers
