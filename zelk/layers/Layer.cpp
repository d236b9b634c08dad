/*
 * Keeps the samples of one slice in a single block, row after row, with its size, depth and
 * extremes. Allocate zeroes the samples and the extremes; after the samples are filled,
 * UpdateRange must run before the extremes are right. While the slice has an owner, GetMinValue,
 * GetMaxValue and the sample grid report the volume's extremes instead, so all its slices share
 * one range.
 */
#include "zelk/layers/Layer.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <new>

namespace Zelk::Layers {

bool Layer::Allocate(std::uint32_t width, std::uint32_t height, std::uint32_t bits)
{
    if (bits < 8 || bits > 16) {
        Utils::Log("Layer::Allocate bits %u out of range", bits);
        return false;
    }
    // Multiplied in 64 bits: 70000 x 70000 is 4,900,000,000, which would wrap in 32.
    const std::uint64_t count = std::uint64_t(width) * height;
    if (count > m_samples.max_size()) {
        Utils::Log("Layer::Allocate %u x %u samples too large", width, height);
        return false;
    }
    try {
        m_samples.assign(static_cast<std::size_t>(count), 0);
    } catch (const std::bad_alloc&) {
        Utils::Log("Layer::Allocate out of memory for %u x %u samples", width, height);
        return false;
    }
    // Set only once the samples are there, so a failed call keeps the old size and depth.
    m_width = width;
    m_height = height;
    m_bits = bits;
    m_minimum = 0;
    m_maximum = 0;
    return true;
}

bool Layer::GetValue(std::uint32_t column, std::uint32_t row, std::uint16_t& out) const
{
    if (column >= m_width || row >= m_height)
        return false;
    // With a width of 4, column 1 of row 2 is sample 2 x 4 + 1 = 9.
    out = m_samples[std::size_t(row) * m_width + column];
    return true;
}

std::uint16_t Layer::GetMinValue() const { return m_owner ? m_owner->GetMinValue() : m_minimum; }

std::uint16_t Layer::GetMaxValue() const { return m_owner ? m_owner->GetMaxValue() : m_maximum; }

Images::SampleGrid Layer::GetSampleGrid() const
{
    Images::SampleGrid grid;
    // The grid only points at the samples: allocating or releasing them makes an earlier grid
    // stale. An empty slice gives null and 0 x 0.
    grid.samples = m_samples.empty() ? nullptr : m_samples.data();
    grid.width = m_samples.empty() ? 0 : m_width;
    grid.height = m_samples.empty() ? 0 : m_height;
    grid.minValue = GetMinValue();
    grid.maxValue = GetMaxValue();
    grid.inVolume = m_owner != nullptr;
    return grid;
}

bool IsSupportedBits(unsigned bits, int& out)
{
    if (bits < 8 || bits > 16)
        return false;
    out = int(bits);
    return true;
}

void Layer::Release()
{
    // Swapping with a temporary vector frees the memory, which clear() would keep as capacity. The
    // depth and the owner stay.
    std::vector<std::uint16_t>().swap(m_samples);
    m_width = m_height = 0;
    m_minimum = m_maximum = 0;
}

void Layer::UpdateRange()
{
    if (m_samples.empty()) {
        m_minimum = m_maximum = 0;
        return;
    }
    // Plain loops over values, which the compiler vectorises; minmax_element walks positions.
    std::uint16_t minimum = 0xFFFF;
    // The start values are reversed so that the first sample replaces both; the early return above
    // keeps them from being stored for an empty slice.
    std::uint16_t maximum = 0;
    const std::uint16_t* samples = m_samples.data();
    const std::size_t count = m_samples.size();
    for (std::size_t i = 0; i < count; ++i) {
        minimum = std::min(minimum, samples[i]);
        maximum = std::max(maximum, samples[i]);
    }
    m_minimum = minimum;
    m_maximum = maximum;
}

} // namespace Zelk::Layers
