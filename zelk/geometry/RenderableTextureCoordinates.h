#pragma once

namespace Zelk::Geometry {

// Texture coordinates of one face: a (u, v) pair per corner, in face order.
struct RenderableTextureCoordinates {
    float uv[3][2] = { { 0.0f, 0.0f }, { 0.0f, 0.0f }, { 0.0f, 0.0f } };
};

} // namespace Zelk::Geometry
