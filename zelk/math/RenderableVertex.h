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

} // namespace Zelk::Geometry
