#pragma once

#include "zelk/layers/LayerFilter.h"

#include <bitset>
#include <cstdint>

namespace Zelk::Layers {

// Keeps the samples inside a union of value ranges: the others become the lowest start, or in clamp
// mode the nearer end of the whole span; or marks the members in a mask.
class LayerFilterRange : public LayerBinaryFilter {
public:
    LayerFilterRange() { Reset(); }
    void Reset();
    // Both ends belong to the range; false, nothing changed, when end < start.
    bool AddRange(std::uint16_t start, std::uint16_t end);
    void SetClampMode(bool on) { m_clampMode = on; }
    // out's extremes become the lowest start and the highest end; in and out may be one slice.
    bool Apply(const Layer& in, Layer& out) override;
    // Cleared, then one bit per member sample.
    bool ApplyToMask(const Layer& in, LayerMask& out) override;

private:
    std::bitset<65536> m_members;
    std::uint16_t m_low = 0;
    std::uint16_t m_high = 0;
    bool m_lowSet = false;
    bool m_highSet = false;
    bool m_clampMode = false;
};

} // namespace Zelk::Layers
