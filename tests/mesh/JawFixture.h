#pragma once

#include "zelk/mesh/Mesh.h"

#include <cmath>

// An open jaw-like scan: a horseshoe-wide bowl over a grid, cut flat at the rear (greatest y), its
// rim near z = 0 with a small ripple and its floor up to depth beyond the rim, away from the base.
// The upper jaw's base lies towards +z, the lower jaw's towards -z. Triangles face away from the
// solid (counter-clockwise seen from outside) unless inward is set.
namespace MeshFixtures {

inline Zelk::Mesh::Mesh MakeJawScan(bool upper, int nx = 24, int ny = 20, float depth = 6.0f, bool inward = false)
{
    Zelk::Mesh::Mesh mesh;
    const float side = upper ? 1.0f : -1.0f;
    const auto index = [nx](int i, int j) { return j * nx + i; };
    for (int j = 0; j < ny; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(ny - 1);
        const float y = -10.0f + 16.0f * v;
        const float halfWidth = 12.0f * std::sqrt(1.0f - (y / 11.0f) * (y / 11.0f));
        for (int i = 0; i < nx; ++i) {
            const float u = 2.0f * static_cast<float>(i) / static_cast<float>(nx - 1) - 1.0f;
            const float x = u * halfWidth;
            const float bowl = std::sqrt(std::max(0.0f, 1.0f - u * u)) * std::sqrt(v * (2.0f - v));
            const float ripple = 0.3f * std::sin(0.9f * x) * std::cos(0.7f * y);
            mesh.AddVertex(x, y, side * (-depth * bowl + ripple * bowl));
        }
    }
    // Seen from +z these run counter-clockwise; the upper jaw's solid lies on the +z side.
    const bool flip = upper != inward;
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = index(i, j), b = index(i + 1, j), c = index(i + 1, j + 1), d = index(i, j + 1);
            if (flip) {
                mesh.AddTriangle(a, c, b, 0);
                mesh.AddTriangle(a, d, c, 0);
            } else {
                mesh.AddTriangle(a, b, c, 0);
                mesh.AddTriangle(a, c, d, 0);
            }
        }
    }
    return mesh;
}

} // namespace MeshFixtures
