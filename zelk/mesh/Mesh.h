#pragma once

#include "zelk/math/GenericPoint.h"
#include "zelk/mesh/HalfEdge.h"
#include "zelk/mesh/Triangle.h"
#include "zelk/mesh/Vertex.h"

#include <cstdint>
#include <vector>

namespace Zelk::Mesh {

// Indexed triangle mesh in single precision. Deleting only marks a record, so every index handed
// out stays valid during an edit; Compact() renumbers once the edit is done. A vertex or triangle
// index is valid when it lies below its array size and the record is not deleted. Used by one
// thread at a time.
class Mesh {
public:
    Mesh() = default;

    void Reserve(int vertexCount, int triangleCount);

    // Appends a vertex; the normal is zero and the colour white until set through GetVertex().
    int AddVertex(float x, float y, float z);
    int AddVertex(const Math::GenericPoint<3, float>& position);
    // Appends a vertex with the record's position, normal and colour, no triangles and mark 0.
    int AddVertex(const Vertex& record);
    // -1 and no change when a corner is not a valid vertex.
    int AddTriangle(int a, int b, int c, std::uint8_t flat);
    // Two triangles split along the shorter diagonal (i1-i3 on a tie); false and no change when a
    // corner is not a valid vertex.
    bool AddQuad(int i0, int i1, int i2, int i3, std::uint8_t flat);

    // No range checks: the index must lie below the array size.
    Vertex* GetVertex(int i) { return &m_vertices[static_cast<std::size_t>(i)]; }
    const Vertex* GetVertex(int i) const { return &m_vertices[static_cast<std::size_t>(i)]; }
    Triangle* GetTriangle(int i) { return &m_triangles[static_cast<std::size_t>(i)]; }
    const Triangle* GetTriangle(int i) const { return &m_triangles[static_cast<std::size_t>(i)]; }
    Math::Point GetVertexPosition(int i) const { return m_vertices[static_cast<std::size_t>(i)].position; }

    // Live records.
    int GetVertexCount() const { return m_vertexCount; }
    int GetTriangleCount() const { return m_triangleCount; }
    // Records including deleted ones.
    int GetVertexArraySize() const { return static_cast<int>(m_vertices.size()); }
    int GetTriangleArraySize() const { return static_cast<int>(m_triangles.size()); }
    std::vector<int> GetVertexIndices() const;
    std::vector<int> GetTriangleIndices() const;

    bool IsValidVertex(int i) const
    {
        return i >= 0 && i < GetVertexArraySize() && !m_vertices[static_cast<std::size_t>(i)].deleted;
    }
    bool IsValidTriangle(int i) const
    {
        return i >= 0 && i < GetTriangleArraySize() && !m_triangles[static_cast<std::size_t>(i)].deleted;
    }

    // The first triangle of a's set that runs a -> b, else -1.
    int FindTriangleByEdge(int a, int b) const;
    // The nearest live vertex closer than 1e6, lowest index on a tie; -1 when none.
    int FindNearestVertex(const Math::GenericPoint<3, float>& point) const;
    int FindNearestVertex(float x, float y, float z) const;
    // The first live vertex within tolerance on every axis; -1 when none.
    int FindVertex(const Math::GenericPoint<3, float>& point, float tolerance) const;
    int FindVertex(float x, float y, float z, float tolerance) const;

    // Three half-edges per live triangle in corner order, twin filled.
    std::vector<HalfEdge> GetEdges() const;
    // The half-edges whose reverse belongs to no triangle, twin -1.
    std::vector<HalfEdge> GetBorderEdges() const;
    // For each triangle of v, the edge from v to the next corner; only from and to are filled.
    std::vector<HalfEdge> GetVertexEdges(int v) const;
    // Triangles across the edges k0->k1, k1->k2, k2->k0, in that order, leaving out missing ones.
    std::vector<int> GetNeighbourTriangles(int t) const;
    // The other corners of v's triangles, each once, in the order first met walking v's triangle
    // set and each triangle's corners.
    std::vector<int> GetNeighbourVertices(int v) const;
    bool IsBorderEdge(int a, int b) const;
    bool IsBorderTriangle(int t) const;
    bool IsBorderVertex(int v) const;

    bool DeleteTriangle(int t);
    // Deletes v's triangles too; their other corners stay, possibly without triangles.
    bool DeleteVertex(int v);
    void DeleteIsolatedVertices();
    // Drops deleted records and renumbers; the counters then equal the array sizes.
    void Compact();
    void RecalculateTriangleNormal(int t);
    void RecalculateVertexNormal(int v);
    void RecalculateNormals();
    void Clear();

private:
    bool RunsEdge(int t, int a, int b) const;

    int m_vertexCount = 0;
    int m_triangleCount = 0;
    std::vector<Vertex> m_vertices;
    std::vector<Triangle> m_triangles;
};

} // namespace Zelk::Mesh
