#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace MeshLib {

class Vertex;

// The corners of a polygon: a triangle's three in place, longer outlines in one heap array, so
// that a mesh of millions of triangles makes no allocation per polygon. Fixed once built.
class CornerList {
public:
    using value_type = Vertex*;
    using const_iterator = Vertex* const*;

    CornerList() = default;
    explicit CornerList(const std::vector<Vertex*>& corners) : CornerList(corners.data(), corners.size()) {}
    CornerList(Vertex* const* corners, std::size_t count) : m_size(static_cast<std::uint32_t>(count))
    {
        Vertex** target = m_inline;
        if (m_size > kInline)
            target = m_heap = new Vertex*[m_size];
        if (m_size > 0)
            std::memcpy(target, corners, m_size * sizeof(Vertex*));
    }
    ~CornerList() { clear(); }
    CornerList(const CornerList&) = delete;
    CornerList& operator=(const CornerList&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    bool IsOnHeap() const { return m_size > kInline; }
    Vertex* const* data() const { return m_size > kInline ? m_heap : m_inline; }
    Vertex* operator[](std::size_t i) const { return data()[i]; }
    Vertex* front() const { return data()[0]; }
    Vertex* back() const { return data()[m_size - 1]; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_size; }

    void clear()
    {
        if (m_size > kInline)
            delete[] m_heap;
        m_size = 0;
    }

private:
    static constexpr std::uint32_t kInline = 3;

    union {
        Vertex* m_inline[kInline];
        Vertex** m_heap;
    };
    std::uint32_t m_size = 0;
};

} // namespace MeshLib
