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
// Mesh::AddPolygon and destroyed only by Mesh::RemovePolygon; setters return the polygon. The
// normal and area are worked out from the corners when asked, so they always follow the
// corners' positions; the colour and tag live in the mesh's attribute arrays.
class Polygon {
public:
    Polygon(const Polygon&) = delete;
    Polygon& operator=(const Polygon&) = delete;

    std::uint32_t GetIndex() const { return m_index; }
    Mesh* GetMesh() const;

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

    // Twice the area along the unit normal: the sum of the fan's cross products (right-hand rule
    // of the corner order).
    glm::dvec3 ComputeAreaVector() const;
    // The unit normal; not finite for a degenerate polygon.
    glm::dvec3 GetNormal() const;
    // 0 for a degenerate polygon.
    double GetArea() const;

    Color GetColor() const;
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
    int GetTag() const;
    Polygon* SetTag(int tag);

private:
    friend class Mesh;
    friend class ElementPool<Polygon>;

    // The mesh links the polygon to its corners and unlinks it again.
    Polygon(std::uint32_t index, Vertex* const* corners, std::size_t count);
    ~Polygon() = default;

    CornerList m_vertices;
    std::uint32_t m_index;
    std::uint8_t m_flat = 0;
    std::uint8_t m_original = 0;
    std::uint8_t m_marked = 0;
    std::uint8_t m_selected = 0;
};

} // namespace MeshLib
