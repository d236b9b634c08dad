/*
 * Builds, edits and takes down a polygon mesh whose vertices and polygons sit in pools and are
 * reached through two pointer lists. An element's m_index is its place in its list and its slot in
 * the attribute arrays, so adding and removing must treat lists and arrays alike. Polygons hold
 * corner pointers, while vertices hold polygon indices, so moving a polygon within its list means
 * rewriting its corners. The position index files vertices by position and has to follow each
 * move. Checked additions go through AddPolygon, which ends in AddDistinctPolygon and LinkPolygon.
 */
#include "zelk/meshlib/Mesh.h"

#include "zelk/meshlib/HugePages.h"
#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Triangulate.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <unordered_map>

namespace MeshLib {

Mesh::Mesh() = default;

// Clear frees the corner and polygon lists that live on the heap while the elements holding them
// still exist.
Mesh::~Mesh()
{
    Clear();
}

// With the default tolerance of 0.0001 and a vertex at x = 1, a request at x = 1.00005 (y and z
// equal) returns that vertex, while x = 1.0002 makes a new one.
Vertex* Mesh::AddVertex(const glm::dvec3& position)
{
    if (Vertex* existing = FindVertex(position))
        return existing;
    return AddDistinctVertex(position);
}

Vertex* Mesh::AddDistinctVertex(const glm::dvec3& position)
{
    // The index is the list size before the push, so the first vertex gets 0 and each later one
    // the slot it is about to fill.
    Vertex* vertex = m_vertexPool.Create(this, static_cast<std::uint32_t>(m_vertices.size()), position);
    m_vertices.push_back(vertex);
    // The entry is kept in the vertex because RemoveVertex and MoveVertex hand it back to the
    // index to erase it.
    vertex->m_indexEntry = m_positionIndex.Insert(position, vertex);
    // Each per-vertex array grows by one slot here to stay in step with m_vertices. A new
    // per-vertex array also needs its line in RemoveVertex, ReleaseElements and Reserve.
    m_vertexNormals.Add();
    m_vertexColors[0].Add();
    m_vertexColors[1].Add();
    m_textureCoordinates.Add();
    m_vertexMarks.Add();
    m_vertexLabels.Add();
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
    // Keeps the caller's pointer without copying the corners, so the array must outlive the
    // counter.
    RepeatCounter(Vertex* const* corners, std::size_t count) : m_corners(corners), m_count(count)
    {
        // Up to 16 corners are counted by scanning, at most 16 * 16 = 256 comparisons for a whole
        // polygon; from 17 on the map is filled once and then looked up.
        if (count > 16) {
            m_counts.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                ++m_counts[corners[i]];
        }
    }

    bool IsRepeated(Vertex* corner) const
    {
        // An empty map means the short mode. In the long mode at() throws for a corner that was
        // not in the list, so ask only about corners given to the constructor.
        if (!m_counts.empty())
            return m_counts.at(corner) > 1;
        return std::count(m_corners, m_corners + m_count, corner) > 1;
    }

private:
    Vertex* const* m_corners;
    std::size_t m_count;
    std::unordered_map<Vertex*, int> m_counts;
};

} // namespace

Polygon* Mesh::AddPolygon(const std::vector<Vertex*>& corners, bool flat)
{
    return AddPolygon(corners.data(), corners.size(), flat);
}

// All checks run before anything is changed, so a refusal leaves the mesh as it was.
Polygon* Mesh::AddPolygon(Vertex* const* corners, std::size_t n, bool flat)
{
    if (n < 3) {
        LogWarning("Less than 3 vertices provided for new polygon");
        for (std::size_t i = 0; i < n; ++i) {
            if (const Vertex* corner = corners[i])
                LogDebug(" ", corner->GetPosition().x, corner->GetPosition().y, corner->GetPosition().z);
        }
        return nullptr;
    }
    const RepeatCounter repeats(corners, n);
    for (std::size_t i = 0; i < n; ++i) {
        Vertex* corner = corners[i];
        // This check comes first because HasEdge below reads the corners' polygon lists and looks
        // the indices up in this mesh, which only makes sense for its own vertices.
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
        // Only the same direction counts as taken: if a polygon runs (a, b), a new one may run (b,
        // a), which is how two neighbours share an edge. The modulo closes the ring, so with n = 3
        // the last test is corner 2 to corner 0.
        if (HasEdge(corners[i], corners[(i + 1) % n])) {
            LogDebug("Edge already exists");
            return nullptr;
        }
    }
    return AddDistinctPolygon(corners, n, flat);
}

