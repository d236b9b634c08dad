#pragma once

#include <cstdint>

namespace Zelk::Images {

// A read-only view of a grid of 16-bit samples (a volume slice), so that the buffers of this area
// can window slices without knowing the volume's classes.
struct SampleGrid {
    const std::uint16_t* samples = nullptr; // row by row, width x height
    unsigned width = 0;
    unsigned height = 0;
    // The slice's own extremes, or its volume's when it belongs to one.
    std::uint16_t minValue = 0;
    std::uint16_t maxValue = 0;
    bool inVolume = false;
};

} // namespace Zelk::Images
