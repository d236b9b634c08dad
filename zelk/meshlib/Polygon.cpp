/*
 * Answers questions about a face from its corner list and keeps its flags. Neighbour queries go
 * through IndexOf and wrap around the list, while the normal and area both derive from
 * ComputeAreaVector. Colour and tag are read and written through the mesh, under the polygon's
 * index.
 */
#include "zelk/meshlib/Polygon.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Vertex.h"

#include <glm/geometric.hpp>

namespace MeshLib {

Polygon::Polygon(std::uint32_t index, Vertex* const* corners, std::size_t count)
    : m_vertices(corners, count), m_index(index)
{
}

// The polygon stores no mesh pointer and asks its first corner instead. The colour and tag methods
// use the result unchecked, so they need a polygon that has corners.
Mesh* Polygon::GetMesh() const
{
    return m_vertices.empty() ? nullptr : m_vertices.front()->GetMesh();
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
    // Adding the size first avoids unsigned wrap-around: in a triangle, corner 0 gives (0 + 3 - 1)
    // % 3 = 2.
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

// The mean of the corners, not the centre of area, so closely spaced corners pull it toward them.
// Without corners it is the zero vector.
glm::dvec3 Polygon::GetCentroid() const
{
    glm::dvec3 sum(0.0);
    for (const Vertex* corner : m_vertices)
        sum += corner->GetPosition();
    return m_vertices.empty() ? sum : sum / static_cast<double>(m_vertices.size());
}

// Fans out from corner 0. Triangles that turn the other way in a concave outline subtract, so a
// flat concave polygon still comes out right. A unit square gives two cross products of length 1,
// a sum of length 2 and an area of 1. With fewer than three corners the sum is zero.
glm::dvec3 Polygon::ComputeAreaVector() const
{
    glm::dvec3 sum(0.0);
    if (m_vertices.size() >= 3) {
        const glm::dvec3& p0 = m_vertices[0]->GetPosition();
        for (std::size_t i = 1; i + 1 < m_vertices.size(); ++i)
            sum += glm::cross(m_vertices[i]->GetPosition() - p0, m_vertices[i + 1]->GetPosition() - p0);
    }
    return sum;
}

glm::dvec3 Polygon::GetNormal() const
{
    const glm::dvec3 sum = ComputeAreaVector();
    // A zero sum gives infinity times zero, hence NaN components, so callers must expect this for
    // degenerate polygons.
    return sum * (1.0 / glm::length(sum));
}

double Polygon::GetArea() const
{
    return glm::length(ComputeAreaVector()) * 0.5;
}

Color Polygon::GetColor() const
{
    return GetMesh()->m_polygonColors.Get(m_index);
}

Polygon* Polygon::SetColor(const Color& color)
{
    Mesh* mesh = GetMesh();
    mesh->m_polygonColors.Set(m_index, color, mesh->GetPolygonCount());
    return this;
}

// A copy that outlives the polygon, used to carry its looks over to replacements. The tag and the
// original and marked flags are not included.
PolygonProperties Polygon::GetProperties() const
{
    PolygonProperties properties;
    properties.color = GetColor();
    properties.flat = m_flat;
    properties.selected = m_selected;
    return properties;
}

Polygon* Polygon::SetProperties(const PolygonProperties& properties)
{
    SetColor(properties.color);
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

int Polygon::GetTag() const
{
    return GetMesh()->m_polygonTags.Get(m_index);
}

Polygon* Polygon::SetTag(int tag)
{
    Mesh* mesh = GetMesh();
    mesh->m_polygonTags.Set(m_index, tag, mesh->GetPolygonCount());
    return this;
}

} // namespace MeshLib
