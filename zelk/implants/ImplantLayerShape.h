#pragma once

#include "zelk/geometry/Renderable.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Implants {

// The turned triangles of one implant layer as mesh arrays, so the layer is picked like any
// scene mesh.
class ImplantLayerShape final : public Geometry::Renderable {
public:
    // Three corners per triangle; a trailing partial triangle is ignored. False when the arrays
    // cannot be made.
    bool Build(const std::vector<Math::Point>& triangles);
    Math::Matrix GetExportMatrix() const override { return Math::Matrix(); }
    std::size_t GetSourceSize() const { return m_sourceSize; }

private:
    std::size_t m_sourceSize = 0;
};

} // namespace Zelk::Implants
