#pragma once

#include "zelk/mesh/Mesh.h"

#include <cmath>
#include <random>

// Small meshes built in code for the mesh tests and benchmarks.
namespace MeshFixtures {

// A closed axis-aligned box with outward-facing triangles; vertex i has bit 0 = max x, bit 1 = max
// y, bit 2 = max z.
inline Zelk::Mesh::Mesh MakeBox(float x0, float y0, float z0, float x1, float y1, float z1)
{
    Zelk::Mesh::Mesh mesh;
    for (int i = 0; i < 8; ++i)
        mesh.AddVertex((i & 1) ? x1 : x0, (i & 2) ? y1 : y0, (i & 4) ? z1 : z0);
    // Two triangles per face, counter-clockwise seen from outside.
    const int faces[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 }, { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    for (const auto& f : faces) {
        mesh.AddTriangle(f[0], f[1], f[2], 1);
        mesh.AddTriangle(f[0], f[2], f[3], 1);
    }
    return mesh;
}

inline Zelk::Mesh::Mesh MakeUnitCube() { return MakeBox(0, 0, 0, 1, 1, 1); }

// A regular grid of nx x ny vertices with the given spacing in the x-y plane, each cell split along
// one diagonal, facing +z. Vertex (i, j) has index j * nx + i.
inline Zelk::Mesh::Mesh MakeGrid(int nx, int ny, float spacing = 1.0f, bool alternateDiagonals = false)
{
    Zelk::Mesh::Mesh mesh;
    mesh.Reserve(nx * ny, 2 * (nx - 1) * (ny - 1));
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i)
            mesh.AddVertex(i * spacing, j * spacing, 0.0f);
    }
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i, b = a + 1, c = a + nx + 1, d = a + nx;
            if (alternateDiagonals && (i + j) % 2) {
                mesh.AddTriangle(a, b, d, 0);
                mesh.AddTriangle(b, c, d, 0);
            } else {
                mesh.AddTriangle(a, b, c, 0);
                mesh.AddTriangle(a, c, d, 0);
            }
        }
    }
    return mesh;
}

// A closed, outward-facing, non-convex blob (a sphere with bumps) of about 2 * rings * segments
// triangles around centre (cx, cy, cz).
inline Zelk::Mesh::Mesh MakeBlob(int rings, int segments, float radius, float cx = 0, float cy = 0, float cz = 0)
{
    Zelk::Mesh::Mesh mesh;
    const float pi = 3.14159265f;
    const auto surface = [&](float theta, float phi) {
        const float r = radius * (1.0f + 0.2f * std::sin(3.0f * theta) * std::cos(2.0f * phi));
        return Zelk::Math::Point(cx + r * std::sin(theta) * std::cos(phi), cy + r * std::sin(theta) * std::sin(phi), cz + r * std::cos(theta));
    };
    const int top = mesh.AddVertex(surface(0.0f, 0.0f));
    for (int i = 1; i < rings; ++i) {
        for (int j = 0; j < segments; ++j)
            mesh.AddVertex(surface(pi * i / rings, 2.0f * pi * j / segments));
    }
    const int bottom = mesh.AddVertex(surface(pi, 0.0f));
    const auto ring = [&](int i, int j) { return 1 + (i - 1) * segments + (j % segments); };
    for (int j = 0; j < segments; ++j) {
        mesh.AddTriangle(top, ring(1, j), ring(1, j + 1), 0);
        mesh.AddTriangle(bottom, ring(rings - 1, j + 1), ring(rings - 1, j), 0);
    }
    for (int i = 1; i + 1 < rings; ++i) {
        for (int j = 0; j < segments; ++j)
            mesh.AddQuad(ring(i, j), ring(i + 1, j), ring(i + 1, j + 1), ring(i, j + 1), 0);
    }
    return mesh;
}

} // namespace MeshFixtures
