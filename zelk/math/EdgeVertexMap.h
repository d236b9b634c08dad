#pragma once

#include <map>
#include <utility>

namespace Zelk::Math {

// Hands out one new vertex id per mesh edge, so the two triangles sharing an edge that a plane
// crosses get the same crossing vertex.
class EdgeVertexMap {
public:
    explicit EdgeVertexMap(int firstId) : m_nextId(firstId) {}

    // The id stored for the edge (a, b) in either direction; a new one on first use.
    int GetVertexId(int a, int b);
    int GetNextId() const { return m_nextId; }

private:
    std::map<std::pair<int, int>, int> m_ids;
    int m_nextId;
};

} // namespace Zelk::Math
