#pragma once

#include "zelk/math/VertexD.h"

#include <cstdint>

namespace Zelk::Geometry {

// Working copy of a double-precision vertex in the contour clipping and the mesh booleans.
struct WorkingVertexD {
    std::int32_t newIndex = 0;
    bool used = false;
    VertexD vertex;

    WorkingVertexD() = default;
    explicit WorkingVertexD(const Math::PointD& p) : vertex(p) {}
};

} // namespace Zelk::Geometry
