/*
 * Presents a run of polygon indices as a sequence of polygon pointers, looking each index up in a
 * table on every access. The list and its iterators borrow both arrays and own neither, so copying
 * them is cheap but does not keep the data alive. Code that adds or removes polygons while it goes
 * over them must take ToVector's copy before the first change.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace MeshLib {

class Polygon;

// The polygons around a vertex, read through the mesh's polygon table; no copy. Valid until the
// mesh's polygons change.
class PolygonList {
public:
    // Steps through the index array and carries the table along to resolve each index. The random
    // access category lets the vector in ToVector take its length from operator- and allocate
    // once.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Polygon*;
        using difference_type = std::ptrdiff_t;
        using pointer = Polygon* const*;
        using reference = Polygon*;

        const_iterator(Polygon* const* table, const std::uint32_t* at) : m_table(table), m_at(at) {}
        // With indices {7, 2}, begin() yields m_table[7] and, after one step, m_table[2].
        Polygon* operator*() const { return m_table[*m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        const_iterator& operator--()
        {
            --m_at;
            return *this;
        }
        const_iterator& operator+=(difference_type n)
        {
            m_at += n;
            return *this;
        }
        const_iterator operator+(difference_type n) const { return const_iterator(m_table, m_at + n); }
        difference_type operator-(const const_iterator& other) const { return m_at - other.m_at; }
        Polygon* operator[](difference_type n) const { return m_table[m_at[n]]; }
        // Compares only the place in the index array, so both iterators must come from the same
        // list.
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }
        bool operator<(const const_iterator& other) const { return m_at < other.m_at; }

    private:
        Polygon* const* m_table;
        const std::uint32_t* m_at;
    };
    using value_type = Polygon*;
    using iterator = const_iterator;

    PolygonList(Polygon* const* table, const std::uint32_t* indices, std::size_t count)
        : m_table(table), m_indices(indices), m_count(count)
    {
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    Polygon* operator[](std::size_t i) const { return m_table[m_indices[i]]; }
    Polygon* front() const { return (*this)[0]; }
    // Unchecked, like front(): on an empty list m_count - 1 wraps round to the largest size_t, so
    // test empty() first.
    Polygon* back() const { return (*this)[m_count - 1]; }
    const_iterator begin() const { return const_iterator(m_table, m_indices); }
    const_iterator end() const { return const_iterator(m_table, m_indices + m_count); }
    // A copy that stays valid while the mesh changes.
    std::vector<Polygon*> ToVector() const { return std::vector<Polygon*>(begin(), end()); }
    // The polygons' indices in the mesh, in list order.
    const std::uint32_t* GetIndices() const { return m_indices; }

private:
    Polygon* const* m_table;
    const std::uint32_t* m_indices;
    std::size_t m_count;
};

} // namespace MeshLib
