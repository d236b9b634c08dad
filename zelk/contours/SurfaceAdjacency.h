#pragma once

#include <cstdint>
#include <vector>

namespace Zelk::Contours {

struct ContourMesh;

// The faces around every vertex of a contour's mesh, as two flat arrays, for walks that step from
// face to face across edges. Built once per walk or per run of walks; valid while the mesh is.
class SurfaceAdjacency {
public:
    SurfaceAdjacency() = default;
    explicit SurfaceAdjacency(const ContourMesh& mesh) { Build(mesh); }

    // Faces whose corners are not vertices of the mesh are left out.
    void Build(const ContourMesh& mesh);
    // The faces round vertex v, in index order: [first, last).
    const std::uint32_t* FacesBegin(std::uint32_t v) const { return m_faces.data() + m_start[v]; }
    const std::uint32_t* FacesEnd(std::uint32_t v) const { return m_faces.data() + m_start[v + 1]; }
    // The first face after the excluded one, in index order, that holds both a and b; -1 when none.
    int FindFaceAcross(const ContourMesh& mesh, std::uint32_t a, std::uint32_t b, int excludedFace) const;

private:
    std::vector<std::uint32_t> m_start; // vertex -> first entry in m_faces; one more than the vertices
    std::vector<std::uint32_t> m_faces;
};

} // namespace Zelk::Contours