Polygon* Mesh::AddDistinctPolygon(Vertex* const* corners, std::size_t n, bool flat)
{
    Polygon* polygon = m_polygonPool.Create(static_cast<std::uint32_t>(m_polygons.size()), corners, n);
    polygon->m_flat = flat ? 1 : 0;
    m_polygons.push_back(polygon);
    // The polygon already carries its index, which LinkPolygon files with every corner.
    LinkPolygon(polygon);
    m_polygonColors.Add();
    m_polygonTags.Add();
    return polygon;
}

// Enters the polygon at the front of each corner's list, so the newest polygon is met first.
// m_heapLists goes up for a corner list on the heap and whenever PushFront returns true;
// UnlinkPolygon has to mirror this exactly, or ReleaseElements may skip lists that need freeing.
void Mesh::LinkPolygon(Polygon* polygon)
{
    if (polygon->m_vertices.IsOnHeap())
        ++m_heapLists;
    for (Vertex* corner : polygon->m_vertices) {
        if (corner->m_polygons.PushFront(polygon->m_index))
            ++m_heapLists;
    }
}

// Needs m_index to be the value the polygon was linked under, so it has to run before any
// renumbering.
void Mesh::UnlinkPolygon(Polygon* polygon)
{
    if (polygon->m_vertices.IsOnHeap())
        --m_heapLists;
    for (Vertex* corner : polygon->m_vertices) {
        if (corner->m_polygons.Erase(polygon->m_index))
            --m_heapLists;
    }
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
    // The index is only a guess at the slot; comparing the pointer settles it. A vertex of another
    // mesh with index 3 fails because slot 3 here holds a different pointer.
    return vertex && vertex->m_index < m_vertices.size() && m_vertices[vertex->m_index] == vertex;
}

bool Mesh::ContainsPolygon(const Polygon* polygon) const
{
    return polygon && polygon->m_index < m_polygons.size() && m_polygons[polygon->m_index] == polygon;
}

