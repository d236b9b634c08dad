#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace Zelk::Geometry {

// A depth image on a grid of columns x rows pixels, row after row: pixel (x, y) is at
// y * columns + x. background is the value of a pixel nothing was drawn on, limit the other end
// of the depth range.
struct ZBuffer {
    std::uint32_t rows = 0;
    std::uint32_t columns = 0;
    std::vector<float> depths;
    std::vector<std::uint8_t> mask;
    float background = 0.0f;
    float limit = 0.0f;

    // Sizes the grid and clears it; false, with the buffer unchanged, when memory runs out.
    bool Create(std::uint32_t columnCount, std::uint32_t rowCount, float backgroundValue, float limitValue)
    {
        try {
            std::vector<float> newDepths(static_cast<std::size_t>(columnCount) * rowCount, backgroundValue);
            std::vector<std::uint8_t> newMask(newDepths.size(), 0);
            depths.swap(newDepths);
            mask.swap(newMask);
        } catch (const std::bad_alloc&) {
            return false;
        }
        columns = columnCount;
        rows = rowCount;
        background = backgroundValue;
        limit = limitValue;
        return true;
    }
    // Every depth to the background, every mask byte to 0, and the two values stored.
    void Clear(float backgroundValue, float limitValue)
    {
        background = backgroundValue;
        limit = limitValue;
        std::fill(depths.begin(), depths.end(), backgroundValue);
        std::fill(mask.begin(), mask.end(), 0);
    }
    float& At(std::uint32_t x, std::uint32_t y) { return depths[static_cast<std::size_t>(y) * columns + x]; }
};

} // namespace Zelk::Geometry
