#pragma once

#include "zelk/contours/SurfaceAdjacency.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstdint>
#include <vector>

namespace MeshLib {
struct VertexNeighbours;
} // namespace MeshLib

namespace Zelk::Contours {

struct ContourMesh;

// A crease narrower than the mesh's cells: the mesh holds its corners here and there, a wall's
// corner or two between them, and a face bridges its bottom. A line along it steps from one of its
// corners to the next across those walls, where the cut splits the faces between them in the
// plane along the view, and lies at its bottom between the corners.
class NarrowCreases {
public:
    // A corner is a crease's where its path weight is under crease.
    NarrowCreases(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours, const double* weights, double crease);
    // Whether every face round v is turned the same way to the view: the surface there is seen
    // whole along it, no overhang over it.
    bool SeenWhole(std::uint32_t v, const Math::VectorD& view) const;
    // The crease corners a step from the crease corner v reaches across up to two wall corners,
    // all seen whole along the view; none that the crease joins to v round those walls (where
    // it runs on or turns, the line keeps to its corners).
    const std::vector<std::uint32_t>& StepsAcross(std::uint32_t v, const Math::VectorD& view) const;
    // The point of the surface over the crease's bottom along the view, for the corner v of a line
    // running along way there (across the view): the walls either side, each fitted by a straight
    // rise across the way from the corners round v, meet there. False where they make no valley
    // or meet past the corners next to v across it (the mesh holds the crease at v), or where the
    // surface round v is not seen whole.
    bool Bottom(std::uint32_t v, const Math::VectorD& way, const Math::VectorD& view, Math::PointD& bottom) const;

private:
    bool IsCrease(std::uint32_t v) const { return m_weights[v] < m_crease; }
    bool SurfaceOver(std::uint32_t v, const Math::PointD& at, const Math::VectorD& view, Math::PointD& hit) const;

    const ContourMesh& m_mesh;
    const MeshLib::VertexNeighbours& m_neighbours;
    const double* m_weights;
    double m_crease;
    SurfaceAdjacency m_facesRound;
    // Scratch of StepsAcross, kept between calls.
    mutable std::vector<std::uint32_t> m_ball, m_joined, m_front, m_next, m_walls, m_steps;
};

} // namespace Zelk::Contours
