#pragma once

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <cstdint>
#include <vector>

namespace ZelkTest {

// A jaw's working mesh built face by face for the contour tests.
struct WorkingMesh {
    std::vector<Zelk::Geometry::WorkingFace> faces;
    std::vector<Zelk::Geometry::WorkingVertexD> vertices;

    unsigned AddVertex(double x, double y, double z)
    {
        vertices.emplace_back(Zelk::Math::PointD(x, y, z));
        return static_cast<unsigned>(vertices.size() - 1);
    }
    void AddFace(unsigned a, unsigned b, unsigned c, std::uint8_t flags = 0)
    {
        Zelk::Geometry::WorkingFace f;
        f.face.indices[0] = a;
        f.face.indices[1] = b;
        f.face.indices[2] = c;
        f.face.flags = flags;
        faces.push_back(f);
    }
};

// A flat grid of nx by ny unit cells, two faces per cell: (v00, v10, v11) and (v00, v11, v01).
inline WorkingMesh MakeUnitGrid(unsigned nx, unsigned ny)
{
    WorkingMesh mesh;
    for (unsigned y = 0; y <= ny; ++y)
        for (unsigned x = 0; x <= nx; ++x)
            mesh.AddVertex(x, y, 0);
    for (unsigned y = 0; y < ny; ++y)
        for (unsigned x = 0; x < nx; ++x) {
            const unsigned v = y * (nx + 1) + x;
            mesh.AddFace(v, v + 1, v + nx + 2);
            mesh.AddFace(v, v + nx + 2, v + nx + 1);
        }
    return mesh;
}

} // namespace ZelkTest
