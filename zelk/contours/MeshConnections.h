#pragma once

#include "zelk/utils/VertexConnections.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zelk::Utils {
class MemoryPool;
}
namespace Zelk::Geometry {
struct WorkingFace;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

// Adjacency lists of a working mesh: per vertex its edges with their faces, its faces or its neighbours.

// Whether the list holds the item.
bool HoldsConnection(const Geometry::VertexConnections& list, std::uint32_t item);

// Pairs (other vertex, face): each edge once under its smaller vertex, or with bothEnds each
// face's edges in both directions. Faces of a piece (part number not 0) are left out and
// marked removed, which keeps crowns cut out earlier out of later walks. Each builder is false,
// with a log line, when a list would pass 65,535 items or a corner lies beyond the lists.
bool BuildEdgeFaceConnections(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::VertexConnections>& lists, bool bothEnds);

// Face indices at each corner, removed faces included.
bool BuildVertexFaceConnections(
    const std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::VertexConnections>& lists);

// The distinct other corners of each vertex's faces, removed faces included.
bool BuildVertexNeighbours(
    const std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::VertexConnections>& lists);

// The faces of vertex v's list (the second of each pair, as BuildEdgeFaceConnections lists them)
// appended to out; nothing for a vertex beyond the lists.
void AppendFacesAt(
    const std::vector<Geometry::VertexConnections>& lists, std::uint32_t v, std::vector<unsigned>& out);

void ClearConnections(std::vector<Geometry::VertexConnections>& lists);

// One adjacency list per vertex, every list drawing its storage from one pool of
// 10,000,000-byte blocks that goes with the lists.
class ConnectionPool {
public:
    explicit ConnectionPool(std::size_t vertexCount);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

private:
    std::unique_ptr<Utils::MemoryPool> m_pool;

public:
    std::vector<Geometry::VertexConnections> lists;
};

} // namespace Zelk::Contours
