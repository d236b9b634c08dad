/*
 * Sharpens one slice into another of the same format by pushing each inner sample away from its
 * eight neighbours, with a weight chosen by level.
 */
#include "zelk/layers/LayerFilterSharpen.h"

#include "zelk/images/SharpenWeights.h"
#include "zelk/layers/Layer.h"

#include <algorithm>

namespace Zelk::Layers {

bool LayerFilterSharpen::Apply(const Layer& in, Layer& out)
{
    // Writing in place is refused because later pixels still need the unsharpened neighbours.
    if (!HasSameFormat(in, out) || &in == &out)
        return false;
    const std::size_t w = in.GetWidth(), h = in.GetHeight();
    const std::uint16_t* s = in.GetSamples().data();
    std::uint16_t* t = GetSamples(out).data();
    const Images::SharpenWeights weights = Images::GetSharpenWeights(m_level);
    for (std::size_t y = 0; y < h; ++y) {
        const bool borderRow = y == 0 || y + 1 == h;
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = y * w + x;
            if (borderRow || x == 0 || x + 1 == w) {
                t[i] = s[i];
                continue;
            }
            const double ring = double(s[i - w - 1]) + s[i - w] + s[i - w + 1] + s[i - 1] + s[i + 1] + s[i + w - 1]
                + s[i + w] + s[i + w + 1];
            // Identity plus the scaled Laplacian: a flat patch keeps its value exactly.
            const double sum = s[i] - weights.neighbour * (8.0 * s[i] - ring);
            // Overshoot is cut off before the conversion, which would be undefined for a value
            // outside 16 bits.
            t[i] = std::uint16_t(std::clamp(sum, 0.0, 65535.0));
        }
    }
    out.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
