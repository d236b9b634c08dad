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

} // namespace MeshLibTest
