#pragma once

#include "zelk/meshlib/Color.h"
#include "zelk/meshlib/CornerList.h"
#include "zelk/meshlib/PointerPath.h"
#include "zelk/meshlib/PointerSet.h"
#include "zelk/meshlib/PolygonProperties.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace MeshLib {

class Mesh;
class Vertex;
template <typename T>
class ElementPool;

// A face of a Mesh: three or more distinct vertices in cyclic order. Created only by
// Mesh::AddPolygon and destroyed only by Mesh::RemovePolygon; setters return the polygon.
class Polygon {
public:
    Polygon(const Polygon&) = delete;
    Polygon& operator=(const Polygon&) = delete;

    std::uint32_t GetIndex() const { return m_index; }
    Mesh* GetMesh() const { return m_mesh; }

    // i must be below the corner count.
    Vertex* GetVertex(unsigned i) const { return m_vertices[i]; }
    PointerPath<Vertex> GetVertices() const { return PointerPath<Vertex>(m_vertices.begin(), m_vertices.end()); }
    // No copy; lives as long as the polygon.
    const CornerList& GetVertexList() const { return m_vertices; }
    std::size_t GetVertexCount() const { return m_vertices.size(); }

    std::optional<unsigned> IndexOf(const Vertex* vertex) const;
    bool Contains(const Vertex* vertex) const { return IndexOf(vertex).has_value(); }
    // Cyclic neighbours of a corner; null when the vertex is not a corner.
    Vertex* GetNextVertex(const Vertex* vertex) const;
    Vertex* GetPreviousVertex(const Vertex* vertex) const;
    PointerSet<Vertex> GetNeighbours(const Vertex* vertex) const;
    glm::dvec3 GetCentroid() const;

    // Recomputes the unit normal (right-hand rule of the corner order) and the area. A degenerate
    // polygon gets area 0 and a non-finite normal.
    void UpdateNormal();
    const glm::dvec3& GetNormal() const { return m_normal; }
    double GetArea() const { return m_area; }

    const Color& GetColor() const { return m_color; }
    Polygon* SetColor(const Color& color);
    PolygonProperties GetProperties() const;
    Polygon* SetProperties(const PolygonProperties& properties);

    bool IsFlat() const { return m_flat != 0; }
    Polygon* SetFlat(bool flat);
    bool IsOriginal() const { return m_original != 0; }
    Polygon* SetOriginal(bool original);
    bool IsMarked() const { return m_marked != 0; }
    Polygon* SetMarked(bool marked);
    bool IsSelected() const { return m_selected != 0; }
    Polygon* SetSelected(bool selected);
    int GetTag() const { return m_tag; }
    Polygon* SetTag(int tag);

private:
    friend class Mesh;
    friend class ElementPool<Polygon>;

    // Links the polygon to its corners (at the front of their lists) and computes its normal.
    Polygon(Mesh* mesh, const std::vector<Vertex*>& corners);
    // Unlinks the polygon from its corners.
    ~Polygon();

    std::uint32_t m_index = 0;
    Mesh* m_mesh;
    CornerList m_vertices;
    Color m_color;
    glm::dvec3 m_normal{0.0, 0.0, 1.0};
    double m_area = 0.0;
    std::uint8_t m_flat = 0;
    std::uint8_t m_original = 0;
    std::uint8_t m_marked = 0;
    std::uint8_t m_selected = 0;
    std::int32_t m_tag = 0;
};

} // namespace MeshLib
