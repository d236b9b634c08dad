#pragma once

#include "zelk/math/RenderableVertex.h"

#include <cstdint>

namespace Zelk::Geometry {

// Working copy of a vertex while a mesh is split or cut. The cut first keeps the vertex's side of the
// plane in newIndex, then its index in the new mesh.
struct WorkingVertex {
    std::int32_t newIndex = 0;
    bool used = false;
    RenderableVertex vertex;

    WorkingVertex() = default;
    explicit WorkingVertex(const Math::Point& p) : vertex(p) {}
};

} // namespace Zelk::Geometry
