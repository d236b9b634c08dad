#pragma once

#include "zelk/meshlib/Color.h"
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
// return the vertex so that calls can be chained.
class Vertex {
public:
    Vertex(const Vertex&) = delete;
    Vertex& operator=(const Vertex&) = delete;

    std::uint32_t GetIndex() const { return m_index; }
    Mesh* GetMesh() const { return m_mesh; }

    const glm::dvec3& GetPosition() const { return m_position; }
    // Moves the vertex, re-files it in its mesh's position index (never merges it with a vertex
    // already there) and updates the normals of its polygons.
    Vertex* SetPosition(const glm::dvec3& position);

    // The polygons that use the vertex, the most recently created first.
    const std::vector<Polygon*>& GetPolygonList() const { return m_polygons; }
    std::size_t GetPolygonCount() const { return m_polygons.size(); }

    // The area-weighted mean of the polygon normals; not finite for a vertex without area.
    glm::dvec3 ComputeNormal() const;
    const glm::dvec3& GetNormal() const { return m_normal; }
    Vertex* SetNormal(const glm::dvec3& normal);

    // layer is 0 or 1; not range-checked.
    const Color& GetColor(unsigned layer) const { return m_colors[layer]; }
    Vertex* SetColor(unsigned layer, const Color& color);
    // The layer that the owning mesh's colour layer names.
    const Color& GetCurrentColor() const;
    Vertex* SetCurrentColor(const Color& color);

    VertexProperties GetProperties() const;
    Vertex* SetProperties(const VertexProperties& properties);

    const glm::vec2& GetTextureCoordinate() const { return m_textureCoordinate; }
    Vertex* SetTextureCoordinate(const glm::vec2& coordinate);

    bool IsOriginal() const { return m_original != 0; }
    Vertex* SetOriginal(bool original);
    bool IsSelected() const { return m_selected != 0; }
    Vertex* SetSelected(bool selected);
    int GetMark() const { return m_mark; }
    Vertex* SetMark(int mark);
    int GetLabel() const { return m_label; }
    Vertex* SetLabel(int label);

private:
    friend class Mesh;
    friend class Polygon;
    friend class ElementPool<Vertex>;

    Vertex(Mesh* mesh, std::uint32_t index, const glm::dvec3& position);
    ~Vertex() = default;

    std::uint32_t m_index;
    Mesh* m_mesh;
    std::vector<Polygon*> m_polygons;
    glm::dvec3 m_position;
    glm::dvec3 m_normal{0.0, 0.0, 0.0};
    Color m_colors[2];
    glm::vec2 m_textureCoordinate{0.0f, 0.0f};
    std::uint8_t m_original = 0;
    std::uint8_t m_selected = 0;
    std::int32_t m_mark = 0;
    std::int32_t m_label = 0;
    PositionIndex::Handle m_indexEntry;
};

} // namespace MeshLib
