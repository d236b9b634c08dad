#pragma once

#include "zelk/geometry/Color.h"
#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Geometry {

// A vertex of a scene object's mesh arrays.
struct RenderableVertex {
    Math::Point position;
    Math::Vector vector;
    Math::Vector normal; // filled by the scene objects' normal computation
    Color colors[3] = { Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1) };
    std::uint8_t flag = 0;
    std::int32_t value = 0;

    RenderableVertex() = default;
    explicit RenderableVertex(const Math::Point& p) : position(p) {}
};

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
