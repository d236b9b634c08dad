#pragma once

#include <cstdint>
#include <vector>

namespace Zelk::Layers {

// One bit per pixel of a slice: pixel p = row x width + column is bit p mod 8 (lowest first) of
// byte p / 8; width x height / 8 + 1 bytes.
class LayerMask {
public:
    // Sized and cleared; false, the old bits kept, when they cannot be held.
    bool Create(std::uint32_t width, std::uint32_t height);
    void Clear();
    bool IsEmpty() const;
    bool CopyFrom(const LayerMask* source);

    std::uint32_t GetWidth() const { return m_width; }
    std::uint32_t GetHeight() const { return m_height; }
    const std::vector<std::uint8_t>& GetBits() const { return m_bits; }
    std::vector<std::uint8_t>& GetBits() { return m_bits; }
    bool Get(std::size_t pixel) const { return m_bits[pixel / 8] >> (pixel % 8) & 1u; }
    void Set(std::size_t pixel) { m_bits[pixel / 8] = std::uint8_t(m_bits[pixel / 8] | (1u << (pixel % 8))); }

private:
    std::vector<std::uint8_t> m_bits;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
};

} // namespace Zelk::Layers
