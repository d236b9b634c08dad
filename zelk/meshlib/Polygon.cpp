#include "zelk/meshlib/Polygon.h"

#include "zelk/meshlib/Vertex.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace MeshLib {

Polygon::Polygon(Mesh* mesh, const std::vector<Vertex*>& corners) : m_mesh(mesh), m_vertices(corners)
{
    for (Vertex* corner : m_vertices) {
        // Room for the usual six to eight polygons at once, rather than four regrowths.
        if (corner->m_polygons.capacity() == 0)
            corner->m_polygons.reserve(8);
        corner->m_polygons.insert(corner->m_polygons.begin(), this);
    }
    UpdateNormal();
}

Polygon::~Polygon()
{
    for (Vertex* corner : m_vertices) {
        std::vector<Polygon*>& list = corner->m_polygons;
        auto it = std::find(list.begin(), list.end(), this);
        if (it != list.end())
            list.erase(it);
    }
}

std::optional<unsigned> Polygon::IndexOf(const Vertex* vertex) const
{
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        if (m_vertices[i] == vertex)
            return static_cast<unsigned>(i);
    }
    return std::nullopt;
}

Vertex* Polygon::GetNextVertex(const Vertex* vertex) const
{
    const std::optional<unsigned> i = IndexOf(vertex);
    if (!i)
        return nullptr;
    return m_vertices[(*i + 1) % m_vertices.size()];
}

Vertex* Polygon::GetPreviousVertex(const Vertex* vertex) const
{
    const std::optional<unsigned> i = IndexOf(vertex);
    if (!i)
        return nullptr;
    return m_vertices[(*i + m_vertices.size() - 1) % m_vertices.size()];
}

PointerSet<Vertex> Polygon::GetNeighbours(const Vertex* vertex) const
{
    PointerSet<Vertex> neighbours;
    const std::optional<unsigned> i = IndexOf(vertex);
    if (!i)
        return neighbours;
    const std::size_t n = m_vertices.size();
    neighbours.insert(m_vertices[(*i + n - 1) % n]);
    neighbours.insert(m_vertices[(*i + 1) % n]);
    return neighbours;
}

glm::dvec3 Polygon::GetCentroid() const
{
    glm::dvec3 sum(0.0);
    for (const Vertex* corner : m_vertices)
        sum += corner->GetPosition();
    return m_vertices.empty() ? sum : sum / static_cast<double>(m_vertices.size());
}

void Polygon::UpdateNormal()
{
    glm::dvec3 sum(0.0);
    if (m_vertices.size() >= 3) {
        const glm::dvec3& p0 = m_vertices[0]->GetPosition();
        for (std::size_t i = 1; i + 1 < m_vertices.size(); ++i)
            sum += glm::cross(m_vertices[i]->GetPosition() - p0, m_vertices[i + 1]->GetPosition() - p0);
    }
    const double length = glm::length(sum);
    m_normal = sum * (1.0 / length);
    m_area = length * 0.5;
}

Polygon* Polygon::SetColor(const Color& color)
{
    m_color = color;
    return this;
}

PolygonProperties Polygon::GetProperties() const
{
    PolygonProperties properties;
    properties.color = m_color;
    properties.flat = m_flat;
    properties.selected = m_selected;
    return properties;
}

Polygon* Polygon::SetProperties(const PolygonProperties& properties)
{
    m_color = properties.color;
    m_flat = properties.flat;
    m_selected = properties.selected;
    return this;
}

Polygon* Polygon::SetFlat(bool flat)
{
    m_flat = flat ? 1 : 0;
    return this;
}

Polygon* Polygon::SetOriginal(bool original)
{
    m_original = original ? 1 : 0;
    return this;
}

Polygon* Polygon::SetMarked(bool marked)
{
    m_marked = marked ? 1 : 0;
    return this;
}

Polygon* Polygon::SetSelected(bool selected)
{
    m_selected = selected ? 1 : 0;
    return this;
}

Polygon* Polygon::SetTag(int tag)
{
    m_tag = tag;
    return this;
}

} // namespace MeshLib
