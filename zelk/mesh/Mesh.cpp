/*
 * Keeps an indexed triangle mesh as two arrays linked both ways: a triangle lists its three
 * corners, and a live vertex holds the set of live triangles that use it. AddTriangle and
 * DeleteTriangle update both sides together, and the edge and neighbour queries rely on this to
 * walk one vertex's set instead of the whole triangle array. Deletion marks records and lowers the
 * live counters, so indices hold until Compact renumbers them. Normals are stored, not derived on
 * demand, so they must be recalculated after vertices move.
 */
#include "zelk/mesh/Mesh.h"

#include "zelk/mesh/MeshGeometry.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Mesh {

void Mesh::Reserve(int vertexCount, int triangleCount)
{
    // A negative count is raised to 0 first, since the cast to size_t would turn it into a huge
    // request.
    m_vertices.reserve(static_cast<std::size_t>(std::max(vertexCount, 0)));
    m_triangles.reserve(static_cast<std::size_t>(std::max(triangleCount, 0)));
}

int Mesh::AddVertex(float x, float y, float z)
{
    const int index = GetVertexArraySize();
    // Growing the array may move its records, so a pointer taken earlier from GetVertex() must not
    // be used after this call; the index stays good.
    m_vertices.emplace_back(x, y, z);
    ++m_vertexCount;
    return index;
}

int Mesh::AddVertex(const Math::GenericPoint<3, float>& position) { return AddVertex(position[0], position[1], position[2]); }

int Mesh::AddVertex(const Vertex& record)
{
    const int index = AddVertex(record.position.x, record.position.y, record.position.z);
    Vertex& v = m_vertices.back();
    v.normal = record.normal;
    std::copy(record.color, record.color + 4, v.color);
    return index;
}

int Mesh::AddTriangle(int a, int b, int c, std::uint8_t flat)
{
    // All three corners are checked before anything is written, so a refused triangle leaves no
    // half-made links.
    if (!IsValidVertex(a) || !IsValidVertex(b) || !IsValidVertex(c))
        return -1;
    const int index = GetTriangleArraySize();
    Triangle t(a, b, c);
    t.flat = flat;
    t.normal = TriangleNormal(GetVertexPosition(a), GetVertexPosition(b), GetVertexPosition(c));
    m_triangles.push_back(t);
    // The corner sets hold the new record's array index, which is why the index is taken before
    // the push.
    GetVertex(a)->triangles.Insert(index);
    GetVertex(b)->triangles.Insert(index);
    GetVertex(c)->triangles.Insert(index);
    ++m_triangleCount;
    return index;
}

bool Mesh::AddQuad(int i0, int i1, int i2, int i3, std::uint8_t flat)
{
    if (!IsValidVertex(i0) || !IsValidVertex(i1) || !IsValidVertex(i2) || !IsValidVertex(i3))
        return false;
    // Both splits keep the winding i0, i1, i2, i3, and their triangles run the shared diagonal in
    // opposite directions, so each finds the other as its neighbour. With corners (0, 0), (2, 0),
    // (3, 1), (1, 1), d02 is about 3.16 and d13 about 1.41, so the cut runs between i1 and i3.
    const float d02 = GetVertexPosition(i0).Distance(GetVertexPosition(i2));
    const float d13 = GetVertexPosition(i1).Distance(GetVertexPosition(i3));
    if (d13 <= d02) {
        AddTriangle(i1, i2, i3, flat);
        AddTriangle(i3, i0, i1, flat);
    } else {
        AddTriangle(i0, i1, i2, flat);
        AddTriangle(i2, i3, i0, flat);
    }
    return true;
}

std::vector<int> Mesh::GetVertexIndices() const
{
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(m_vertexCount));
    for (int i = 0; i < GetVertexArraySize(); ++i) {
        if (!m_vertices[static_cast<std::size_t>(i)].deleted)
            out.push_back(i);
    }
    return out;
}

std::vector<int> Mesh::GetTriangleIndices() const
{
    std::vector<int> out;
    out.reserve(static_cast<std::size_t>(m_triangleCount));
    for (int i = 0; i < GetTriangleArraySize(); ++i) {
        if (!m_triangles[static_cast<std::size_t>(i)].deleted)
            out.push_back(i);
    }
    return out;
}

// Direction matters: triangle (4, 7, 9) runs 4 -> 7, 7 -> 9 and 9 -> 4, but not 7 -> 4. The index
// t is not checked here.
bool Mesh::RunsEdge(int t, int a, int b) const
{
    const std::int32_t* k = GetTriangle(t)->vertices;
    return (k[0] == a && k[1] == b) || (k[1] == a && k[2] == b) || (k[2] == a && k[0] == b);
}

