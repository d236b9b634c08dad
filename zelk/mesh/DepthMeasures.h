#pragma once

#include "zelk/math/Matrix.h"

#include <limits>

namespace Zelk::Mesh {

class Mesh;

enum class DepthStatus {
    Measured,  // some pixel is covered by both meshes; distance holds the least gap
    NoContact, // the meshes do not face each other along the measuring direction
    Failed,    // no current context, or a shader, program or framebuffer could not be made
};

struct DepthResult {
    DepthStatus status = DepthStatus::Failed;
    // The least gap along the measuring direction, negative for an overlap; NaN unless Measured.
    float distance = std::numeric_limits<float>::quiet_NaN();
};

// One mesh as the scene draws it.
struct DepthObject {
    const Mesh* mesh = nullptr;
    // Takes mesh positions to world positions (drawing correction x global matrix x model matrix).
    Math::Matrix matrix;
    // Centre of the object's bounding box in world coordinates; the measuring direction runs from
    // the second object's centre to the first's.
    Math::Point center;
};

// The least gap between the two objects along the line joining their centres, measured by drawing
// both into a 512 x 512 float image that spans 80 units around the midpoint of the centres, across
// and along the line (0.15625 units per pixel). Needs a current OpenGL 2.1 compatibility context
// with float textures and framebuffer objects; leaves the caller's framebuffer, program, buffer
// binding and clear values as they were. The program and the image are made once per context.
DepthResult CalculatePenetrationDept(const DepthObject& first, const DepthObject& second);

// The least gap of the first mesh above the second along z, in the meshes' own coordinates, from a
// 4096 x 4096 image that fits both meshes with a margin of 2.5. Needs a current context that
// compiles GLSL 3.30 and renders to single-channel float textures.
DepthResult CalculateOcclusion(const Mesh& first, const Mesh& second);

} // namespace Zelk::Mesh
