#pragma once

#include <vector>

namespace MeshLib {

// An ordered run of elements of a mesh; does not own them and may hold one twice.
template <typename T>
class PointerPath : public std::vector<T*> {
public:
    using std::vector<T*>::vector;
    PointerPath() = default;
    PointerPath(const std::vector<T*>& other) : std::vector<T*>(other) {}
    PointerPath(std::vector<T*>&& other) : std::vector<T*>(std::move(other)) {}

    // Vertex paths only: moves every vertex but the two ends toward the weighted mean of itself
    // (centreWeight) and its two path neighbours (weight 1 each); factor 0 to 1 per iteration.
    void Smooth(unsigned iterations, double factor, double centreWeight) const;
};

class Vertex;
template <>
void PointerPath<Vertex>::Smooth(unsigned iterations, double factor, double centreWeight) const;

} // namespace MeshLib
