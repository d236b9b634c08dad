#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zelk::Utils {

// Edge numbers by their two ends (numbers below 2^32 - 1), in one flat array probed in line: a
// lookup or insertion reads a slot or two of one array, where a node-based map allocates and
// chases a node per edge.
class EdgeIndexTable {
public:
    void Reserve(std::size_t edges)
    {
        std::size_t slotCount = 16;
        while (slotCount < 2 * edges)
            slotCount *= 2;
        if (slotCount > m_keys.size())
            Rehash(slotCount);
    }

    // The number filed for the edge between a and b (either order), filing next when it has none;
    // second tells whether it was filed now.
    std::pair<std::uint32_t, bool> FindOrInsert(std::uint32_t a, std::uint32_t b, std::uint32_t next)
    {
        if (2 * (m_size + 1) > m_keys.size())
            Rehash(m_keys.empty() ? 16 : 2 * m_keys.size());
        const std::uint64_t key = Key(a, b);
        for (std::size_t slot = Slot(key);; slot = (slot + 1) & (m_keys.size() - 1)) {
            if (m_keys[slot] == kEmpty) {
                m_keys[slot] = key;
                m_values[slot] = next;
                ++m_size;
                return { next, true };
            }
            if (m_keys[slot] == key)
                return { m_values[slot], false };
        }
    }

private:
    // Both ends 2^32 - 1: beyond every vertex number.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t(0);

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b)
    {
        if (a > b)
            std::swap(a, b);
        return (static_cast<std::uint64_t>(a) << 32) | b;
    }
    std::size_t Slot(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (m_keys.size() - 1);
    }
    void Rehash(std::size_t slotCount)
    {
        std::vector<std::uint64_t> keys(slotCount, kEmpty);
        std::vector<std::uint32_t> values(slotCount);
        keys.swap(m_keys);
        values.swap(m_values);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == kEmpty)
                continue;
            std::size_t slot = Slot(keys[i]);
            while (m_keys[slot] != kEmpty)
                slot = (slot + 1) & (m_keys.size() - 1);
            m_keys[slot] = keys[i];
            m_values[slot] = values[i];
        }
    }

    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_values;
    std::size_t m_size = 0;
};

} // namespace Zelk::Utils
