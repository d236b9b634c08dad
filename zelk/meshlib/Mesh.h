#pragma once

#include "zelk/meshlib/AttributeArray.h"
#include "zelk/meshlib/Color.h"
#include "zelk/meshlib/ElementPool.h"
#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/PositionIndex.h"
#include "zelk/meshlib/Vertex.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace MeshLib {

// A directed edge (from, to).
using Edge = std::pair<Vertex*, Vertex*>;

// A polygon mesh in double precision. Owns its vertices and polygons; an element's index is its
// place in its list, and removing an element moves the last one into the gap. No directed edge
// belongs to two polygons. One thread at a time.
class Mesh {
public:
    static constexpr double kDefaultTolerance = 0.0001;
    static constexpr double kCellsPerTolerance = 8.0;

    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // The vertex already within the tolerance of the position on every axis, else a new one.
    Vertex* AddVertex(const glm::dvec3& position);
    Vertex* AddVertex(double x, double y, double z);
    // A new vertex without the search, for a copy of a mesh whose vertices lie apart already.
    Vertex* AddDistinctVertex(const glm::dvec3& position);
    // Null, with a log line, when the corners are fewer than three, foreign, repeated, or would
    // give a directed edge that a polygon of the mesh already has.
    Polygon* AddPolygon(const std::vector<Vertex*>& corners, bool flat);
    Polygon* AddPolygon(Vertex* const* corners, std::size_t count, bool flat);
    // A new polygon without the checks, for a copy of a mesh's polygon onto the copies of its
    // corners: three or more distinct corners of this mesh, no directed edge in use.
    Polygon* AddDistinctPolygon(Vertex* const* corners, std::size_t count, bool flat);

    // For readers that know the positions they will add next: the key of a position, and a hint
    // that starts the memory loads AddVertex of it will make, in steps 0, 1 and 2 issued a few
    // additions apart. Changes nothing.
    PositionIndex::Key GetPositionKey(const glm::dvec3& position) const { return m_positionIndex.GetKey(position); }
    void PrefetchPosition(PositionIndex::Key key, int step) const { m_positionIndex.Prefetch(key, step); }

    // The vertex within the tolerance of the position on every axis (nearest one when several).
    Vertex* FindVertex(const glm::dvec3& position) const;
    Vertex* GetVertex(std::uint32_t index) const;
    std::vector<Vertex*> GetVertices() const { return m_vertices; }
    // No copy; invalidated by any change of the vertex list.
    const std::vector<Vertex*>& GetVertexList() const { return m_vertices; }
    std::size_t GetVertexCount() const { return m_vertices.size(); }
    Polygon* GetPolygon(std::uint32_t index) const;
    std::vector<Polygon*> GetPolygons() const { return m_polygons; }
    const std::vector<Polygon*>& GetPolygonList() const { return m_polygons; }
    std::size_t GetPolygonCount() const { return m_polygons.size(); }

    // Whether a live element belongs to this mesh; a removed element's pointer dangles.
    bool ContainsVertex(const Vertex* vertex) const;
    bool ContainsPolygon(const Polygon* polygon) const;
    bool HasEdge(const Vertex* from, const Vertex* to) const;
    bool HasEdge(const Edge& edge) const { return HasEdge(edge.first, edge.second); }

    bool RemovePolygon(Polygon* polygon);
    // Removes the vertex with every polygon that uses it.
    bool RemoveVertex(Vertex* vertex);
    void Clear();
    // As Clear, but the room of the lists and of the elements stays for the mesh built next (a
    // mesh rebuilt on every mouse move).
    void Empty();
    // Makes room for this many elements in all, so that a reader that knows its counts fills
    // the mesh without regrowing.
    void Reserve(std::size_t vertices, std::size_t polygons);
    // Removes the vertices whose original flag is clear, with their polygons; returns how many.
    std::size_t RemoveNotOriginal();
    // Adds this mesh's polygons to the target, welding corners by the target's tolerance.
    // Returns the number of polygons the target refused.
    std::size_t CopyTo(Mesh* target) const;
    // Adds the source's vertices and polygons (positions and polygons only); returns the number of
    // polygons this mesh refused.
    std::size_t Append(const Mesh* source);
    // Vertex::ComputeNormal of every vertex, by vertex index, with each polygon's normal worked
    // out once.
    std::vector<glm::dvec3> ComputeVertexNormals() const;
    // Applies the matrix to every position (no perspective division) and updates the normals.
    void Transform(const glm::dmat4& matrix);
    void SetTolerance(double tolerance);
    double GetTolerance() const { return m_tolerance; }
    // Replaces every polygon that is not a triangle by triangles; returns the number of triangles
    // that could not be added (each reported in the log).
    std::size_t TriangulatePolygons();
    void SetColor(const Color& color);
    void SetColorLayer(int layer) { m_colorLayer = layer; }
    int GetColorLayer() const { return m_colorLayer; }

    // Adjacency queries.

    // The first polygon of path[0] (most recent first) in which the path runs as consecutive
    // corners in the polygon's direction.
    Polygon* FindPolygon(const std::vector<Vertex*>& path) const;
    // The polygon that runs the directed edge (from, to), without building a path.
    Polygon* FindPolygon(const Vertex* from, const Vertex* to) const;
    // True when no polygon runs (from, to) but one runs (to, from).
    bool IsBorderEdge(const Vertex* from, const Vertex* to) const;
    bool IsBorderEdge(const Edge& edge) const { return IsBorderEdge(edge.first, edge.second); }
    // Border edges against the direction of the polygon that has them, looking at the first three
    // corners of each polygon.
    std::vector<Edge> GetBorderEdges() const;
    PointerSet<Vertex> GetNeighbourVertices(const Vertex* vertex) const;
    // Polygons across the edges of the polygon.
    PointerSet<Polygon> GetNeighbourPolygons(const Polygon* polygon) const;
    // Polygons sharing at least one vertex with the polygon.
    PointerSet<Polygon> GetAdjacentPolygons(const Polygon* polygon) const;
    // The vertex strictly nearer than maxDistance and nearest to the point; the lowest index wins
    // a tie. Null when there is none.
    Vertex* FindNearestVertex(const glm::dvec3& point, double maxDistance) const;

private:
    friend class Vertex;
    friend class Polygon;

    void MoveVertex(Vertex* vertex, const glm::dvec3& position);
    void ReleaseElements(bool keepRoom);
    Polygon* FindPolygon(const Vertex* const* path, std::size_t count) const;
    void LinkPolygon(Polygon* polygon);
    void UnlinkPolygon(Polygon* polygon);

    std::vector<Vertex*> m_vertices;
    std::vector<Polygon*> m_polygons;
    double m_tolerance = kDefaultTolerance;
    PositionIndex m_positionIndex;
    int m_colorLayer = 0;
    // Elements whose corner or polygon list is on the heap; when none is, Clear need not visit
    // the elements one by one.
    std::size_t m_heapLists = 0;
    ElementPool<Vertex> m_vertexPool;
    ElementPool<Polygon> m_polygonPool;

    AttributeArray<glm::dvec3> m_vertexNormals{glm::dvec3(0.0)};
    AttributeArray<Color> m_vertexColors[2];
    AttributeArray<glm::vec2> m_textureCoordinates{glm::vec2(0.0f)};
    AttributeArray<int> m_vertexMarks{0};
    AttributeArray<int> m_vertexLabels{0};
    AttributeArray<Color> m_polygonColors;
    AttributeArray<int> m_polygonTags{0};
};

} // namespace MeshLib
