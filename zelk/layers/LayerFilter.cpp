/*
 * Gives derived filters write access to a slice's samples, depth and extremes, and lets
 * two-operand filters compare shapes before they index both operands with one counter.
 */
#include "zelk/layers/LayerFilter.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerMask.h"

namespace Zelk::Layers {

LayerFilter::~LayerFilter() = default;

std::vector<std::uint16_t>& LayerFilter::GetSamples(Layer& layer) { return layer.m_samples; }

void LayerFilter::SetBits(Layer& layer, std::uint32_t bits) { layer.m_bits = bits; }

void LayerFilter::SetMinMax(Layer& layer, std::uint16_t minimum, std::uint16_t maximum)
{
    layer.m_minimum = minimum;
    layer.m_maximum = maximum;
}

bool LayerBinaryFilter::HasSameFormat(const Layer& a, const Layer& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() && a.GetBits() == b.GetBits()
        && a.GetSamples().size() == b.GetSamples().size();
}

bool LayerBinaryFilter::HasSameSize(const Layer& a, const LayerMask& m)
{
    // The mask is measured in bits, eight per byte, and may have spare ones at the end.
    return a.GetWidth() == m.GetWidth() && a.GetHeight() == m.GetHeight()
        && m.GetBits().size() * 8 >= a.GetSamples().size();
}

} // namespace Zelk::Layers
