#pragma once

#include <unordered_set>

namespace MeshLib {

// An unordered group of elements of a mesh, hashed on the pointer; does not own them.
// Its iteration order is the hash set's own.
template <typename T>
class PointerSet : public std::unordered_set<T*> {
public:
    using std::unordered_set<T*>::unordered_set;

    bool Contains(T* element) const { return this->find(element) != this->end(); }

    // Vertex sets only: moves each vertex toward the centroid of its neighbours as they were
    // before the call; factor 0 to 1 per iteration. A vertex without neighbours stays.
    void Smooth(int iterations, double factor) const;
};

class Vertex;
template <>
void PointerSet<Vertex>::Smooth(int iterations, double factor) const;

} // namespace MeshLib
