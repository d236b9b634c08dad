#pragma once

#include "zelk/contours/MeshConnections.h"
#include "zelk/math/Edge.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
}

namespace Zelk::Contours {

// The edges of a working face list that only grows, kept up to date face by face for a step that
// closes a border a few faces at a time: rebuilding the adjacency and scanning the whole mesh for
// its border after every few faces was most of the cost of closing a crown. Each vertex's
// (other vertex, face) pairs read as BuildEdgeFaceConnections lists them with both
// ends, and the border as its scan finds it: edges on one face, each against its face, in the
// order of their smaller vertex and then of their face. Faces of a piece (part number not 0) are
// left out and marked removed, as there.
class GrowingMeshEdges {
public:
    enum class Kept { Border, BorderAndPairs };
    // With logCrowded an edge is logged when a third face comes onto it. A jaw's walk that reads
    // only the border keeps no pairs, which would be a fair part of its memory.
    explicit GrowingMeshEdges(Kept kept, bool logCrowded = false) : m_kept(kept), m_logCrowded(logCrowded) {}

    // Everything from the faces as they are. False, with a log line, when a corner lies beyond the
    // vertices or a vertex would have more than 65,535 list items.
    bool Reset(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount);
    // The faces appended since the last call (all of them on the first), with the vertices
    // appended since; false as Reset.
    bool Update(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount);

    // Pairs (other vertex, face) of the edges at the vertex in both directions, in face order;
    // only while the pairs are kept.
    const std::vector<std::uint32_t>& GetPairs(std::uint32_t vertex) const { return m_pairs[vertex]; }
    std::vector<Geometry::Edge> GetBorder() const;

private:
    // A face side filed under its edge's smaller vertex.
    struct Side {
        std::uint32_t high;
        std::uint32_t face;
        std::uint32_t side;
    };
    // Where an edge was met first after the first faces, and how many sides came onto it since.
    struct Sharing {
        std::uint32_t count = 0;
        std::uint32_t face = 0;
        std::uint32_t side = 0;
    };
    // Smaller vertex, face, side of the face: the order of the border scan.
    using BorderKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

    bool Take(std::vector<Geometry::WorkingFace>& faces, std::uint32_t face);
    bool Build(std::vector<Geometry::WorkingFace>& faces);
    void AddFace(const Geometry::WorkingFace& f, std::uint32_t face);
    void AddBorderEdge(const std::uint32_t* corners, std::uint32_t low, std::uint32_t high, std::uint32_t face,
        std::uint32_t side);

    // The first faces' sides in one block, by smaller vertex (a table entry for each of a jaw's
    // edges would be most of the memory); the faces added later in a table of their own.
    std::vector<std::uint32_t> m_firstStart;
    std::vector<Side> m_firstSides;
    std::unordered_map<std::uint64_t, Sharing> m_added;
    std::map<BorderKey, Geometry::Edge> m_border;
    std::vector<std::vector<std::uint32_t>> m_pairs;
    std::vector<std::uint32_t> m_corners; // face corners at each vertex
    std::size_t m_vertexCount = 0;
    std::size_t m_faces = 0;
    bool m_built = false;
    Kept m_kept;
    bool m_logCrowded;
};

} // namespace Zelk::Contours