bool Mesh::HasEdge(const Vertex* from, const Vertex* to) const
{
    if (!from || !to)
        return false;
    // Only a polygon in both lists can run the edge; the lists are in the vertices, so most
    // edges are settled without reading a polygon.
    for (const std::uint32_t index : from->m_polygons) {
        bool shared = false;
        for (const std::uint32_t other : to->m_polygons)
            shared = shared || other == index;
        if (!shared)
            continue;
        const CornerList& corners = m_polygons[index]->m_vertices;
        const std::size_t n = corners.size();
        for (std::size_t i = 0; i < n; ++i) {
            // For corners a, b, c the edge (c, a) is found at i = 2, where (2 + 1) % 3 is 0. The
            // edge (a, c) is not found, since direction matters.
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
    // Unlinking comes before the last polygon takes over index k; otherwise a corner shared by
    // both would hold k twice and the erase could not tell them apart.
    UnlinkPolygon(polygon);
    const std::uint32_t k = polygon->m_index;
    // With five polygons, removing number 1 moves number 4 into slot 1, and its corners replace
    // the entry 4 by 1. When the last polygon itself is removed, nothing moves.
    if (k + 1 != m_polygons.size()) {
        Polygon* last = m_polygons.back();
        for (Vertex* corner : last->m_vertices)
            corner->m_polygons.Replace(last->m_index, k);
        m_polygons[k] = last;
        last->m_index = k;
    }
    m_polygons.pop_back();
    m_polygonColors.Remove(k);
    m_polygonTags.Remove(k);
    // The polygon's memory is given up last, as its index and corners are read above.
    m_polygonPool.Destroy(polygon);
    return true;
}

bool Mesh::RemoveVertex(Vertex* vertex)
{
    if (!ContainsVertex(vertex))
        return false;
    // A copy of pointers is needed: RemovePolygon shortens this vertex's own list and renumbers
    // polygons, so neither the live list nor stored indices could be walked.
    const std::vector<Polygon*> polygons = vertex->GetPolygonList().ToVector();
    for (Polygon* polygon : polygons)
        RemovePolygon(polygon);
    const std::uint32_t k = vertex->m_index;
    if (k + 1 != m_vertices.size()) {
        // Unlike in RemovePolygon, no references need rewriting, because polygons hold their
        // corners as pointers and not as indices.
        Vertex* last = m_vertices.back();
        m_vertices[k] = last;
        last->m_index = k;
    }
    m_vertices.pop_back();
    m_vertexNormals.Remove(k);
    m_vertexColors[0].Remove(k);
    m_vertexColors[1].Remove(k);
    m_textureCoordinates.Remove(k);
    m_vertexMarks.Remove(k);
    m_vertexLabels.Remove(k);
    // The entry is read from the vertex, so it is erased before the vertex is destroyed.
    m_positionIndex.Erase(vertex->m_indexEntry);
    m_vertexPool.Destroy(vertex);
    return true;
}

void Mesh::Clear()
{
    ReleaseElements(false);
}

void Mesh::Empty()
{
    ReleaseElements(true);
}

void Mesh::ReleaseElements(bool keepRoom)
{
    // Everything goes at once: the pools give back their blocks whole, and only the lists that
    // live on the heap need a visit.
    if (m_heapLists > 0) {
        for (Polygon* polygon : m_polygons)
            polygon->m_vertices.clear();
        for (Vertex* vertex : m_vertices)
            vertex->m_polygons.Release();
    }
    m_heapLists = 0;
    if (keepRoom) {
        m_polygons.clear();
        m_vertices.clear();
        m_positionIndex.Empty();
        m_polygonPool.Recycle();
        m_vertexPool.Recycle();
    } else {
        // Swapping with an empty temporary gives the list's memory back, which clear() would not
        // do.
        std::vector<Polygon*>().swap(m_polygons);
        std::vector<Vertex*>().swap(m_vertices);
        m_positionIndex.Clear();
        m_polygonPool.Release();
        m_vertexPool.Release();
    }
    const auto clear = [keepRoom](auto& attributes) { keepRoom ? attributes.Empty() : attributes.Clear(); };
    clear(m_vertexNormals);
    clear(m_vertexColors[0]);
    clear(m_vertexColors[1]);
    clear(m_textureCoordinates);
    clear(m_vertexMarks);
    clear(m_vertexLabels);
    clear(m_polygonColors);
    clear(m_polygonTags);
}

void Mesh::Reserve(std::size_t vertices, std::size_t polygons)
{
    m_vertices.reserve(vertices);
    m_polygons.reserve(polygons);
    // The advice covers the whole reserved capacity in bytes, not the elements in use: room for
    // 1,000,000 pointers of 8 bytes is 8,000,000 bytes.
    AdviseHugePages(m_vertices.data(), m_vertices.capacity() * sizeof(Vertex*));
    AdviseHugePages(m_polygons.data(), m_polygons.capacity() * sizeof(Polygon*));
    m_positionIndex.Reserve(vertices);
    m_vertexNormals.Reserve(vertices);
    m_vertexColors[0].Reserve(vertices);
    m_vertexColors[1].Reserve(vertices);
    m_textureCoordinates.Reserve(vertices);
    m_vertexMarks.Reserve(vertices);
    m_vertexLabels.Reserve(vertices);
    m_polygonColors.Reserve(polygons);
    m_polygonTags.Reserve(polygons);
}

std::size_t Mesh::RemoveNotOriginal()
{
    std::size_t removed = 0;
    // Works on a copy because removal moves the last vertex into the gap: in a, b, c, d, removing
    // a puts d in slot 0, and a walk over the live list would go on at slot 1 and miss d. The
    // copied pointers stay good, as RemoveVertex destroys no vertex but its own.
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

// Goes polygon by polygon, so vertices without polygons are not copied. Corners that weld into one
// target vertex make a repeated corner and the polygon is refused, but the vertices added for it
// stay in the target.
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
            // These also overwrite the values of a vertex the target already had, so where several
            // corners weld together the last one copied wins.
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

// Unlike CopyTo, this also brings over vertices that no polygon uses, and every added polygon is
// non-flat whatever its source was.
std::size_t Mesh::Append(const Mesh* source)
{
    if (!source || source == this)
        return 0;
    std::vector<Vertex*> mapped;
    mapped.reserve(source->m_vertices.size());
    // Filling in list order makes mapped[i] the counterpart of source vertex i. Several source
    // vertices may map to one vertex here when they lie within this mesh's tolerance.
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
    // The index files by position, so it is emptied before the positions change and each vertex
    // receives a new entry.
    m_positionIndex.Clear();
    m_positionIndex.Reserve(m_vertices.size());
    for (Vertex* vertex : m_vertices) {
        // The fourth component 1.0 lets the matrix's translation take effect. Vertices that end up
        // within the tolerance of each other are not merged.
        const glm::dvec4 moved = matrix * glm::dvec4(vertex->m_position, 1.0);
        vertex->m_position = glm::dvec3(moved);
        vertex->m_indexEntry = m_positionIndex.Insert(vertex->m_position, vertex);
    }
}

std::vector<glm::dvec3> Mesh::ComputeVertexNormals() const
{
    std::vector<glm::dvec3> weighted(m_polygons.size());
    for (std::size_t i = 0; i < m_polygons.size(); ++i) {
        // The same operations as Polygon::GetArea times Polygon::GetNormal, so the sums agree
        // with Vertex::ComputeNormal to the last bit.
        const glm::dvec3 sum = m_polygons[i]->ComputeAreaVector();
        const double length = glm::length(sum);
        // An area vector (0, 0, 2) has length 2, so the area is 1 and the result is 1 * (0, 0, 1).
        // Shortening this to sum * 0.5 could round differently.
        weighted[i] = (length * 0.5) * (sum * (1.0 / length));
    }
    std::vector<glm::dvec3> normals(m_vertices.size());
    for (std::size_t v = 0; v < m_vertices.size(); ++v) {
        glm::dvec3 sum(0.0);
        // The order of the vertex's own list is kept, because the rounding of a floating-point sum
        // depends on it.
        for (const std::uint32_t index : m_vertices[v]->m_polygons)
            sum += weighted[index];
        normals[v] = sum * (1.0 / glm::length(sum));
    }
    return normals;
}

void Mesh::SetTolerance(double tolerance)
{
    // Entries are filed by exact positions, so a new tolerance only changes how far the searches
    // reach. With cells eight times the tolerance a search mostly stays in one or two cells.
    m_tolerance = tolerance;
    // A tolerance of 0.001 gives cells of 0.008. Vertices already in the mesh are not merged when
    // the tolerance grows.
    m_positionIndex.SetCellSize(kCellsPerTolerance * tolerance);
}

std::size_t Mesh::TriangulatePolygons()
{
    std::size_t refused = 0;
    // Most meshes hold triangles only: then the list is not copied.
    const auto larger = std::find_if(
        m_polygons.begin(), m_polygons.end(), [](const Polygon* p) { return p->GetVertexCount() != 3; });
    if (larger == m_polygons.end())
        return 0;
    // Everything before the first larger polygon is a triangle and can be left out. The copy is
    // needed because removals and additions reorder the live list, and its pointers hold because
    // each turn destroys only its own polygon.
    const std::vector<Polygon*> polygons(larger, m_polygons.end());
    for (Polygon* polygon : polygons) {
        if (polygon->GetVertexCount() == 3)
            continue;
        const std::vector<PointerPath<Vertex>> pieces = Triangulate(polygon);
        const bool flat = polygon->IsFlat();
        // The pieces and the flat flag are taken beforehand because this destroys the polygon. It
        // has to go before the pieces are added, since they reuse its directed edges and
        // AddPolygon would refuse them. Of its attributes only the flat flag is handed on.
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
    // A vertex that is not in the mesh's list has no entry to refile, so only its position
    // changes.
    if (!ContainsVertex(vertex)) {
        vertex->m_position = position;
        return;
    }
    // The index finds an entry through its vertex's position, so the vertex leaves the index
    // before it moves.
    m_positionIndex.Erase(vertex->m_indexEntry);
    vertex->m_position = position;
    // No search for a nearby vertex is made, so a move can bring two vertices within the tolerance
    // without welding them.
    vertex->m_indexEntry = m_positionIndex.Insert(position, vertex);
}

} // namespace MeshLib
