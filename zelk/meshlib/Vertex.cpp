#include "zelk/meshlib/Vertex.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"

#include <glm/geometric.hpp>

namespace MeshLib {

Vertex::Vertex(Mesh* mesh, std::uint32_t index, const glm::dvec3& position)
    : m_index(index), m_mesh(mesh), m_position(position)
{
}

Vertex* Vertex::SetPosition(const glm::dvec3& position)
{
    if (m_mesh)
        m_mesh->MoveVertex(this, position);
    m_position = position;
    for (Polygon* polygon : m_polygons)
        polygon->UpdateNormal();
    return this;
}

glm::dvec3 Vertex::ComputeNormal() const
{
    glm::dvec3 sum(0.0);
    for (const Polygon* polygon : m_polygons)
        sum += polygon->GetArea() * polygon->GetNormal();
    return sum * (1.0 / glm::length(sum));
}

Vertex* Vertex::SetNormal(const glm::dvec3& normal)
{
    m_normal = normal;
    return this;
}

Vertex* Vertex::SetColor(unsigned layer, const Color& color)
{
    m_colors[layer] = color;
    return this;
}

const Color& Vertex::GetCurrentColor() const
{
    return m_colors[m_mesh && m_mesh->GetColorLayer() == 1 ? 1 : 0];
}

Vertex* Vertex::SetCurrentColor(const Color& color)
{
    m_colors[m_mesh && m_mesh->GetColorLayer() == 1 ? 1 : 0] = color;
    return this;
}

VertexProperties Vertex::GetProperties() const
{
    VertexProperties properties;
    properties.color0 = m_colors[0];
    properties.color1 = m_colors[1];
    properties.selected = m_selected;
    properties.mark = m_mark;
    return properties;
}

Vertex* Vertex::SetProperties(const VertexProperties& properties)
{
    m_colors[0] = properties.color0;
    m_colors[1] = properties.color1;
    m_selected = properties.selected;
    m_mark = properties.mark;
    return this;
}

Vertex* Vertex::SetTextureCoordinate(const glm::vec2& coordinate)
{
    m_textureCoordinate = coordinate;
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

Vertex* Vertex::SetMark(int mark)
{
    m_mark = mark;
    return this;
}

Vertex* Vertex::SetLabel(int label)
{
    m_label = label;
    return this;
}

} // namespace MeshLib
