#pragma once

#include "zelk/math/RenderableVertex.h"
#include "zelk/math/VectorD.h"

#include <cstdint>

namespace Zelk::Geometry {

// Double-precision vertex of the contour clipping and the mesh booleans.
struct VertexD {
    Math::PointD position;
    Math::VectorD normal;

    VertexD() = default;
    explicit VertexD(const RenderableVertex& v) : position(v.position), normal(v.normal) {}
    explicit VertexD(const Math::PointD& p) : position(p) {}
};

struct WorkingVertexD {
    std::int32_t newIndex = 0;
    bool used = false;
    VertexD vertex;

    WorkingVertexD() = default;
    explicit WorkingVertexD(const Math::PointD& p) : vertex(p) {}
};

} // namespace Zelk::Geometry
