/*
 * Keeps a growable array of 32-bit indices whose storage is owned by the list itself or by a
 * shared pool. The AddConnection overloads and AddConnections make room through Grow, which
 * copies, and Replace, which then swaps the storage in. MemoryAlloc instead provides bare storage
 * for a count set beforehand. Whether an array is deleted depends on the pool pointer at that
 * moment, so the pool must be set before the first allocation and not changed while storage is
 * held.
 */
#include "zelk/utils/VertexConnections.h"

#include <utility>

#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"

#include <cstring>
#include <new>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kMaxEntries = 65535;

void LogFailure(const char* operation, const char* code)
{
    Utils::Log("VertexConnections::%s memory error %s", operation, code);
}

} // namespace

std::uint32_t* VertexConnections::Grow(unsigned capacity)
{
    // A larger capacity would be truncated when Replace stores it in 16 bits.
    if (capacity > kMaxEntries)
        return nullptr;
    std::uint32_t* items = nullptr;
    if (m_pool)
        items = static_cast<std::uint32_t*>(m_pool->Allocate(capacity * sizeof(std::uint32_t)));
    else
        items = new (std::nothrow) std::uint32_t[capacity];
    // The old array is only read here, so a failed allocation leaves the list intact.
    if (items && m_count)
        std::memcpy(items, m_items, m_count * sizeof(std::uint32_t));
    return items;
}

void VertexConnections::Replace(std::uint32_t* items, unsigned capacity)
{
    // Pool arrays are simply left behind, since the pool releases them in bulk.
    if (!m_pool)
        delete[] m_items;
    m_items = items;
    m_capacity = static_cast<std::uint16_t>(capacity);
}

bool VertexConnections::AddConnection(std::uint32_t first)
{
    // The test grows while one slot is still free: an empty list gets 11 slots, and the add that
    // finds 10 entries moves to 21.
    if (m_count + 1u >= m_capacity) {
        const unsigned capacity = m_count + 11u;
        std::uint32_t* items = Grow(capacity);
        if (!items) {
            LogFailure("AddConnection", m_pool ? "12" : "11");
            return false;
        }
        Replace(items, capacity);
    }
    m_items[m_count++] = first;
    return true;
}

bool VertexConnections::AddConnection(std::uint32_t first, std::uint32_t second)
{
    if (m_count + 2u >= m_capacity) {
        const unsigned capacity = m_count + 12u;
        std::uint32_t* items = Grow(capacity);
        if (!items) {
            LogFailure("AddConnection", m_pool ? "22" : "21");
            return false;
        }
        Replace(items, capacity);
    }
    m_items[m_count++] = first;
    m_items[m_count++] = second;
    return true;
}

bool VertexConnections::AddConnection(std::uint32_t first, std::uint32_t second, std::uint32_t third)
{
    // Starting empty, triples get 18 slots; with 15 entries, 15 + 3 reaches 18 and the capacity
    // becomes 33.
    if (m_count + 3u >= m_capacity) {
        const unsigned capacity = m_count + 18u;
        std::uint32_t* items = Grow(capacity);
        if (!items) {
            LogFailure("AddConnection", m_pool ? "32" : "31");
            return false;
        }
        Replace(items, capacity);
    }
    m_items[m_count++] = first;
    m_items[m_count++] = second;
    m_items[m_count++] = third;
    return true;
}

bool VertexConnections::AddConnections(const VertexConnections& other, const std::vector<std::uint32_t>& mask)
{
    auto selected = [&mask](std::uint32_t e) {
        // Entry 37 is looked up as bit 5 of word 1. Entries beyond the end of the mask count as
        // not selected.
        const std::size_t word = e / 32u;
        return word < mask.size() && (mask[word] >> (e % 32u)) & 1u;
    };
    // Counting first allows one allocation of the exact size, and none when nothing is selected.
    unsigned added = 0;
    for (unsigned i = 0; i < other.m_count; ++i)
        added += selected(other.m_items[i]) ? 1u : 0u;
    if (added == 0)
        return true;
    const unsigned total = m_count + added;
    if (m_capacity < total) {
        std::uint32_t* items = Grow(total);
        if (!items) {
            Utils::Log("VertexConnections::AddConnections memory error %s", m_pool ? "vc2" : "vc1");
            return false;
        }
        Replace(items, total);
    }
    for (unsigned i = 0; i < other.m_count; ++i) {
        if (selected(other.m_items[i]))
            m_items[m_count++] = other.m_items[i];
    }
    return true;
}

bool VertexConnections::MemoryAlloc()
{
    // Storage that is already large enough is kept with its content, and the capacity never
    // shrinks here.
    if (m_capacity >= m_count)
        return true;
    if (!m_pool)
        delete[] m_items;
    // Cleared before allocating, so that after a failure the destructor does not delete the old
    // array again. The count stays set, so callers must check the result before touching entries.
    m_items = nullptr;
    m_capacity = 0;
    std::uint32_t* items = nullptr;
    if (m_pool)
        items = static_cast<std::uint32_t*>(m_pool->Allocate(m_count * sizeof(std::uint32_t)));
    else
        items = new (std::nothrow) std::uint32_t[m_count];
    if (!items) {
        Utils::Log("VertexConnections::MemoryAlloc memory error 1");
        return false;
    }
    m_items = items;
    m_capacity = m_count;
    return true;
}

void VertexConnections::Remove(unsigned index, unsigned groupSize)
{
    if (groupSize == 0)
        groupSize = 1;
    if (m_count == 0 || index + groupSize > m_count)
        return;
    // The ranges may overlap, hence memmove. Removing 2 entries at index 1 from 5, 6, 7, 8 leaves
    // 5, 8; the capacity is unchanged.
    std::memmove(
        m_items + index, m_items + index + groupSize, (m_count - index - groupSize) * sizeof(std::uint32_t));
    m_count = static_cast<std::uint16_t>(m_count - groupSize);
}

void VertexConnections::Swap(VertexConnections& other)
{
    // The pool pointer travels with the array, so each array is still released the way it was
    // obtained.
    std::swap(m_pool, other.m_pool);
    std::swap(m_items, other.m_items);
    std::swap(m_count, other.m_count);
    std::swap(m_capacity, other.m_capacity);
}

void VertexConnections::Reset()
{
    // The pool pointer is kept, so a list that is filled again draws from the same pool.
    if (!m_pool)
        delete[] m_items;
    m_items = nullptr;
    m_count = 0;
    m_capacity = 0;
}

} // namespace Zelk::Geometry
