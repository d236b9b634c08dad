#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Zelk::Utils {

// A number for each edge of a mesh, by a key made of its two ends (numbers below 2^32 - 1): as it
// runs from one to the other (Directed) or either way (Undirected). One flat array probed in line:
// a lookup or insertion reads a slot or two of one array, where a node-based map allocates and
// chases a node per edge. Erased keys leave a mark the probes pass over until the next rehash.
class EdgeIndexTable {
public:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    static std::uint64_t Directed(std::uint32_t from, std::uint32_t to) { return (static_cast<std::uint64_t>(from) << 32) | to; }
    static std::uint64_t Undirected(std::uint32_t a, std::uint32_t b) { return a < b ? Directed(a, b) : Directed(b, a); }

    // Room for that many edges at most half full.
    void Reserve(std::size_t edges)
    {
        if (SlotsFor(edges) > m_keys.size())
            Rehash(SlotsFor(edges));
    }

    // The number filed for the key, or kNone.
    std::uint32_t Find(std::uint64_t key) const
    {
        if (m_keys.empty())
            return kNone;
        for (std::size_t slot = Slot(key);; slot = (slot + 1) & m_mask) {
            if (m_keys[slot] == key)
                return m_values[slot];
            if (m_keys[slot] == kEmpty)
                return kNone;
        }
    }

    // The number filed for the key, filing next when it has none; second tells whether it was
    // filed now.
    std::pair<std::uint32_t, bool> FindOrInsert(std::uint64_t key, std::uint32_t next)
    {
        const std::size_t slot = Probe(key);
        if (m_keys[slot] == key)
            return { m_values[slot], false };
        File(slot, key, next);
        return { next, true };
    }

    // Files value for the key, in place of any it had.
    void Set(std::uint64_t key, std::uint32_t value)
    {
        const std::size_t slot = Probe(key);
        if (m_keys[slot] == key)
            m_values[slot] = value;
        else
            File(slot, key, value);
    }

    void Erase(std::uint64_t key)
    {
        if (m_keys.empty())
            return;
        for (std::size_t slot = Slot(key); m_keys[slot] != kEmpty; slot = (slot + 1) & m_mask)
            if (m_keys[slot] == key) {
                m_keys[slot] = kGone;
                --m_size;
                return;
            }
    }

    std::size_t Size() const { return m_size; }

private:
    // No key has both ends 2^32 - 1, nor the first 2^32 - 1 and the second one less.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t(0), kGone = ~std::uint64_t(0) - 1;

    static std::size_t SlotsFor(std::size_t edges)
    {
        std::size_t count = 16;
        while (count < 2 * edges)
            count *= 2;
        return count;
    }
    // The top bits of the key times the golden ratio.
    std::size_t Slot(std::uint64_t key) const { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift); }
    // The key's slot, or where it would be filed: the first erased one on its way, else the empty
    // one that ends it. Makes room first, so that a new key keeps the table at most half used:
    // twice the slots, or as many again without the erased marks.
    std::size_t Probe(std::uint64_t key)
    {
        if (2 * (m_used + 1) > m_keys.size())
            Rehash(SlotsFor(m_size + 1));
        std::size_t gone = kNoSlot;
        for (std::size_t slot = Slot(key);; slot = (slot + 1) & m_mask) {
            if (m_keys[slot] == key)
                return slot;
            if (m_keys[slot] == kGone && gone == kNoSlot)
                gone = slot;
            if (m_keys[slot] == kEmpty)
                return gone != kNoSlot ? gone : slot;
        }
    }
    void File(std::size_t slot, std::uint64_t key, std::uint32_t value)
    {
        m_used += m_keys[slot] == kEmpty ? 1 : 0;
        m_keys[slot] = key;
        m_values[slot] = value;
        ++m_size;
    }
    // The keys filed again in that many slots (a power of two), the erased marks dropped.
    void Rehash(std::size_t slotCount)
    {
        std::vector<std::uint64_t> keys(slotCount, kEmpty);
        std::vector<std::uint32_t> values(slotCount);
        keys.swap(m_keys);
        values.swap(m_values);
        m_mask = slotCount - 1;
        m_shift = 64;
        for (std::size_t s = slotCount; s > 1; s >>= 1)
            --m_shift;
        m_used = m_size;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == kEmpty || keys[i] == kGone)
                continue;
            std::size_t slot = Slot(keys[i]);
            while (m_keys[slot] != kEmpty)
                slot = (slot + 1) & m_mask;
            m_keys[slot] = keys[i];
            m_values[slot] = values[i];
        }
    }

    static constexpr std::size_t kNoSlot = ~std::size_t(0);
    std::vector<std::uint64_t> m_keys;
    std::vector<std::uint32_t> m_values;
    std::size_t m_mask = 0;
    int m_shift = 60;
    std::size_t m_size = 0; // keys filed
    std::size_t m_used = 0; // slots not empty, erased ones too
};

} // namespace Zelk::Utils
