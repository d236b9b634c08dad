#include "zelk/contours/GrowingMeshEdges.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Contours {

namespace {

constexpr std::size_t kMaxListItems = 65535;

} // namespace

bool GrowingMeshEdges::Reset(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount)
{
    m_pairs.clear();
    m_vertexCount = 0;
    m_sharing.clear();
    m_border.clear();
    m_faces = 0;
    return Update(faces, vertexCount);
}

bool GrowingMeshEdges::Update(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount)
{
    if (m_vertexCount < vertexCount) {
        m_vertexCount = vertexCount;
        if (m_kept == Kept::BorderAndPairs)
            m_pairs.resize(vertexCount);
    }
    // Three edges a face at most, most of them shared by two: a table made large enough once.
    if (m_faces == 0)
        m_sharing.reserve(faces.size() * 3 / 2 + 16);
    for (; m_faces < faces.size(); ++m_faces)
        if (!AddFace(faces, static_cast<std::uint32_t>(m_faces)))
            return false;
    return true;
}

bool GrowingMeshEdges::AddFace(std::vector<Geometry::WorkingFace>& faces, std::uint32_t face)
{
    Geometry::WorkingFace& f = faces[face];
    if (f.partNumber != 0) {
        f.removed = true;
        return true;
    }
    const std::uint32_t* c = f.face.indices;
    for (int n = 0; n < 3; ++n) {
        if (c[n] >= m_vertexCount) {
            Utils::Log("GrowingMeshEdges face %u has a corner beyond the vertices", face);
            return false;
        }
        // Two pairs a corner: the edges to both other corners.
        if (m_kept == Kept::BorderAndPairs && m_pairs[c[n]].size() + 4 > kMaxListItems) {
            Utils::Log("GrowingMeshEdges vertex %u has more than %zu connections", c[n], kMaxListItems);
            return false;
        }
    }
    const std::uint32_t p = c[0], q = c[1], r = c[2];
    // The order the full build appends them in.
    const std::uint32_t pairs[6][2] = { { p, q }, { q, r }, { r, p }, { q, p }, { r, q }, { p, r } };
    if (m_kept == Kept::BorderAndPairs)
        for (const auto& e : pairs) {
            m_pairs[e[0]].push_back(e[1]);
            m_pairs[e[0]].push_back(face);
        }
    for (std::uint32_t side = 0; side < 3; ++side) {
        const std::uint32_t i = std::min(c[side], c[(side + 1) % 3]);
        const std::uint32_t j = std::max(c[side], c[(side + 1) % 3]);
        Sharing& sharing = m_sharing[(std::uint64_t(i) << 32) | j];
        ++sharing.count;
        if (sharing.count == 1) {
            sharing.face = face;
            sharing.side = side;
            // Against the face: where the face runs from i to j the border edge runs from j to i.
            bool forward = false;
            for (int n = 0; n < 3; ++n)
                forward = forward || (c[n] == i && c[(n + 1) % 3] == j);
            m_border.emplace(BorderKey { i, face, side },
                forward ? Geometry::Edge(static_cast<int>(j), static_cast<int>(i))
                        : Geometry::Edge(static_cast<int>(i), static_cast<int>(j)));
        } else if (sharing.count == 2) {
            m_border.erase(BorderKey { i, sharing.face, sharing.side });
        } else if (sharing.count == 3 && m_logCrowded) {
            Utils::Log("edge connected with %u triangles", sharing.count);
        }
    }
    return true;
}

std::vector<Geometry::Edge> GrowingMeshEdges::GetBorder() const
{
    std::vector<Geometry::Edge> border;
    border.reserve(m_border.size());
    for (const auto& [key, edge] : m_border)
        border.push_back(edge);
    return border;
}

} // namespace Zelk::Contours
