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
};

} // namespace MeshLib
