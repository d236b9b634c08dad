#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace MeshLib {

class Mesh;
class Polygon;
class Vertex;

// Adds the polygons a file reader found to a mesh and keeps count of what the mesh's rules left
// out, so that no facet is dropped without a word. A polygon that visits a corner twice (a
// keyhole outline) is split at the repeat into simple polygons first. One reader, one file.
class PolygonAdder {
public:
    // reader and fileName only name the file in the log line.
    PolygonAdder(Mesh* mesh, std::string reader, std::string fileName);

    // The pieces the mesh accepted (several when the polygon was split), valid until the next call.
    const std::vector<Polygon*>& Add(const std::vector<Vertex*>& corners, bool flat);
    // The same for a triangle, without building a list per facet.
    const std::vector<Polygon*>& AddTriangle(Vertex* a, Vertex* b, Vertex* c, bool flat);
    // A facet the reader itself left out because its corners merged.
    void CountMergedFacet();

    std::size_t GetOffered() const { return m_offered; }
    std::size_t GetAdded() const { return m_added; }
    std::size_t GetDropped() const { return m_degenerate + m_edgeInUse; }

    // Logs what was dropped or split at warning level. False, with an error line, when no polygon
    // was added: the file offered none (it holds points or lines only) or the mesh took none; the
    // vertices added since construction are then removed again, so that the failed load leaves the
    // mesh as it was.
    bool Finish();

private:
    bool AddPiece(const std::vector<Vertex*>& piece, bool flat);

    Mesh* m_mesh;
    std::string m_reader;
    std::string m_fileName;
    std::size_t m_firstNewVertex;
    std::size_t m_offered = 0;
    std::size_t m_added = 0;
    std::size_t m_degenerate = 0; // fewer than three distinct corners
    std::size_t m_edgeInUse = 0;  // every piece runs a directed edge another polygon already runs
    std::size_t m_split = 0;
    std::size_t m_piecesRefused = 0; // of split polygons that kept another piece
    std::vector<Polygon*> m_pieces;
    std::vector<Vertex*> m_open;
    std::vector<Vertex*> m_piece;
    std::vector<Vertex*> m_triangle;
};

} // namespace MeshLib
