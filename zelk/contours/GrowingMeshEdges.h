#pragma once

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
// (other vertex, face) pairs read as ToothContour::BuildEdgeFaceConnections lists them with both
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
    // The faces appended since the last call, with the vertices appended since; false as Reset.
    bool Update(std::vector<Geometry::WorkingFace>& faces, std::size_t vertexCount);

    // Pairs (other vertex, face) of the edges at the vertex in both directions, in face order;
    // only while the pairs are kept.
    const std::vector<std::uint32_t>& GetPairs(std::uint32_t vertex) const { return m_pairs[vertex]; }
    std::vector<Geometry::Edge> GetBorder() const;

private:
    // Where an edge was met first and how many face sides lie on it.
    struct Sharing {
        std::uint32_t count = 0;
        std::uint32_t face = 0;
        std::uint32_t side = 0;
    };
    // Smaller vertex, face, side of the face: the order of the border scan.
    using BorderKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

    bool AddFace(std::vector<Geometry::WorkingFace>& faces, std::uint32_t face);

    std::vector<std::vector<std::uint32_t>> m_pairs;
    std::size_t m_vertexCount = 0;
    std::unordered_map<std::uint64_t, Sharing> m_sharing;
    std::map<BorderKey, Geometry::Edge> m_border;
    std::size_t m_faces = 0;
    Kept m_kept;
    bool m_logCrowded;
};

} // namespace Zelk::Contours
