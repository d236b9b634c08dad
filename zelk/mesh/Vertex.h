#pragma once

#include "zelk/math/Vector.h"
#include "zelk/mesh/TriangleSet.h"

#include <cstdint>

namespace Zelk::Mesh {

// A vertex of the indexed triangle mesh. Copies keep every field, mark included: the algorithms
// keep scratch values in mark while the vertex array grows and while the mesh is compacted.
struct Vertex {
    Math::Point position;
    // A vertex made from a position alone has a zero normal and opaque white colour until the owner
    // or the normal recalculation sets them.
    Math::Vector normal;
    float color[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    TriangleSet triangles;
    std::uint8_t deleted = 0;
    std::int32_t mark = 0;

    Vertex() = default;
    explicit Vertex(const Math::Point& p) : position(p) {}
    Vertex(float x, float y, float z) : position(x, y, z) {}
};

} // namespace Zelk::Mesh
