/*
 * Feeds a file reader's polygons into a mesh, splitting outlines that visit a corner twice and
 * counting what is left out. A reader creates the adder before adding its own vertices, offers
 * each polygon through Add or AddTriangle, and calls Finish last to log the totals and learn
 * whether any surface came of it.
 */
#include "zelk/meshlib/PolygonAdder.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"

#include <algorithm>

namespace MeshLib {

namespace {

// For up to 16 corners it compares pairs, at most 120 of them. Longer outlines are sorted in
// scratch, a copy, because the corner order must survive.
bool HasRepeatedCorner(const std::vector<Vertex*>& corners, std::vector<Vertex*>& scratch)
{
    const std::size_t n = corners.size();
    if (n <= 16) {
        for (std::size_t i = 1; i < n; ++i) {
            if (std::find(corners.begin(), corners.begin() + std::ptrdiff_t(i), corners[i]) != corners.begin() + std::ptrdiff_t(i))
                return true;
        }
        return false;
    }
    // Long outlines (filled holes) would make the pairwise test quadratic.
    scratch.assign(corners.begin(), corners.end());
    std::sort(scratch.begin(), scratch.end());
    return std::adjacent_find(scratch.begin(), scratch.end()) != scratch.end();
}

} // namespace

// The vertex count taken here marks where the reader's own vertices begin; Finish rolls back to
// it.
PolygonAdder::PolygonAdder(Mesh* mesh, std::string reader, std::string fileName)
    : m_mesh(mesh), m_reader(std::move(reader)), m_fileName(std::move(fileName)),
      m_firstNewVertex(mesh->GetVertexCount())
{
}

// The returned list is a member that the next call clears, so callers must use it before adding
// again.
const std::vector<Polygon*>& PolygonAdder::Add(const std::vector<Vertex*>& corners, bool flat)
{
    m_pieces.clear();
    ++m_offered;
    if (!HasRepeatedCorner(corners, m_piece)) {
        if (corners.size() < 3)
            ++m_degenerate;
        else if (!AddPiece(corners, flat))
            ++m_edgeInUse;
        return m_pieces;
    }
    // Walk the outline; each return to a corner already on the open path closes a loop, which
    // becomes a polygon of its own. Loops of one or two corners (a doubled corner, a spike)
    // enclose nothing and are left out.
    ++m_split;
    std::size_t pieces = 0;
    m_open.clear();
    for (Vertex* corner : corners) {
        // For the outline A B C D B E, the second B closes the loop B C D; the path shrinks to A
        // B, and E then completes A B E.
        const auto at = std::find(m_open.begin(), m_open.end(), corner);
        if (at == m_open.end()) {
            m_open.push_back(corner);
            continue;
        }
        if (m_open.end() - at >= 3) {
            m_piece.assign(at, m_open.end());
            if (!AddPiece(m_piece, flat))
                ++m_piecesRefused;
            ++pieces;
        }
        // The repeated corner itself stays on the path, as the rest of the outline continues from
        // it.
        m_open.erase(at + 1, m_open.end());
    }
    if (m_open.size() >= 3) {
        m_piece = m_open;
        if (!AddPiece(m_piece, flat))
            ++m_piecesRefused;
        ++pieces;
    }
    if (pieces == 0) {
        ++m_degenerate;
    } else if (m_pieces.empty()) {
        ++m_edgeInUse;
        // With every loop refused, the polygon counts once as dropped, so its pieces are taken
        // back out of the refused count and not reported twice.
        m_piecesRefused -= pieces;
    }
    return m_pieces;
}

const std::vector<Polygon*>& PolygonAdder::AddTriangle(Vertex* a, Vertex* b, Vertex* c, bool flat)
{
    // A buffer of its own is needed, since Add may overwrite m_piece while still reading the
    // corners.
    m_triangle.assign({a, b, c});
    return Add(m_triangle, flat);
}

// Counts a facet that never reaches Add, so that the totals in the log still cover it.
void PolygonAdder::CountMergedFacet()
{
    ++m_offered;
    ++m_degenerate;
}

// On refusal it only returns false; Add decides whether that counts as a whole polygon or as a
// piece.
bool PolygonAdder::AddPiece(const std::vector<Vertex*>& piece, bool flat)
{
    Polygon* polygon = m_mesh->AddPolygon(piece, flat);
    if (!polygon)
        return false;
    m_pieces.push_back(polygon);
    ++m_added;
    return true;
}

bool PolygonAdder::Finish()
{
    const std::string where = m_reader + " - " + m_fileName + ":";
    if (m_split > 0) {
        LogWarning(where.c_str(), m_split, "polygons that visit a corner twice were split into simple polygons;",
                   m_piecesRefused, "pieces left out as they run a directed edge that another polygon already runs");
    }
    if (GetDropped() > 0) {
        LogWarning(where.c_str(), GetDropped(), "of", m_offered, "polygons dropped:", m_degenerate,
                   "with fewer than three distinct corners,", m_edgeInUse,
                   "running a directed edge that another polygon already runs");
    }
    if (m_added > 0)
        return true;
    // Points or lines alone make no surface to show or to work on.
    if (m_offered == 0)
        MESHLIB_LOG_ERROR(where.c_str(), kNoSurfaceReason);
    else
        MESHLIB_LOG_ERROR(where.c_str(), "none of the file's", m_offered, "polygons could be added");
    // Reached only when this adder added no polygon. Removing from the end takes out the vertices
    // added since construction and leaves earlier ones alone.
    while (m_mesh->GetVertexCount() > m_firstNewVertex)
        m_mesh->RemoveVertex(m_mesh->GetVertex(static_cast<std::uint32_t>(m_mesh->GetVertexCount() - 1)));
    return false;
}

} // namespace MeshLib
