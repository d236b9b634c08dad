#pragma once

#include <cstddef>
#include <vector>

namespace MeshLib {

// One optional attribute of every element of a kind, indexed like the elements. It takes no
// memory until an element gets a value other than the default, so a mesh pays only for the
// attributes it uses.
template <typename T>
class AttributeArray {
public:
    explicit AttributeArray(const T& fallback = T()) : m_fallback(fallback) {}

    bool IsActive() const { return !m_values.empty(); }
    const T& Get(std::size_t i) const { return m_values.empty() ? m_fallback : m_values[i]; }
    // count is the number of elements the owner has now.
    void Set(std::size_t i, const T& value, std::size_t count)
    {
        if (m_values.empty()) {
            if (value == m_fallback)
                return;
            m_values.assign(count, m_fallback);
        }
        m_values[i] = value;
    }
    void Add()
    {
        if (!m_values.empty())
            m_values.push_back(m_fallback);
    }
    // The last element moves into the gap left by element i, as the owner's lists do.
    void Remove(std::size_t i)
    {
        if (m_values.empty())
            return;
        m_values[i] = m_values.back();
        m_values.pop_back();
        if (m_values.empty())
            m_values.shrink_to_fit();
    }
    void Reserve(std::size_t count)
    {
        if (!m_values.empty())
            m_values.reserve(count);
    }
    void Clear() { std::vector<T>().swap(m_values); }
    // As Clear, keeping the room; the array is unused again until a value is set.
    void Empty() { m_values.clear(); }

private:
    std::vector<T> m_values;
    T m_fallback;
};

} // namespace MeshLib
