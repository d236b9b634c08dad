/*
 * Stretches samples in proportion from the slice's full scale to that of the new depth, then
 * updates depth and range.
 */
#include "zelk/layers/LayerFilterScaleBits.h"

#include "zelk/layers/Layer.h"
#include "zelk/utils/Log.h"

namespace Zelk::Layers {

bool LayerFilterScaleBits::Apply(Layer& layer)
{
    int bits = 0;
    if (!IsSupportedBits(unsigned(m_bits), bits)) {
        Utils::Log("LayerFilterScaleBits::Apply bits %d out of range", m_bits);
        return false;
    }
    const std::uint32_t target = bits >= 16 ? 0xFFFFu : (1u << bits) - 1u;
    const std::uint32_t source = layer.GetBitsMask();
    for (std::uint16_t& s : LayerFilter::GetSamples(layer))
        s = std::uint16_t(std::uint32_t(s) * target / source);
    LayerFilter::SetBits(layer, std::uint32_t(bits));
    layer.UpdateRange();
    return true;
}

} // namespace Zelk::Layers
