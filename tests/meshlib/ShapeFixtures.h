#pragma once

#include "zelk/meshlib/Mesh.h"

#include <gtest/gtest.h>

#include <vector>

namespace MeshLibTest {

// A flat (nx + 1) x (ny + 1) grid of vertices at the given spacing in the z = 0 plane, each cell
// split along its (i, j)-(i + 1, j + 1) diagonal, normals +z. Vertex (i, j) is returned by
// GridVertex; interior vertices have six neighbours.
class Grid {
public:
    Grid(MeshLib::Mesh& mesh, unsigned nx, unsigned ny, double spacing = 1.0, glm::dvec3 offset = {})
        : m_nx(nx), m_ny(ny)
    {
        for (unsigned j = 0; j <= ny; ++j) {
            for (unsigned i = 0; i <= nx; ++i)
                m_vertices.push_back(mesh.AddVertex(offset + glm::dvec3(i * spacing, j * spacing, 0.0)));
        }
        for (unsigned j = 0; j < ny; ++j) {
            for (unsigned i = 0; i < nx; ++i) {
                MeshLib::Vertex* a = At(i, j);
                MeshLib::Vertex* b = At(i + 1, j);
                MeshLib::Vertex* c = At(i + 1, j + 1);
                MeshLib::Vertex* d = At(i, j + 1);
                EXPECT_NE(mesh.AddPolygon({a, b, c}, false), nullptr);
                EXPECT_NE(mesh.AddPolygon({a, c, d}, false), nullptr);
            }
        }
    }

    MeshLib::Vertex* At(unsigned i, unsigned j) const { return m_vertices[j * (m_nx + 1) + i]; }
    const std::vector<MeshLib::Vertex*>& Vertices() const { return m_vertices; }
    unsigned Nx() const { return m_nx; }
    unsigned Ny() const { return m_ny; }

private:
    unsigned m_nx;
    unsigned m_ny;
    std::vector<MeshLib::Vertex*> m_vertices;
};

// A closed axis-aligned cube from `low` to `low + size` made of six quads facing outwards.
inline void BuildCube(MeshLib::Mesh& mesh, double size = 1.0, glm::dvec3 low = {})
{
    std::vector<MeshLib::Vertex*> v;
    for (int k = 0; k < 8; ++k)
        v.push_back(mesh.AddVertex(low + size * glm::dvec3(k & 1, (k >> 1) & 1, (k >> 2) & 1)));
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        EXPECT_NE(mesh.AddPolygon({v[f[0]], v[f[1]], v[f[2]], v[f[3]]}, false), nullptr);
}

} // namespace MeshLibTest
