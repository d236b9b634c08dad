#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zelk::Mesh {

// The set of triangle indices around one vertex. A vertex has a handful of triangles, so a small
// array beats a hash set in memory and speed, and it iterates in insertion order, which keeps the
// neighbour queries and the searches built on them deterministic.
class TriangleSet {
public:
    using const_iterator = std::vector<std::int32_t>::const_iterator;

    // False when the index was already present.
    bool Insert(std::int32_t index)
    {
        if (Contains(index))
            return false;
        m_items.push_back(index);
        return true;
    }
    // False when the index was not present.
    bool Erase(std::int32_t index)
    {
        const auto it = std::find(m_items.begin(), m_items.end(), index);
        if (it == m_items.end())
            return false;
        m_items.erase(it);
        return true;
    }
    bool Contains(std::int32_t index) const { return std::find(m_items.begin(), m_items.end(), index) != m_items.end(); }
    int Size() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    void Clear() { m_items.clear(); }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const TriangleSet& o) const
    {
        return m_items.size() == o.m_items.size() && std::all_of(m_items.begin(), m_items.end(), [&o](std::int32_t i) { return o.Contains(i); });
    }
    bool operator!=(const TriangleSet& o) const { return !(*this == o); }

private:
    std::vector<std::int32_t> m_items;
};

} // namespace Zelk::Mesh
