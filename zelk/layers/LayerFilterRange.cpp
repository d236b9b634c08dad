/*
 * Collects value ranges in a table with one bit per 16-bit value, so testing a sample costs one
 * lookup however many ranges were added. Both outputs, slice and mask, read that table.
 */
#include "zelk/layers/LayerFilterRange.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerMask.h"

namespace Zelk::Layers {

void LayerFilterRange::Reset()
{
    m_members.reset();
    m_low = m_high = 0;
    // Clamp mode is switched off as well, so it has to be set after a reset.
    m_lowSet = m_highSet = m_clampMode = false;
}

bool LayerFilterRange::AddRange(std::uint16_t start, std::uint16_t end)
{
    if (end < start)
        return false;
    if (!m_lowSet || start < m_low) {
        m_low = start;
        m_lowSet = true;
    }
    if (!m_highSet || end > m_high) {
        m_high = end;
        m_highSet = true;
    }
    // The counter is wider than a sample; a 16-bit one would wrap at an end of 65535 and never
    // stop.
    for (std::uint32_t value = start; value <= end; ++value)
        m_members.set(value);
    return true;
}

bool LayerFilterRange::Apply(const Layer& in, Layer& out)
{
    if (!HasSameFormat(in, out))
        return false;
    const std::vector<std::uint16_t>& source = in.GetSamples();
    std::vector<std::uint16_t>& target = GetSamples(out);
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::uint16_t s = source[i];
        // With ranges 10 to 20 and 40 to 50, a 30 in the gap becomes 10 in either mode, while 60
        // becomes 50 in clamp mode and 10 otherwise.
        if (m_members.test(s))
            target[i] = s;
        else
            target[i] = m_clampMode && s > m_high ? m_high : m_low;
    }
    SetMinMax(out, m_low, m_high);
    return true;
}

bool LayerFilterRange::ApplyToMask(const Layer& in, LayerMask& out)
{
    if (!HasSameSize(in, out))
        return false;
    out.Clear();
    const std::vector<std::uint16_t>& source = in.GetSamples();
    for (std::size_t i = 0; i < source.size(); ++i)
        if (m_members.test(source[i]))
            out.Set(i);
    return true;
}

} // namespace Zelk::Layers
