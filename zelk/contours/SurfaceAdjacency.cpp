/*
 * Builds the vertex-to-faces lists by counting, summing and filling, then answers which face lies
 * across an edge by scanning the list of one of its ends.
 */
#include "zelk/contours/SurfaceAdjacency.h"

#include "zelk/contours/ContourMesh.h"

namespace Zelk::Contours {

namespace {

bool HasCorners(const ContourMesh& mesh, const Geometry::RenderableFace& face)
{
    return face.indices[0] < mesh.vertexCount && face.indices[1] < mesh.vertexCount
        && face.indices[2] < mesh.vertexCount;
}

} // namespace

void SurfaceAdjacency::Build(const ContourMesh& mesh)
{
    // With an unusable mesh the starts stay all zero, so each vertex has an empty range.
    m_start.assign(static_cast<std::size_t>(mesh.vertexCount) + 1, 0);
    m_faces.clear();
    if (!mesh.IsUsable())
        return;
    for (unsigned f = 0; f < mesh.faceCount; ++f)
        if (HasCorners(mesh, mesh.faces[f]))
            for (std::uint32_t v : mesh.faces[f].indices)
                ++m_start[v + 1];
    // Counts sit one place up, so the sums become starts: faces (0,1,2) and (0,2,3) on four
    // vertices count 0,2,1,2,1 and sum to 0,2,3,5,6.
    for (std::size_t v = 1; v < m_start.size(); ++v)
        m_start[v] += m_start[v - 1];
    m_faces.resize(m_start.back());
    std::vector<std::uint32_t> fill(m_start.begin(), m_start.end() - 1);
    // Faces go in ascending order, so a search over a vertex's entries meets them in index order.
    for (unsigned f = 0; f < mesh.faceCount; ++f)
        if (HasCorners(mesh, mesh.faces[f]))
            for (std::uint32_t v : mesh.faces[f].indices)
                m_faces[fill[v]++] = f;
}

int SurfaceAdjacency::FindFaceAcross(const ContourMesh& mesh, std::uint32_t a, std::uint32_t b, int excludedFace) const
{
    // Also covers a table never built, whose m_start is empty. The mesh must be the one given to
    // Build, since the entries index its faces.
    if (static_cast<std::size_t>(a) + 1 >= m_start.size())
        return -1;
    for (std::uint32_t k = m_start[a]; k < m_start[a + 1]; ++k) {
        const std::uint32_t f = m_faces[k];
        if (static_cast<int>(f) == excludedFace)
            continue;
        const std::uint32_t* c = mesh.faces[f].indices;
        if (c[0] == b || c[1] == b || c[2] == b)
            return static_cast<int>(f);
    }
    return -1;
}

} // namespace Zelk::Contours
