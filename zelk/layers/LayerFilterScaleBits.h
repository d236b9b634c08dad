#pragma once

#include "zelk/layers/LayerFilter.h"

namespace Zelk::Layers {

// Rescales the samples from the slice's bit depth to another one.
class LayerFilterScaleBits : public LayerUnaryFilter {
public:
    void SetBits(int bits) { m_bits = bits; }
    // False for a depth outside 8..16, the slice untouched.
    bool Apply(Layer& layer) override;

private:
    int m_bits = 16;
};

} // namespace Zelk::Layers
