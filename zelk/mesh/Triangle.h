#pragma once

#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Mesh {

// A triangle of the indexed triangle mesh; corners in winding order, normal by the right-hand rule.
struct Triangle {
    std::int32_t vertices[3] = { -1, -1, -1 };
    Math::Vector normal;
    // 1 = shaded flat (fills and generated shapes), 0 = smooth (faces copied from a scene object).
    std::uint8_t flat = 1;
    std::uint8_t selected = 0;
    std::uint8_t deleted = 0;

    Triangle() = default;
    Triangle(std::int32_t a, std::int32_t b, std::int32_t c) : vertices { a, b, c } {}
};

} // namespace Zelk::Mesh
