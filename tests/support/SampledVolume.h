#pragma once

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ZelkTest {

// Adds width x height x depth 16-bit samples to the volume, each sample(column, row, layer) cut to
// 16 bits: a phantom whose every voxel a test can compute. Fails when a layer cannot be allocated.
template <typename Sample>
::testing::AssertionResult AddSampledLayers(
    Zelk::Layers::LayerContainer& volume, unsigned width, unsigned height, unsigned depth, Sample sample)
{
    for (unsigned l = 0; l < depth; ++l) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        if (!layer || !layer->Allocate(width, height, 16))
            return ::testing::AssertionFailure() << "layer " << l << " of " << width << " x " << height;
        for (unsigned r = 0; r < height; ++r)
            for (unsigned c = 0; c < width; ++c)
                layer->GetSamples()[r * width + c] = std::uint16_t(sample(c, r, l));
    }
    return ::testing::AssertionSuccess();
}

} // namespace ZelkTest
