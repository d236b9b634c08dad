/*
 * Manages the storage of a bit mask whose dimensions and byte count must change together.
 */
#include "zelk/layers/LayerMask.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

bool LayerMask::Create(std::uint32_t width, std::uint32_t height)
{
    if (width != m_width || height != m_height || m_bits.empty()) {
        try {
            // Built aside and then swapped in, so a failed allocation keeps the old mask. The
            // 64-bit product cannot overflow; 10 x 10 pixels take 13 bytes.
            std::vector<std::uint8_t> bits(std::size_t(std::uint64_t(width) * height / 8 + 1));
            m_bits.swap(bits);
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_width = width;
        m_height = height;
    }
    Clear();
    return true;
}

void LayerMask::Clear() { std::fill(m_bits.begin(), m_bits.end(), std::uint8_t(0)); }

bool LayerMask::IsEmpty() const
{
    return std::all_of(m_bits.begin(), m_bits.end(), [](std::uint8_t b) { return b == 0; });
}

bool LayerMask::CopyFrom(const LayerMask* source)
{
    // Unlike Create, this gives up the old bits first, so a failure leaves an empty 0 x 0 mask.
    m_bits.clear();
    m_width = m_height = 0;
    if (!source)
        return false;
    try {
        m_bits = source->m_bits;
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_width = source->m_width;
    m_height = source->m_height;
    return true;
}

} // namespace Zelk::Layers
