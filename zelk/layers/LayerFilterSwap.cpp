/*
 * Mirrors a slice within its own sample buffer, either reversing each row or exchanging whole
 * rows.
 */
#include "zelk/layers/LayerFilterSwap.h"

#include "zelk/layers/Layer.h"

#include <algorithm>

namespace Zelk::Layers {

bool LayerFilterSwap::Apply(Layer& layer)
{
    const std::size_t width = layer.GetWidth(), height = layer.GetHeight();
    std::vector<std::uint16_t>& samples = GetSamples(layer);
    // Too few samples would send the row iterators past the end.
    if (samples.size() < width * height)
        return false;
    const auto at = [&samples, width](std::size_t row) { return samples.begin() + std::ptrdiff_t(row * width); };
    if (swapColumns) {
        for (std::size_t row = 0; row < height; ++row)
            std::reverse(at(row), at(row + 1));
    } else if (height > 1) {
        // Stops at half the height, or the rows would be swapped back; of five rows the middle one
        // stays.
        for (std::size_t row = 0; row < height / 2; ++row)
            std::swap_ranges(at(row), at(row + 1), at(height - 1 - row));
    }
    layer.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
