/*
 * Keeps a vertex in step with its mesh. Position and the two flags are stored in the vertex, while
 * normals, colours, texture coordinates, marks and labels are read and written in the mesh's
 * attribute arrays under the vertex's index. Writes to those arrays also pass the mesh's current
 * vertex count. Apart from the flags and a position without a mesh, the accessors therefore need a
 * non-null mesh.
 */
#include "zelk/meshlib/Vertex.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"

#include <glm/geometric.hpp>

namespace MeshLib {

Vertex::Vertex(Mesh* mesh, std::uint32_t index, const glm::dvec3& position)
    : m_mesh(mesh), m_position(position), m_index(index)
{
}

Vertex* Vertex::SetPosition(const glm::dvec3& position)
{
    // Assigning the position directly would leave the mesh's position index filed under the old
    // place.
    if (m_mesh)
        m_mesh->MoveVertex(this, position);
    else
        m_position = position;
    return this;
}

PolygonList Vertex::GetPolygonList() const
{
    return PolygonList(m_mesh->m_polygons.data(), m_polygons.data(), m_polygons.size());
}

glm::dvec3 Vertex::ComputeNormal() const
{
    glm::dvec3 sum(0.0);
    // Large polygons weigh more: areas 3 and 1 with normals (0,0,1) and (1,0,0) sum to (1,0,3),
    // which scales to about (0.316, 0, 0.949). Without polygons the sum is 0 and the scaling gives
    // NaN.
    for (const Polygon* polygon : GetPolygonList())
        sum += polygon->GetArea() * polygon->GetNormal();
    return sum * (1.0 / glm::length(sum));
}

glm::dvec3 Vertex::GetNormal() const
{
    return m_mesh->m_vertexNormals.Get(m_index);
}

Vertex* Vertex::SetNormal(const glm::dvec3& normal)
{
    m_mesh->m_vertexNormals.Set(m_index, normal, m_mesh->GetVertexCount());
    return this;
}

Color Vertex::GetColor(unsigned layer) const
{
    return m_mesh->m_vertexColors[layer].Get(m_index);
}

Vertex* Vertex::SetColor(unsigned layer, const Color& color)
{
    m_mesh->m_vertexColors[layer].Set(m_index, color, m_mesh->GetVertexCount());
    return this;
}

Color Vertex::GetCurrentColor() const
{
    // A colour layer other than 1 falls back to 0, which keeps the unchecked layer index in range.
    return GetColor(m_mesh->GetColorLayer() == 1 ? 1 : 0);
}

Vertex* Vertex::SetCurrentColor(const Color& color)
{
    return SetColor(m_mesh->GetColorLayer() == 1 ? 1 : 0, color);
}

VertexProperties Vertex::GetProperties() const
{
    VertexProperties properties;
    properties.color0 = GetColor(0);
    properties.color1 = GetColor(1);
    properties.selected = m_selected;
    properties.mark = GetMark();
    return properties;
}

Vertex* Vertex::SetProperties(const VertexProperties& properties)
{
    // Position, normal, texture coordinate, label and the original flag are not part of the
    // properties and keep their values.
    SetColor(0, properties.color0);
    SetColor(1, properties.color1);
    m_selected = properties.selected;
    SetMark(properties.mark);
    return this;
}

glm::vec2 Vertex::GetTextureCoordinate() const
{
    return m_mesh->m_textureCoordinates.Get(m_index);
}

Vertex* Vertex::SetTextureCoordinate(const glm::vec2& coordinate)
{
    m_mesh->m_textureCoordinates.Set(m_index, coordinate, m_mesh->GetVertexCount());
    return this;
}

Vertex* Vertex::SetOriginal(bool original)
{
    m_original = original ? 1 : 0;
    return this;
}

Vertex* Vertex::SetSelected(bool selected)
{
    m_selected = selected ? 1 : 0;
    return this;
}

int Vertex::GetMark() const
{
    return m_mesh->m_vertexMarks.Get(m_index);
}

Vertex* Vertex::SetMark(int mark)
{
    m_mesh->m_vertexMarks.Set(m_index, mark, m_mesh->GetVertexCount());
    return this;
}

int Vertex::GetLabel() const
{
    return m_mesh->m_vertexLabels.Get(m_index);
}

Vertex* Vertex::SetLabel(int label)
{
    m_mesh->m_vertexLabels.Set(m_index, label, m_mesh->GetVertexCount());
    return this;
}

} // namespace MeshLib
