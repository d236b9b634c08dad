#pragma once

#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <cstdint>
#include <vector>

namespace MeshLib {
struct VertexNeighbours;
} // namespace MeshLib

namespace Zelk::Contours {

struct ContourMesh;

// Where a crease narrower than the mesh's cells runs between a corner's neighbours: the mesh holds
// its corners on one wall or the other, a face bridges the bottom. Seen along the view, across the
// way a line runs along the crease at a corner, each wall's corners round it are fitted by a
// straight rise; the two rises meet at the crease's bottom.
class CreaseBottom {
public:
    CreaseBottom(const ContourMesh& mesh, const MeshLib::VertexNeighbours& neighbours);
    // The point of the surface over the crease's bottom along the view, for the corner v of a line
    // running along way there (across the view); false where the corners round v make no valley
    // across the way, or where its bottom lies past the corners next to v across it (the mesh
    // holds the crease at v).
    bool Find(std::uint32_t v, const Math::VectorD& way, const Math::VectorD& view, Math::PointD& bottom) const;

    // Whether every face round v is turned the same way to the view: the surface there is seen
    // whole along it, no overhang over it.
    bool SeenWhole(std::uint32_t v, const Math::VectorD& view) const;

private:
    bool SurfaceOver(std::uint32_t v, const Math::PointD& at, const Math::VectorD& view, Math::PointD& hit) const;

    const ContourMesh& m_mesh;
    const MeshLib::VertexNeighbours& m_neighbours;
    std::vector<std::uint32_t> m_faceStart, m_faces; // the faces round each corner
};

} // namespace Zelk::Contours
