#pragma once

#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace MeshLib {

// A closed ring of mesh elements that finds the neighbours of an element and takes an element
// out in constant expected time. Does not own the elements. Instantiated for Vertex and Polygon.
template <typename T>
class PointerLoop {
public:
    struct Links {
        T* previous = nullptr;
        T* next = nullptr;
    };
    using Map = std::unordered_map<T*, Links>;

    PointerLoop() = default;
    // Element i is linked to elements i - 1 and i + 1, cyclically. A path of fewer than three
    // elements gives an empty loop and an error line. An element that occurs twice keeps the links
    // of its last occurrence, so the loop then falls into several cycles.
    explicit PointerLoop(const std::vector<T*>& path);

    std::size_t Size() const { return m_links.size(); }
    bool IsEmpty() const { return m_links.empty(); }
    bool Contains(T* element) const { return m_links.find(element) != m_links.end(); }
    // Null when the element is not in the loop.
    T* Next(T* element) const;
    T* Previous(T* element) const;
    // From `from` along the next links up to and including `to`, at most Size() steps; empty
    // when either is not in the loop or the links are broken.
    PointerPath<T> Path(T* from, T* to) const;
    // Takes the element out and joins its neighbours; false (and an error line) when the element
    // is not in the loop.
    bool Remove(T* element);
    PointerSet<T> ToSet() const;
    // Vertex loops only: moves every vertex toward the mean of itself and its two loop
    // neighbours; factor 0 to 1 per iteration.
    void Smooth(unsigned iterations, double factor) const;

    const Map& GetLinks() const { return m_links; }
    typename Map::const_iterator begin() const { return m_links.begin(); }
    typename Map::const_iterator end() const { return m_links.end(); }

private:
    Map m_links;
};

class Vertex;
class Polygon;
template <>
void PointerLoop<Vertex>::Smooth(unsigned iterations, double factor) const;
extern template class PointerLoop<Vertex>;
extern template class PointerLoop<Polygon>;

} // namespace MeshLib
