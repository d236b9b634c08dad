#pragma once

#include "zelk/images/SampleGrid.h"

#include <cstdint>
#include <vector>

namespace Zelk::Layers {

class LayerContainer;
class LayerFilter;

// One slice of a volume: width x height samples of 16 bits, row by row.
class Layer {
public:
    // Sizes the samples (zeroed). False, with a log line, when bits is outside 8..16 or the sample
    // count cannot be held.
    bool Allocate(std::uint32_t width, std::uint32_t height, std::uint32_t bits);

    std::uint32_t GetWidth() const { return m_width; }
    std::uint32_t GetHeight() const { return m_height; }
    std::uint32_t GetBits() const { return m_bits; }
    std::uint64_t GetSampleCount() const { return std::uint64_t(m_width) * m_height; }
    std::vector<std::uint16_t>& GetSamples() { return m_samples; }
    const std::vector<std::uint16_t>& GetSamples() const { return m_samples; }
    std::uint16_t GetMinimum() const { return m_minimum; }
    std::uint16_t GetMaximum() const { return m_maximum; }
    // The volume's extremes while the slice belongs to one, else its own.
    std::uint16_t GetMinValue() const;
    std::uint16_t GetMaxValue() const;
    LayerContainer* GetOwner() const { return m_owner; }
    void SetOwner(LayerContainer* owner) { m_owner = owner; }
    // The samples as the image buffers window them.
    Images::SampleGrid GetSampleGrid() const;
    // Gives the samples' memory back: the slice is empty.
    void Release();
    // Smallest and largest sample, after the samples changed.
    void UpdateRange();
    // False, out untouched, outside the slice.
    bool GetValue(std::uint32_t column, std::uint32_t row, std::uint16_t& out) const;
    // The low `bits` bits set.
    std::uint16_t GetBitsMask() const { return m_bits >= 16 ? 0xFFFF : std::uint16_t((1u << m_bits) - 1u); }

private:
    // The filters set bits and extremes directly, as their results define them.
    friend class LayerFilter;

    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_bits = 16;
    std::vector<std::uint16_t> m_samples;
    std::uint16_t m_minimum = 0;
    std::uint16_t m_maximum = 0;
    LayerContainer* m_owner = nullptr;
};

// True, with out = bits, for the sample depths a slice can hold (8 to 16 bits).
bool IsSupportedBits(unsigned bits, int& out);

} // namespace Zelk::Layers