int Mesh::FindTriangleByEdge(int a, int b) const
{
    if (a == b || !IsValidVertex(a) || !IsValidVertex(b))
        return -1;
    // Searching a's set is enough, because a triangle with this edge is registered at both of its
    // ends.
    for (int t : GetVertex(a)->triangles) {
        if (RunsEdge(t, a, b))
            return t;
    }
    return -1;
}

int Mesh::FindNearestVertex(const Math::GenericPoint<3, float>& point) const
{
    const Math::Point p = point.ToPoint();
    float best = 1000000.0f;
    int bestIndex = -1;
    for (int i = 0; i < GetVertexArraySize(); ++i) {
        const Vertex& v = m_vertices[static_cast<std::size_t>(i)];
        if (v.deleted)
            continue;
        const float d = v.position.Distance(p);
        // The strict comparison keeps the lowest index on a tie, and the starting value of best
        // sets the distance limit.
        if (d < best) {
            best = d;
            bestIndex = i;
        }
    }
    return bestIndex;
}

int Mesh::FindNearestVertex(float x, float y, float z) const { return FindNearestVertex(Math::GenericPoint<3, float>(x, y, z)); }

int Mesh::FindVertex(const Math::GenericPoint<3, float>& point, float tolerance) const
{
    for (int i = 0; i < GetVertexArraySize(); ++i) {
        const Vertex& v = m_vertices[static_cast<std::size_t>(i)];
        if (v.deleted)
            continue;
        if (std::fabs(v.position.x - point[0]) <= tolerance && std::fabs(v.position.y - point[1]) <= tolerance
            && std::fabs(v.position.z - point[2]) <= tolerance)
            return i;
    }
    return -1;
}

int Mesh::FindVertex(float x, float y, float z, float tolerance) const
{
    return FindVertex(Math::GenericPoint<3, float>(x, y, z), tolerance);
}

std::vector<HalfEdge> Mesh::GetEdges() const
{
    std::vector<HalfEdge> out;
    out.reserve(3 * static_cast<std::size_t>(m_triangleCount));
    for (int t = 0; t < GetTriangleArraySize(); ++t) {
        const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
        if (tri.deleted)
            continue;
        for (int c = 0; c < 3; ++c) {
            const int from = tri.vertices[c];
            const int to = tri.vertices[(c + 1) % 3];
            // The twin is looked up by the reversed edge. For triangles (0, 1, 2) and (2, 1, 3),
            // the record 1 -> 2 gets twin 1 and the record 2 -> 1 gets twin 0; the other four get
            // -1.
            out.emplace_back(from, to, t, FindTriangleByEdge(to, from));
        }
    }
    return out;
}

std::vector<HalfEdge> Mesh::GetBorderEdges() const
{
    std::vector<HalfEdge> out;
    for (int t = 0; t < GetTriangleArraySize(); ++t) {
        const Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
        if (tri.deleted)
            continue;
        for (int c = 0; c < 3; ++c) {
            const int from = tri.vertices[c];
            const int to = tri.vertices[(c + 1) % 3];
            if (IsBorderEdge(from, to))
                out.emplace_back(from, to, t, -1);
        }
    }
    return out;
}

std::vector<HalfEdge> Mesh::GetVertexEdges(int v) const
{
    std::vector<HalfEdge> out;
    if (!IsValidVertex(v))
        return out;
    for (int t : GetVertex(v)->triangles) {
        const std::int32_t* k = GetTriangle(t)->vertices;
        for (int c = 0; c < 3; ++c) {
            if (k[c] == v) {
                out.emplace_back(v, k[(c + 1) % 3]);
                break;
            }
        }
    }
    return out;
}

std::vector<int> Mesh::GetNeighbourTriangles(int t) const
{
    std::vector<int> out;
    if (!IsValidTriangle(t))
        return out;
    const std::int32_t* k = GetTriangle(t)->vertices;
    for (int c = 0; c < 3; ++c) {
        // A neighbour with consistent winding runs the shared edge backwards, hence the swapped
        // ends. A triangle that shares two edges with t is listed twice.
        const int n = FindTriangleByEdge(k[(c + 1) % 3], k[c]);
        if (n != -1)
            out.push_back(n);
    }
    return out;
}

std::vector<int> Mesh::GetNeighbourVertices(int v) const
{
    std::vector<int> out;
    if (!IsValidVertex(v))
        return out;
    for (int t : GetVertex(v)->triangles) {
        for (int k : GetTriangle(t)->vertices) {
            if (k != v && std::find(out.begin(), out.end(), k) == out.end())
                out.push_back(k);
        }
    }
    return out;
}

// One walk over a's set settles both conditions: no triangle may run b -> a, and at least one must
// run a -> b. The answer therefore depends on direction, and two vertices that no triangle joins
// do not form a border edge.
bool Mesh::IsBorderEdge(int a, int b) const
{
    if (a == b || !IsValidVertex(a) || !IsValidVertex(b))
        return false;
    bool forward = false;
    for (int t : GetVertex(a)->triangles) {
        if (RunsEdge(t, b, a))
            return false;
        forward = forward || RunsEdge(t, a, b);
    }
    return forward;
}

