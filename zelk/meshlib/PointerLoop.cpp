/*
 * Keeps a ring of elements as a hash map from each element to its two neighbours, so stepping and
 * removal need only lookups. The constructor sets the links, Remove rejoins them around a gap, and
 * Path follows the next links from one element to another.
 */
#include "zelk/meshlib/PointerLoop.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"

namespace MeshLib {

template <typename T>
PointerLoop<T>::PointerLoop(const std::vector<T*>& path)
{
    const std::size_t n = path.size();
    if (n < 3) {
        MESHLIB_LOG_ERROR("PointerLoop(): vector with less than 3 elements");
        return;
    }
    m_links.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Links& links = m_links[path[i]];
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n =
        // 4, element 0 gets element 3 as its previous.
        links.previous = path[(i + n - 1) % n];
        links.next = path[(i + 1) % n];
    }
}

template <typename T>
T* PointerLoop<T>::Next(T* element) const
{
    auto it = m_links.find(element);
    return it == m_links.end() ? nullptr : it->second.next;
}

template <typename T>
T* PointerLoop<T>::Previous(T* element) const
{
    auto it = m_links.find(element);
    return it == m_links.end() ? nullptr : it->second.previous;
}

template <typename T>
PointerPath<T> PointerLoop<T>::Path(T* from, T* to) const
{
    PointerPath<T> path;
    if (!Contains(from) || !Contains(to))
        return path;
    path.push_back(from);
    if (from == to)
        return path;
    T* current = from;
    for (std::size_t step = 0; step < m_links.size(); ++step) {
        T* next = Next(current);
        if (!next) {
            MESHLIB_LOG_ERROR("Invalid path detected, starts at", from->GetIndex());
            return {};
        }
        if (next == current) {
            MESHLIB_LOG_ERROR("Invalid path detected, vertex points to itself", current->GetIndex());
            return {};
        }
        // Coming back to the start without meeting `to` means the two lie in separate cycles,
        // which a repeated element in the constructor's path can cause.
        if (next == from) {
            MESHLIB_LOG_ERROR("There is no path connecting vertices", from->GetIndex(), to->GetIndex());
            return {};
        }
        path.push_back(next);
        if (next == to)
            break;
        current = next;
    }
    return path;
}

// Removing B from A, B, C sets A's next to C and C's previous to A. The size may fall below three:
// a single element left over is linked to itself.
template <typename T>
bool PointerLoop<T>::Remove(T* element)
{
    auto it = m_links.find(element);
    if (it == m_links.end()) {
        MESHLIB_LOG_ERROR("PointerLoop::Remove() element not in the loop");
        return false;
    }
    T* before = it->second.previous;
    T* after = it->second.next;
    if (!before)
        MESHLIB_LOG_ERROR("PointerLoop::Remove() before = nullptr");
    if (!after)
        MESHLIB_LOG_ERROR("PointerLoop::Remove() after = nullptr");
    // The neighbours are copied out beforehand because erasing invalidates the iterator.
    m_links.erase(it);
    if (before) {
        auto beforeIt = m_links.find(before);
        // The lookup fails when the last element is removed, since it was its own neighbour and is
        // already erased.
        if (beforeIt != m_links.end())
            beforeIt->second.next = after;
    }
    if (after) {
        auto afterIt = m_links.find(after);
        if (afterIt != m_links.end())
            afterIt->second.previous = before;
    }
    return true;
}

template <typename T>
PointerSet<T> PointerLoop<T>::ToSet() const
{
    PointerSet<T> set;
    set.reserve(m_links.size());
    for (const auto& entry : m_links)
        set.insert(entry.first);
    return set;
}

// The member templates are defined only in this source file, so another element type needs its own
// instantiation here.
template class PointerLoop<Vertex>;
template class PointerLoop<Polygon>;

} // namespace MeshLib
