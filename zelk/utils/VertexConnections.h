#pragma once

#include <cstdint>
#include <vector>

namespace Zelk::Utils {
class MemoryPool;
}

namespace Zelk::Geometry {

// A compact growable list of 32-bit indices, held once per vertex in large zero-filled arrays (a
// vertex's faces or neighbours, or pairs and triples while a job works). Storage comes from the
// heap, or from a shared pool that releases it in bulk. Never more than 65535 entries.
class VertexConnections {
public:
    VertexConnections() = default;
    ~VertexConnections() { Reset(); }
    VertexConnections(const VertexConnections&) = delete;
    VertexConnections& operator=(const VertexConnections&) = delete;

    // Each appends its entries, growing beyond the count by 11, 12 or 18 entries; on allocation
    // failure logs and returns false with the list unchanged.
    bool AddConnection(std::uint32_t first);
    bool AddConnection(std::uint32_t first, std::uint32_t second);
    bool AddConnection(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    // Appends the entries e of other whose bit e is set (bit e % 32 of word e / 32).
    bool AddConnections(const VertexConnections& other, const std::vector<std::uint32_t>& mask);
    // Storage for the count set with SetCount; the old content is not kept when it has to grow.
    bool MemoryAlloc();
    // Removes groupSize entries (0 counts as 1) from index; index + groupSize must not exceed the
    // count.
    void Remove(unsigned index, unsigned groupSize);
    void SetMemoryPool(Utils::MemoryPool* pool) { m_pool = pool; }
    // Frees heap storage (never pool storage) and empties the list.
    void Reset();
    // Trades entries and storage with other (of the same pool, or both from the heap).
    void Swap(VertexConnections& other);

    // The most entries a list holds: its count is 16 bits.
    static constexpr unsigned kMaxCount = 65535;

    unsigned GetCount() const { return m_count; }
    unsigned GetCapacity() const { return m_capacity; }
    void SetCount(unsigned count) { m_count = static_cast<std::uint16_t>(count); }
    std::uint32_t* GetItems() { return m_items; }
    const std::uint32_t* GetItems() const { return m_items; }
    std::uint32_t operator[](unsigned i) const { return m_items[i]; }

private:
    // New array of the capacity with the current entries copied; null (logged by the caller) when
    // it cannot be had or the capacity is beyond the 16-bit counters.
    std::uint32_t* Grow(unsigned capacity);
    void Replace(std::uint32_t* items, unsigned capacity);

    Utils::MemoryPool* m_pool = nullptr;
    std::uint32_t* m_items = nullptr;
    std::uint16_t m_count = 0;
    std::uint16_t m_capacity = 0;
};

} // namespace Zelk::Geometry
