#pragma once

#include "zelk/math/RenderableVertex.h"
#include "zelk/math/VectorD.h"

namespace Zelk::Geometry {

// Double-precision vertex of the contour clipping and the mesh booleans.
struct VertexD {
    Math::PointD position;
    Math::VectorD normal;

    VertexD() = default;
    explicit VertexD(const RenderableVertex& v) : position(v.position), normal(v.normal) {}
    explicit VertexD(const Math::PointD& p) : position(p) {}
};

} // namespace Zelk::Geometry