bool Mesh::IsBorderTriangle(int t) const
{
    if (!IsValidTriangle(t))
        return false;
    const std::int32_t* k = GetTriangle(t)->vertices;
    return IsBorderEdge(k[0], k[1]) || IsBorderEdge(k[1], k[2]) || IsBorderEdge(k[2], k[0]);
}

bool Mesh::IsBorderVertex(int v) const
{
    if (!IsValidVertex(v))
        return false;
    for (int t : GetVertex(v)->triangles) {
        if (IsBorderTriangle(t))
            return true;
    }
    return false;
}

bool Mesh::DeleteTriangle(int t)
{
    if (!IsValidTriangle(t))
        return false;
    // The record keeps its corner indices and its slot; only the corner sets forget it. Corners
    // left without triangles stay live until DeleteIsolatedVertices.
    Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    for (int k : tri.vertices)
        GetVertex(k)->triangles.Erase(t);
    tri.deleted = 1;
    --m_triangleCount;
    return true;
}

bool Mesh::DeleteVertex(int v)
{
    if (!IsValidVertex(v))
        return false;
    Vertex& vertex = m_vertices[static_cast<std::size_t>(v)];
    // The set is moved out before the loop because DeleteTriangle erases from the set of each
    // corner, this vertex included, and would otherwise change the set being walked.
    const TriangleSet around = std::move(vertex.triangles);
    vertex.triangles.Clear();
    for (int t : around)
        DeleteTriangle(t);
    vertex.deleted = 1;
    --m_vertexCount;
    return true;
}

void Mesh::DeleteIsolatedVertices()
{
    for (Vertex& v : m_vertices) {
        if (!v.deleted && v.triangles.IsEmpty()) {
            v.deleted = 1;
            --m_vertexCount;
        }
    }
}

void Mesh::Compact()
{
    // Maps old vertex indices to new ones. With vertex 1 of four deleted, it holds 0, -1, 1, 2, so
    // the survivors keep their order.
    std::vector<int> newIndex(m_vertices.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        if (!m_vertices[i].deleted)
            newIndex[i] = next++;
    }

    std::vector<Vertex> vertices;
    vertices.reserve(static_cast<std::size_t>(next));
    for (Vertex& v : m_vertices) {
        if (v.deleted)
            continue;
        vertices.push_back(std::move(v));
        // The old sets hold triangle indices from before the renumbering, so they are emptied here
        // and rebuilt as the triangles are copied.
        vertices.back().triangles.Clear();
    }

    std::vector<Triangle> triangles;
    triangles.reserve(static_cast<std::size_t>(m_triangleCount));
    for (const Triangle& t : m_triangles) {
        if (t.deleted)
            continue;
        const int index = static_cast<int>(triangles.size());
        triangles.push_back(t);
        for (std::int32_t& k : triangles.back().vertices) {
            // A live triangle has only live corners, since DeleteVertex removes the triangles
            // around a vertex, so the lookup does not yield -1. Indices that callers kept from
            // before are stale after this.
            k = newIndex[static_cast<std::size_t>(k)];
            vertices[static_cast<std::size_t>(k)].triangles.Insert(index);
        }
    }

    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
}

void Mesh::RecalculateTriangleNormal(int t)
{
    if (!IsValidTriangle(t))
        return;
    Triangle& tri = m_triangles[static_cast<std::size_t>(t)];
    tri.normal = TriangleNormal(GetVertexPosition(tri.vertices[0]), GetVertexPosition(tri.vertices[1]),
        GetVertexPosition(tri.vertices[2]));
}

void Mesh::RecalculateVertexNormal(int v)
{
    if (!IsValidVertex(v))
        return;
    Vertex& vertex = m_vertices[static_cast<std::size_t>(v)];
    Math::Vector sum;
    // Adds the stored triangle normals without weighting by area, so they must be current. Normals
    // that cancel out leave a near-zero sum, which NormalizeVector returns as it is.
    for (int t : vertex.triangles)
        sum += GetTriangle(t)->normal;
    vertex.normal = NormalizeVector(sum);
}

void Mesh::RecalculateNormals()
{
    // Triangles come first because the vertex pass reads their normals. Deleted records are
    // skipped by the checks inside the two calls.
    for (int t = 0; t < GetTriangleArraySize(); ++t)
        RecalculateTriangleNormal(t);
    for (int v = 0; v < GetVertexArraySize(); ++v)
        RecalculateVertexNormal(v);
}

void Mesh::Clear()
{
    // Swapping with an empty temporary releases the storage, which clear() would keep as capacity.
    std::vector<Vertex>().swap(m_vertices);
    std::vector<Triangle>().swap(m_triangles);
    m_vertexCount = 0;
    m_triangleCount = 0;
}

} // namespace Zelk::Mesh
