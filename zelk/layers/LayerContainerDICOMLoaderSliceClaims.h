#pragma once

// The slices the decoding workers make themselves, shared by the step that makes the layers and the
// one that decodes into them.
#include "zelk/layers/LayerContainerDICOMLoader.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

namespace Zelk::Layers {

struct LayerContainerDICOMLoader::SliceClaims {
    explicit SliceClaims(std::size_t count)
        : made(new std::once_flag[count])
        , writes(new std::atomic<int>[count])
    {
        for (std::size_t i = 0; i < count; ++i)
            writes[i].store(0);
    }
    std::unique_ptr<std::once_flag[]> made;
    // Frames written into each slice; its extremes are its own only when exactly one was.
    std::unique_ptr<std::atomic<int>[]> writes;
};

} // namespace Zelk::Layers
