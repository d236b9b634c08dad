#pragma once

#include "zelk/math/Color.h"
#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Geometry {

// A vertex of a scene object's mesh arrays. Importers, jobs, the study reader, mesh editing and the
// renderer read and write these fields directly. The soft-tissue pull of a simulated gum is kept
// beside these records by its object, not in them.
struct RenderableVertex {
    Math::Point position;  // model space
    Math::Vector normal;   // normalised sum of the normals of the smooth faces using the vertex
    Color color { 1, 1, 1, 1 };
    Color sourceColor { 1, 1, 1, 1 };   // unadjusted scan colour, saved with the study
    Color adjustedColor { 1, 1, 1, 1 }; // sourceColor after brightness and gamma
    std::int32_t meshTag = 0;           // carried to and from the polygon-mesh vertex while editing
    std::uint8_t original = 0;          // 1: part of the original scanned model

    RenderableVertex() = default;
    explicit RenderableVertex(const Math::Point& p) : position(p) {}
};

} // namespace Zelk::Geometry
