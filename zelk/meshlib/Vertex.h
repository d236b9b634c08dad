#pragma once

#include "zelk/meshlib/Color.h"
#include "zelk/meshlib/IndexList.h"
#include "zelk/meshlib/PolygonList.h"
#include "zelk/meshlib/PositionIndex.h"
#include "zelk/meshlib/VertexProperties.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace MeshLib {

class Mesh;
class Polygon;
template <typename T>
class ElementPool;

// A corner point of a Mesh. Created only by Mesh::AddVertex and deleted by the mesh; setters
// return the vertex so that calls can be chained. The vertex holds only what every vertex needs
// (position, place, polygons); normals, colours and the other optional values live in the
// mesh's attribute arrays and cost nothing until set.
class Vertex {
public:
    Vertex(const Vertex&) = delete;
    Vertex& operator=(const Vertex&) = delete;

    std::uint32_t GetIndex() const { return m_index; }
    Mesh* GetMesh() const { return m_mesh; }

    const glm::dvec3& GetPosition() const { return m_position; }
    // Moves the vertex and re-files it in its mesh's position index (never merges it with a
    // vertex already there); its polygons' normals follow.
    Vertex* SetPosition(const glm::dvec3& position);

    // The polygons that use the vertex, the most recently created first.
    PolygonList GetPolygonList() const;
    std::size_t GetPolygonCount() const { return m_polygons.size(); }

    // The area-weighted mean of the polygon normals; not finite for a vertex without area.
    glm::dvec3 ComputeNormal() const;
    glm::dvec3 GetNormal() const;
    Vertex* SetNormal(const glm::dvec3& normal);

    // layer is 0 or 1; not range-checked.
    Color GetColor(unsigned layer) const;
    Vertex* SetColor(unsigned layer, const Color& color);
    // The layer that the owning mesh's colour layer names.
    Color GetCurrentColor() const;
    Vertex* SetCurrentColor(const Color& color);

    VertexProperties GetProperties() const;
    Vertex* SetProperties(const VertexProperties& properties);

    glm::vec2 GetTextureCoordinate() const;
    Vertex* SetTextureCoordinate(const glm::vec2& coordinate);

    bool IsOriginal() const { return m_original != 0; }
    Vertex* SetOriginal(bool original);
    bool IsSelected() const { return m_selected != 0; }
    Vertex* SetSelected(bool selected);
    int GetMark() const;
    Vertex* SetMark(int mark);
    int GetLabel() const;
    Vertex* SetLabel(int label);

private:
    friend class Mesh;
    friend class Polygon;
    friend class ElementPool<Vertex>;

    Vertex(Mesh* mesh, std::uint32_t index, const glm::dvec3& position);
    ~Vertex() = default;

    Mesh* m_mesh;
    glm::dvec3 m_position;
    std::uint32_t m_index;
    PositionIndex::Handle m_indexEntry = PositionIndex::kNone;
    IndexList m_polygons; // indices into the mesh's polygon list
    std::uint8_t m_original = 0;
    std::uint8_t m_selected = 0;
};

} // namespace MeshLib
