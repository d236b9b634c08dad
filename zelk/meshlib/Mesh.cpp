#include "zelk/meshlib/Mesh.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Triangulate.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <unordered_map>

namespace MeshLib {

Mesh::Mesh() = default;

Mesh::~Mesh()
{
    Clear();
}

Vertex* Mesh::AddVertex(const glm::dvec3& position)
{
    if (Vertex* existing = FindVertex(position))
        return existing;
    Vertex* vertex = m_vertexPool.Create(this, static_cast<std::uint32_t>(m_vertices.size()), position);
    m_vertices.push_back(vertex);
    vertex->m_indexEntry = m_positionIndex.Insert(position, vertex);
    return vertex;
}

Vertex* Mesh::AddVertex(double x, double y, double z)
{
    return AddVertex(glm::dvec3(x, y, z));
}

namespace {

// Whether the corner occurs more than once in the list; a set for long lists keeps big polygons
// (filled holes) from becoming quadratic.
class RepeatCounter {
public:
    explicit RepeatCounter(const std::vector<Vertex*>& corners) : m_corners(corners)
    {
        if (corners.size() > 16) {
            m_counts.reserve(corners.size());
            for (Vertex* corner : corners)
                ++m_counts[corner];
        }
    }

    bool IsRepeated(Vertex* corner) const
    {
        if (!m_counts.empty())
            return m_counts.at(corner) > 1;
        return std::count(m_corners.begin(), m_corners.end(), corner) > 1;
    }

private:
    const std::vector<Vertex*>& m_corners;
    std::unordered_map<Vertex*, int> m_counts;
};

} // namespace

Polygon* Mesh::AddPolygon(const std::vector<Vertex*>& corners, bool flat)
{
    const std::size_t n = corners.size();
    if (n < 3) {
        LogWarning("Less than 3 vertices provided for new polygon");
        for (const Vertex* corner : corners) {
            if (corner)
                LogDebug(" ", corner->GetPosition().x, corner->GetPosition().y, corner->GetPosition().z);
        }
        return nullptr;
    }
    const RepeatCounter repeats(corners);
    for (Vertex* corner : corners) {
        if (!ContainsVertex(corner)) {
            MESHLIB_LOG_ERROR("Vertex not found in the mesh is used in new polygon");
            return nullptr;
        }
        if (repeats.IsRepeated(corner)) {
            LogDebug("Repeated vertex found in new polygon:", static_cast<const void*>(corner));
            return nullptr;
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (HasEdge(corners[i], corners[(i + 1) % n])) {
            LogDebug("Edge already exists");
            return nullptr;
        }
    }
    Polygon* polygon = m_polygonPool.Create(this, corners);
    polygon->m_index = static_cast<std::uint32_t>(m_polygons.size());
    polygon->m_flat = flat ? 1 : 0;
    m_polygons.push_back(polygon);
    return polygon;
}

Vertex* Mesh::FindVertex(const glm::dvec3& position) const
{
    return m_positionIndex.FindWithin(position, m_tolerance);
}

Vertex* Mesh::GetVertex(std::uint32_t index) const
{
    return index < m_vertices.size() ? m_vertices[index] : nullptr;
}

Polygon* Mesh::GetPolygon(std::uint32_t index) const
{
    return index < m_polygons.size() ? m_polygons[index] : nullptr;
}

bool Mesh::ContainsVertex(const Vertex* vertex) const
{
    return vertex && vertex->m_index < m_vertices.size() && m_vertices[vertex->m_index] == vertex;
}

bool Mesh::ContainsPolygon(const Polygon* polygon) const
{
    return polygon && polygon->m_index < m_polygons.size() && m_polygons[polygon->m_index] == polygon;
}

bool Mesh::HasEdge(const Vertex* from, const Vertex* to) const
{
    if (!from)
        return false;
    for (const Polygon* polygon : from->m_polygons) {
        const CornerList& corners = polygon->m_vertices;
        const std::size_t n = corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (corners[i] == from && corners[(i + 1) % n] == to)
                return true;
        }
    }
    return false;
}

bool Mesh::RemovePolygon(Polygon* polygon)
{
    if (!ContainsPolygon(polygon))
        return false;
    const std::uint32_t k = polygon->m_index;
    if (k + 1 != m_polygons.size()) {
        Polygon* last = m_polygons.back();
        m_polygons[k] = last;
        last->m_index = k;
    }
    m_polygons.pop_back();
    m_polygonPool.Destroy(polygon);
    return true;
}

bool Mesh::RemoveVertex(Vertex* vertex)
{
    if (!ContainsVertex(vertex))
        return false;
    const std::vector<Polygon*> polygons = vertex->m_polygons;
    for (Polygon* polygon : polygons)
        RemovePolygon(polygon);
    const std::uint32_t k = vertex->m_index;
    if (k + 1 != m_vertices.size()) {
        Vertex* last = m_vertices.back();
        m_vertices[k] = last;
        last->m_index = k;
    }
    m_vertices.pop_back();
    m_positionIndex.Erase(vertex->m_indexEntry);
    m_vertexPool.Destroy(vertex);
    return true;
}

void Mesh::Clear()
{
    // Everything goes, so the one-by-one unlinking of RemoveVertex is not needed.
    for (Polygon* polygon : m_polygons) {
        polygon->m_vertices.clear();
        m_polygonPool.Destroy(polygon);
    }
    for (Vertex* vertex : m_vertices)
        m_vertexPool.Destroy(vertex);
    m_polygons.clear();
    m_vertices.clear();
    m_positionIndex.Clear();
    m_polygonPool.Release();
    m_vertexPool.Release();
}

void Mesh::Reserve(std::size_t vertices, std::size_t polygons)
{
    m_vertices.reserve(vertices);
    m_polygons.reserve(polygons);
    m_positionIndex.Reserve(vertices);
}

std::size_t Mesh::RemoveNotOriginal()
{
    std::size_t removed = 0;
    const std::vector<Vertex*> vertices = m_vertices;
    for (Vertex* vertex : vertices) {
        if (!vertex->IsOriginal()) {
            RemoveVertex(vertex);
            ++removed;
        }
    }
    LogDebug("RemoveNotOriginal removed:", removed);
    return removed;
}

std::size_t Mesh::CopyTo(Mesh* target) const
{
    if (!target)
        return 0;
    std::size_t refused = 0;
    // Bounded by the count at the start, so copying a mesh into itself cannot run forever.
    const std::size_t count = m_polygons.size();
    std::vector<Vertex*> corners;
    for (std::size_t j = 0; j < count; ++j) {
        const Polygon* polygon = m_polygons[j];
        corners.clear();
        for (const Vertex* corner : polygon->m_vertices) {
            Vertex* copy = target->AddVertex(corner->GetPosition());
            copy->SetLabel(corner->GetLabel());
            copy->SetOriginal(corner->IsOriginal());
            copy->SetColor(1, corner->GetColor(1));
            corners.push_back(copy);
        }
        if (Polygon* added = target->AddPolygon(corners, polygon->IsFlat()))
            added->SetOriginal(polygon->IsOriginal());
        else
            ++refused;
    }
    if (refused > 0)
        LogWarning("Mesh::CopyTo - polygons refused by the target:", refused);
    return refused;
}

std::size_t Mesh::Append(const Mesh* source)
{
    if (!source || source == this)
        return 0;
    std::vector<Vertex*> mapped;
    mapped.reserve(source->m_vertices.size());
    for (const Vertex* vertex : source->m_vertices)
        mapped.push_back(AddVertex(vertex->GetPosition()));
    std::size_t refused = 0;
    std::vector<Vertex*> corners;
    for (const Polygon* polygon : source->m_polygons) {
        corners.clear();
        for (const Vertex* corner : polygon->m_vertices)
            corners.push_back(mapped[corner->m_index]);
        if (!AddPolygon(corners, false))
            ++refused;
    }
    if (refused > 0)
        LogWarning("Mesh::Append - polygons refused:", refused);
    return refused;
}

void Mesh::Transform(const glm::dmat4& matrix)
{
    m_positionIndex.Clear();
    m_positionIndex.Reserve(m_vertices.size());
    for (Vertex* vertex : m_vertices) {
        const glm::dvec4 moved = matrix * glm::dvec4(vertex->m_position, 1.0);
        vertex->m_position = glm::dvec3(moved);
        vertex->m_indexEntry = m_positionIndex.Insert(vertex->m_position, vertex);
    }
    for (Polygon* polygon : m_polygons)
        polygon->UpdateNormal();
}

void Mesh::SetTolerance(double tolerance)
{
    // Entries keep exact positions, so a new tolerance only changes how far the searches reach;
    // cells twice the tolerance keep a search to eight cells at most.
    m_tolerance = tolerance;
    m_positionIndex.SetCellSize(2.0 * tolerance);
}

std::size_t Mesh::TriangulatePolygons()
{
    std::size_t refused = 0;
    const std::vector<Polygon*> polygons = m_polygons;
    for (Polygon* polygon : polygons) {
        if (polygon->GetVertexCount() == 3)
            continue;
        const std::vector<PointerPath<Vertex>> pieces = Triangulate(polygon);
        const bool flat = polygon->IsFlat();
        RemovePolygon(polygon);
        for (const PointerPath<Vertex>& piece : pieces) {
            if (!AddPolygon(piece, flat))
                ++refused;
        }
    }
    if (refused > 0)
        MESHLIB_LOG_ERROR("Mesh::TriangulatePolygons - triangles refused by the mesh:", refused);
    return refused;
}

void Mesh::SetColor(const Color& color)
{
    for (Polygon* polygon : m_polygons)
        polygon->SetColor(color);
    for (Vertex* vertex : m_vertices)
        vertex->SetCurrentColor(color);
}

void Mesh::MoveVertex(Vertex* vertex, const glm::dvec3& position)
{
    if (!ContainsVertex(vertex))
        return;
    m_positionIndex.Erase(vertex->m_indexEntry);
    vertex->m_indexEntry = m_positionIndex.Insert(position, vertex);
}

} // namespace MeshLib
