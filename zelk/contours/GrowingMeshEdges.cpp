/*
 * Keeps the border of a growing face list current without rescanning the mesh. The first Update
 * goes through Build, which files the sides of all faces so far in one block sorted by smaller
 * vertex; later faces go one by one through AddFace, which counts an edge's sides over that block
 * and the table of later sides together. Take comes first for each face on both ways, since it
 * checks the corners that the others use as indices. Faces already taken are not read again for
 * changes until Reset.
 */
#include "zelk/contours/GrowingMeshEdges.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>

namespace Zelk::Contours {

namespace {

// Four list items a face corner: the pairs toward both other corners.
constexpr std::uint32_t kItemsPerCorner = 4;

// Side n runs from corner n to the next, side 2 back to corner 0. Corners 7, 2, 5 have the sides
// 2-7, 2-5 and 5-7.
std::uint32_t Low(const std::uint32_t* c, std::uint32_t side) { return std::min(c[side], c[(side + 1) % 3]); }
std::uint32_t High(const std::uint32_t* c, std::uint32_t side) { return std::max(c[side], c[(side + 1) % 3]); }

} // namespace

bool GrowingMeshEdges::Reset(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount)
{
    m_firstStart.clear();
    m_firstSides.clear();
    m_added.clear();
    m_border.clear();
    m_pairs.clear();
    m_corners.clear();
    m_vertexCount = 0;
    m_faces = 0;
    m_built = false;
    return Update(faces, vertexCount);
}

bool GrowingMeshEdges::Update(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount)
{
    // The vertex count only goes up; a smaller one passed later is ignored. The first faces'
    // starts are not extended here, which AddFace allows for.
    if (m_vertexCount < vertexCount) {
        m_vertexCount = vertexCount;
        m_corners.resize(vertexCount, 0);
        if (m_kept == Kept::BorderAndPairs)
            m_pairs.resize(vertexCount);
    }
    if (!m_built)
        return Build(faces);
    for (; m_faces < faces.size(); ++m_faces) {
        if (!Take(faces, static_cast<std::uint32_t>(m_faces)))
            return false;
        const Geometry::WorkingFace& f = faces[m_faces];
        if (f.partNumber == 0)
            AddFace(f, static_cast<std::uint32_t>(m_faces));
    }
    return true;
}

bool GrowingMeshEdges::Take(std::vector<Geometry::WorkingFace>& faces, std::uint32_t face)
{
    Geometry::WorkingFace& f = faces[face];
    if (f.partNumber != 0) {
        f.removed = true;
        return true;
    }
    const std::uint32_t* c = f.face.indices;
    for (int n = 0; n < 3; ++n)
        if (c[n] >= m_vertexCount) {
            Utils::Log("GrowingMeshEdges face %u has a corner beyond the vertices", face);
            return false;
        }
    // All three corners are checked before any is counted, so a refused face leaves the counts and
    // pairs as they were. At a limit of 65,535 items, 16,383 face corners at a vertex make 65,532
    // and a further one is refused.
    for (int n = 0; n < 3; ++n)
        if ((std::size_t(m_corners[c[n]]) + 1) * kItemsPerCorner > Geometry::VertexConnections::kMaxCount) {
            Utils::Log("GrowingMeshEdges vertex %u has more than %u connections", c[n], Geometry::VertexConnections::kMaxCount);
            return false;
        }
    for (int n = 0; n < 3; ++n)
        ++m_corners[c[n]];
    if (m_kept == Kept::BorderAndPairs) {
        const std::uint32_t p = c[0], q = c[1], r = c[2];
        // The order the full build appends them in.
        const std::uint32_t pairs[6][2] = { { p, q }, { q, r }, { r, p }, { q, p }, { r, q }, { p, r } };
        // Each corner gets two pairs, the four items counted above. Face 9 with corners 1, 2, 3
        // adds 2, 9 and then 3, 9 to the list of vertex 1.
        for (const auto& e : pairs) {
            m_pairs[e[0]].push_back(e[1]);
            m_pairs[e[0]].push_back(face);
        }
    }
    return true;
}

bool GrowingMeshEdges::Build(std::vector<Geometry::WorkingFace>& faces)
{
    m_firstStart.assign(m_vertexCount + 1, 0);
    for (; m_faces < faces.size(); ++m_faces) {
        // Taken in the counting pass already, so the filing pass below can use the corners
        // unchecked.
        if (!Take(faces, static_cast<std::uint32_t>(m_faces)))
            return false;
        const Geometry::WorkingFace& f = faces[m_faces];
        if (f.partNumber != 0)
            continue;
        for (std::uint32_t side = 0; side < 3; ++side)
            ++m_firstStart[Low(f.face.indices, side) + 1];
    }
    for (std::size_t v = 0; v < m_vertexCount; ++v)
        m_firstStart[v + 1] += m_firstStart[v];
    m_firstSides.resize(m_firstStart[m_vertexCount]);
    // Write positions that move on as sides are filed, while m_firstStart keeps the bounds that
    // AddFace looks up later.
    std::vector<std::uint32_t> next(m_firstStart.begin(), m_firstStart.end() - 1);
    for (std::size_t face = 0; face < faces.size(); ++face) {
        const Geometry::WorkingFace& f = faces[face];
        if (f.partNumber != 0)
            continue;
        for (std::uint32_t side = 0; side < 3; ++side) {
            const std::uint32_t low = Low(f.face.indices, side);
            m_firstSides[next[low]++] = { High(f.face.indices, side), static_cast<std::uint32_t>(face), side };
        }
    }
    // Filed in face order under each vertex: a side alone on its edge is a border edge.
    for (std::uint32_t low = 0; low < m_vertexCount; ++low) {
        const Side* begin = m_firstSides.data() + m_firstStart[low];
        const Side* end = m_firstSides.data() + m_firstStart[low + 1];
        for (const Side* s = begin; s != end; ++s) {
            int sharing = 0;
            // The side itself is counted as well, so 1 means no other face is on the edge. A
            // crowded edge is logged once for each of its sides.
            for (const Side* t = begin; t != end; ++t)
                sharing += t->high == s->high ? 1 : 0;
            if (sharing > 2 && m_logCrowded)
                Utils::Log("edge connected with %d triangles", sharing);
            if (sharing == 1)
                AddBorderEdge(faces[s->face].face.indices, low, s->high, s->face, s->side);
        }
    }
    m_built = true;
    return true;
}

void GrowingMeshEdges::AddBorderEdge(
    const std::uint32_t* c, std::uint32_t low, std::uint32_t high, std::uint32_t face, std::uint32_t side)
{
    // Against the face: where the face runs from low to high the border edge runs from high to low.
    bool forward = false;
    // For the face 4, 9, 6 the side 4-9 runs from low to high and gives the border edge 9 to 4,
    // while the side 6-4 runs from high to low and gives 4 to 6.
    for (int n = 0; n < 3; ++n)
        forward = forward || (c[n] == low && c[(n + 1) % 3] == high);
    m_border.emplace(BorderKey { low, face, side },
        forward ? Geometry::Edge(static_cast<int>(high), static_cast<int>(low))
                : Geometry::Edge(static_cast<int>(low), static_cast<int>(high)));
}

void GrowingMeshEdges::AddFace(const Geometry::WorkingFace& f, std::uint32_t face)
{
    const std::uint32_t* c = f.face.indices;
    for (std::uint32_t side = 0; side < 3; ++side) {
        const std::uint32_t low = Low(c, side), high = High(c, side);
        // The sides on the edge among the first faces, and the first of them.
        std::uint32_t first = 0;
        const Side* firstSide = nullptr;
        // A vertex appended after the first build has no range in the block, so its sides are
        // found in m_added only.
        if (low + 1 < m_firstStart.size())
            for (std::uint32_t k = m_firstStart[low]; k < m_firstStart[low + 1]; ++k)
                if (m_firstSides[k].high == high && first++ == 0)
                    firstSide = &m_firstSides[k];
        // The smaller vertex fills the upper 32 bits, so each pair of vertices has a key of its
        // own. A new edge starts with a count of 0.
        Sharing& added = m_added[(std::uint64_t(low) << 32) | high];
        // Remembered only for the edge's very first side, because the border entry is filed under
        // that side and has to be found again when a second one comes.
        if (first == 0 && added.count == 0) {
            added.face = face;
            added.side = side;
        }
        ++added.count;
        const std::uint32_t count = first + added.count;
        if (count == 1) {
            AddBorderEdge(c, low, high, face, side);
        } else if (count == 2) {
            // The key must be that of the side that made the entry: from the block if the edge was
            // there, otherwise the remembered one. A third side finds the entry gone already and
            // leaves the border alone.
            m_border.erase(firstSide ? BorderKey { low, firstSide->face, firstSide->side }
                                     : BorderKey { low, added.face, added.side });
        } else if (count == 3 && m_logCrowded) {
            Utils::Log("edge connected with %u triangles", count);
        }
    }
}

std::vector<Geometry::Edge> GrowingMeshEdges::GetBorder() const
{
    std::vector<Geometry::Edge> border;
    border.reserve(m_border.size());
    // The map runs in key order, so the edges come out sorted by smaller vertex, then face, then
    // side, however they were added.
    for (const auto& [key, edge] : m_border)
        border.push_back(edge);
    return border;
}

} // namespace Zelk::Contours
