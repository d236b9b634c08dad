#pragma once

#include "zelk/math/PointD.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// A mesh's faces by the cubes of at least a side their corners lie in, over the box of its corners:
// the faces with a corner nearer than the side to a place have one in the 27 cubes round it. Made
// once for a jaw whose faces and corners stay put while its contours' points are tied to them;
// it reads them while it lives.
class FacesNearCorners {
public:
    FacesNearCorners(const std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
        double side);
    double Side() const { return m_side; }
    // The faces with a corner nearer than reach (at most the side) to the place, each once, in
    // the faces' order.
    void FacesRound(const Math::PointD& place, double reach, std::vector<std::uint32_t>& out) const;

private:
    int Cube(double c, int axis) const;
    std::size_t CubeOf(const Math::PointD& p) const;

    const std::vector<Geometry::WorkingFace>& m_meshFaces;
    const std::vector<Geometry::WorkingVertexD>& m_vertices;
    double m_side = 1.0;
    double m_low[3] = { 0.0, 0.0, 0.0 };
    int m_count[3] = { 0, 0, 0 };
    // A cube's faces run from m_start[cube] to m_start[cube + 1] in m_faces.
    std::vector<std::uint32_t> m_start, m_faces;
};

} // namespace Zelk::Contours
