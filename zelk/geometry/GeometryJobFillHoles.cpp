/*
 * Closes the openings of a triangle mesh on a working copy of its faces and vertices. Execute
 * trims and cleans the border, chains the border edges into loops, splits the largest loop,
 * rebuilds the connection lists, cleans again, fills the loops and smooths the zone around them.
 * Faces are not erased but flagged as removed, so face numbers stay valid in the edges and lists
 * that hold them. The connection lists do not follow new faces by themselves: they must be rebuilt
 * or extended before the next border search. The result is handed out by TakeResultObject.
 */
#include "zelk/geometry/GeometryJobFillHoles.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectParameters.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"
#include "zelk/utils/VertexConnections.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_map>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;
// The distances are in the units of the vertex positions; kSharpDot is compared with the dot
// product of two face normals, so 0.707 is an angle of about 45 degrees.
constexpr float kTrimDistance = 0.5f;
constexpr float kSmallEdge = 0.01f;
constexpr float kSharpDot = 0.707f;
constexpr float kSmoothDistance = 1.0f;
constexpr int kSmoothIterations = 20;

// Tells whether the face's winding passes from a straight to b. Face (4, 7, 9) runs forward along
// 4-7, 7-9 and 9-4, but not along 7-4.
bool RunsForward(const RenderableFace& face, std::uint32_t a, std::uint32_t b)
{
    const auto& c = face.indices;
    return (c[0] == a && c[1] == b) || (c[1] == a && c[2] == b) || (c[2] == a && c[0] == b);
}

// The corner opposite the edge a-b: for face (3, 7, 5) and the edge 7-3 it is 5. A degenerate face
// with no third corner gives its first one, so the return value is a valid index in any case.
std::uint32_t OtherCorner(const RenderableFace& face, std::uint32_t a, std::uint32_t b)
{
    for (std::uint32_t c : face.indices)
        if (c != a && c != b)
            return c;
    return face.indices[0];
}

void AttachPool(GeometryJobFillHoles::Connections& connections, Utils::MemoryPool& pool)
{
    for (VertexConnections& list : connections)
        list.SetMemoryPool(&pool);
}

// Cells of a uniform grid, for the "closer than" tests over every vertex.
std::int64_t CellKey(const Math::Point& p, float cell, int dx, int dy, int dz)
{
    // floor, not a cast, keeps cells equally wide across zero: with a cell of 0.5, x = -0.2 falls
    // in cell -1 and x = 0.2 in cell 0. Each axis keeps 21 bits, so cells very far apart can share
    // a key; callers must still compare the real distance.
    const auto ix = static_cast<std::int64_t>(std::floor(p.x / cell)) + dx;
    const auto iy = static_cast<std::int64_t>(std::floor(p.y / cell)) + dy;
    const auto iz = static_cast<std::int64_t>(std::floor(p.z / cell)) + dz;
    return (ix & 0x1FFFFF) | ((iy & 0x1FFFFF) << 21) | ((iz & 0x1FFFFF) << 42);
}

} // namespace

GeometryJobFillHoles::GeometryJobFillHoles(Geometry* scene) : GeometryJob(scene) { }

// Only a result that nobody took is still here; Release tells whether that was the last reference
// and the object has to be deleted.
GeometryJobFillHoles::~GeometryJobFillHoles()
{
    if (m_result && m_result->Release())
        delete m_result;
}

// The numbers are stored unchecked; Execute compares them with the face count. Their order
// matters, because the third face gives the pick direction.
void GeometryJobFillHoles::SetPickedFaces(std::uint32_t first, std::uint32_t second, std::uint32_t third)
{
    m_pickedFaces[0] = first;
    m_pickedFaces[1] = second;
    m_pickedFaces[2] = third;
}

GeometryObject* GeometryJobFillHoles::TakeResultObject()
{
    GeometryObject* result = m_result;
    m_result = nullptr;
    return result;
}

// Fills each vertex's list with pairs of neighbour and face: face 5 = (1, 2, 3) puts (2, 5) and
// (3, 5) into the list of vertex 1. The corners index connections directly, so they must have been
// checked against its size.
bool GeometryJobFillHoles::BuildConnectionsFromInput(Connections& connections, const RenderableFace* faces,
    unsigned count) const
{
    std::vector<unsigned> incident(connections.size(), 0);
    for (unsigned f = 0; f < count; ++f)
        for (std::uint32_t c : faces[f].indices)
            ++incident[c];
    for (std::size_t v = 0; v < connections.size(); ++v) {
        // Each face adds two pairs, four entries, at each of its corners, so a vertex with six
        // faces asks for 24. The count serves as the size to allocate and goes back to 0 before
        // the pairs are added.
        connections[v].SetCount(std::min(incident[v] * 4u, 65535u));
        if (incident[v] && !connections[v].MemoryAlloc())
            return false;
        connections[v].SetCount(0);
    }
    for (unsigned f = 0; f < count; ++f) {
        const auto& c = faces[f].indices;
        for (int k = 0; k < 3; ++k) {
            VertexConnections& list = connections[c[k]];
            if (!list.AddConnection(c[(k + 1) % 3], f) || !list.AddConnection(c[(k + 2) % 3], f))
                return false;
        }
    }
    return true;
}

// The same lists from the working faces, needed once faces exist that the input does not have.
// Removed faces are entered too, so their numbers match m_faces; the searches test the flag.
bool GeometryJobFillHoles::BuildConnections(Connections& connections) const
{
    std::vector<RenderableFace> faces;
    faces.reserve(m_faces.size());
    for (const WorkingFace& face : m_faces)
        faces.push_back(face.face);
    return BuildConnectionsFromInput(connections, faces.data(), static_cast<unsigned>(faces.size()));
}

// Enters one new face into existing lists in the same pair layout as the full build. The lists
// must already reach as far as the face's highest vertex.
void GeometryJobFillHoles::AddFaceConnections(Connections& connections, std::uint32_t face) const
{
    const auto& c = m_faces[face].face.indices;
    connections[c[0]].AddConnection(c[1], face);
    connections[c[0]].AddConnection(c[2], face);
    connections[c[1]].AddConnection(c[0], face);
    connections[c[1]].AddConnection(c[2], face);
    connections[c[2]].AddConnection(c[1], face);
    connections[c[2]].AddConnection(c[0], face);
}

// A border edge has exactly one face that is not removed. Removing one of two faces on an edge
// therefore makes it a border at once, without touching the lists; an edge with three live faces
// is not a border.
bool GeometryJobFillHoles::IsBorderEdge(const Connections& connections, std::uint32_t a, std::uint32_t b) const
{
    const VertexConnections& list = connections[a];
    int count = 0;
    for (unsigned k = 0; k + 1 < list.GetCount(); k += 2)
        if (list[k] == b && !m_faces[list[k + 1]].removed)
            ++count;
    return count == 1;
}

// Visits a border edge from both of its ends, as (v, n) and as (n, v), with its one live face. The
// test is made afresh for each pair, so a visitor may flag faces as removed during the walk and
// the later visits take that into account.
template <typename Visit>
void GeometryJobFillHoles::ForEachBorderEdge(const Connections& connections, Visit visit) const
{
    for (std::size_t i = 0; i < connections.size(); ++i) {
        const auto v = static_cast<std::uint32_t>(i);
        const VertexConnections& list = connections[i];
        for (unsigned k = 0; k + 1 < list.GetCount(); k += 2) {
            const std::uint32_t n = list[k];
            const std::uint32_t f = list[k + 1];
            if (!m_faces[f].removed && IsBorderEdge(connections, v, n))
                visit(v, n, f);
        }
    }
}

// The loop ends because removed faces are not visited again, so each further pass uses up at least
// one live face.
template <typename IsDoomed>
int GeometryJobFillHoles::RemoveBorderFaces(const Connections& connections, IsDoomed doomed)
{
    // A removed face makes its neighbours border faces, so passes go on until one removes none.
    int total = 0;
    for (;;) {
        int removed = 0;
        ForEachBorderEdge(connections, [&](std::uint32_t v, std::uint32_t n, std::uint32_t f) {
            if (doomed(v, n, f)) {
                m_faces[f].removed = true;
                ++removed;
            }
        });
        total += removed;
        if (removed == 0)
            return total;
    }
}

// Each edge comes up from both ends; keeping the direction in which its face runs takes it once
// and makes neighbouring border edges of a consistently wound mesh join end to start. The edge's
// value holds the face number, which FaceNormal and TrimBorder read back.
void GeometryJobFillHoles::FindSingleEdges(const Connections& connections, std::vector<Edge>& edges) const
{
    edges.clear();
    ForEachBorderEdge(connections, [&](std::uint32_t v, std::uint32_t n, std::uint32_t f) {
        if (RunsForward(m_faces[f].face, v, n)) {
            Edge edge(static_cast<std::int32_t>(v), static_cast<std::int32_t>(n));
            edge.value = static_cast<std::int32_t>(f);
            edges.push_back(edge);
        }
    });
    Utils::Log("Found single edges %d", static_cast<int>(edges.size()));
}

// Chains edges into shapes, appends them to shapes and leaves edges empty, so a caller that needs
// the border later must copy it first. Edges 1-2, 5-6, 2-3, 3-1 give the loop 1-2-3 and the open
// chain 5-6; despite the name, a shape need not be closed.
void GeometryJobFillHoles::FindClosedShapes(std::vector<Edge>& edges, EdgeLoops& shapes)
{
    // Each search takes the first unused edge in list order; the lists by start and by end vertex
    // keep that order, and their cursors skip the used ones.
    std::unordered_map<std::int32_t, std::vector<std::size_t>> byStart, byEnd;
    byStart.reserve(edges.size());
    byEnd.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        byStart[edges[i].vertices.first].push_back(i);
        byEnd[edges[i].vertices.second].push_back(i);
    }
    std::vector<bool> used(edges.size(), false);
    auto take = [&used](std::unordered_map<std::int32_t, std::vector<std::size_t>>& map, std::int32_t key,
                    std::size_t& found) {
        auto it = map.find(key);
        if (it == map.end())
            return false;
        for (std::size_t index : it->second) {
            if (!used[index]) {
                found = index;
                return true;
            }
        }
        return false;
    };
    std::size_t first = 0;
    const std::size_t before = shapes.size();
    for (;;) {
        while (first < edges.size() && used[first])
            ++first;
        if (first == edges.size())
            break;
        EdgeLoop shape;
        used[first] = true;
        shape.push_back(edges[first]);
        std::size_t found = 0;
        // Coming back to the start does not end the chain while an unused edge still leaves that
        // vertex, so two loops that touch in one vertex can come out as one shape.
        while (take(byStart, shape.back().vertices.second, found)) {
            used[found] = true;
            shape.push_back(edges[found]);
        }
        // The first edge may lie in the middle of an open chain, so the chain is also grown
        // backwards from its front.
        while (take(byEnd, shape.front().vertices.first, found)) {
            used[found] = true;
            shape.push_front(edges[found]);
        }
        shapes.push_back(std::move(shape));
    }
    edges.clear();
    Utils::Log("Found %d closed shapes", static_cast<int>(shapes.size() - before));
}

// Unlike FindOtherFaceOnEdge, this returns removed faces as well; the caller has to look at the
// flag.
std::vector<std::uint32_t> GeometryJobFillHoles::GetEdgeFaces(const Connections& connections, std::uint32_t a,
    std::uint32_t b) const
{
    std::vector<std::uint32_t> faces;
    const VertexConnections& list = connections[a];
    for (unsigned k = 0; k + 1 < list.GetCount(); k += 2)
        if (list[k] == b)
            faces.push_back(list[k + 1]);
    return faces;
}

bool GeometryJobFillHoles::FindOtherFaceOnEdge(const Connections& connections, std::uint32_t face, std::uint32_t a,
    std::uint32_t b, std::uint32_t& other) const
{
    const VertexConnections& list = connections[a];
    for (unsigned k = 0; k + 1 < list.GetCount(); k += 2) {
        const std::uint32_t f = list[k + 1];
        if (list[k] == b && f != face && !m_faces[f].removed) {
            other = f;
            return true;
        }
    }
    return false;
}

void GeometryJobFillHoles::CalculateFaceNormal(std::uint32_t face)
{
    RenderableFace& f = m_faces[face].face;
    const Math::Point& c0 = Position(f.indices[0]);
    Math::Vector n = Math::Vector(Position(f.indices[1]) - c0).Cross(Math::Vector(Position(f.indices[2]) - c0));
    n.Normalize();
    f.normal = n;
}

const Math::Vector& GeometryJobFillHoles::FaceNormal(const Edge& edge) const
{
    return m_faces[static_cast<std::size_t>(edge.value)].face.normal;
}

Math::Point GeometryJobFillHoles::Centroid(std::uint32_t face) const
{
    const auto& c = m_faces[face].face.indices;
    return (Position(c[0]) + Position(c[1]) + Position(c[2])) * 0.33333334f;
}

// Appending may move the array, so references into m_vertices must not be held across this call.
std::uint32_t GeometryJobFillHoles::AddVertex(const Math::Point& position)
{
    m_vertices.emplace_back(position);
    return static_cast<std::uint32_t>(m_vertices.size() - 1);
}

// The three vertices must exist already, since the normal is computed at once. Connection lists
// are not updated here; AddFaceConnections does that. References into m_faces may become invalid.
std::uint32_t GeometryJobFillHoles::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, int kind,
    bool removed)
{
    WorkingFace face;
    face.face.indices[0] = a;
    face.face.indices[1] = b;
    face.face.indices[2] = c;
    face.mark = kind;
    face.removed = removed;
    m_faces.push_back(face);
    const auto index = static_cast<std::uint32_t>(m_faces.size() - 1);
    CalculateFaceNormal(index);
    return index;
}

// Sets the used flag to value for the vertices below count that lie closer than distance to the
// start of an edge; the others keep their flag. The starts themselves are at distance 0 and so are
// included, while a vertex at exactly the distance is not.
void GeometryJobFillHoles::MarkNearEdgeStarts(const std::vector<Edge>& edges, float distance, std::uint32_t count,
    bool value)
{
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells;
    cells.reserve(edges.size());
    for (const Edge& edge : edges) {
        const auto start = static_cast<std::uint32_t>(edge.vertices.first);
        cells[CellKey(Position(start), distance, 0, 0, 0)].push_back(start);
    }
    const float limit = distance * distance;
    for (std::uint32_t v = 0; v < count; ++v) {
        const Math::Point& p = Position(v);
        bool near = false;
        // A cell is as wide as the distance, so a start that is close enough can only lie in the
        // vertex's own cell or one of the 26 around it.
        for (int dx = -1; dx <= 1 && !near; ++dx)
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dz = -1; dz <= 1 && !near; ++dz) {
                    auto it = cells.find(CellKey(p, distance, dx, dy, dz));
                    if (it == cells.end())
                        continue;
                    for (std::uint32_t s : it->second)
                        if (p.SquaredDistance(Position(s)) < limit) {
                            near = true;
                            break;
                        }
                }
        if (near)
            m_vertices[v].used = value;
    }
}

// Peels off border faces whose three corners all lie near the border. The near zone is marked
// once, before the peeling, so the trim cannot eat its way further in: with a distance of 0.5, a
// face with a corner 0.6 away from every start vertex stays, even when it becomes a border face.
void GeometryJobFillHoles::TrimBorder(Connections& connections, std::vector<Edge>& edges, float distance)
{
    for (WorkingVertex& v : m_vertices)
        v.used = true;
    MarkNearEdgeStarts(edges, distance, static_cast<std::uint32_t>(m_vertices.size()), false);
    bool changed = true;
    while (changed) {
        changed = false;
        for (const Edge& edge : edges) {
            WorkingFace& face = m_faces[static_cast<std::size_t>(edge.value)];
            if (face.removed)
                continue;
            const auto& c = face.face.indices;
            if (m_vertices[c[0]].used || m_vertices[c[1]].used || m_vertices[c[2]].used)
                continue;
            face.removed = true;
            const auto a = static_cast<std::uint32_t>(edge.vertices.first);
            const auto b = static_cast<std::uint32_t>(edge.vertices.second);
            const std::uint32_t apex = OtherCorner(face.face, a, b);
            std::uint32_t other = 0;
            const auto f = static_cast<std::uint32_t>(edge.value);
            // Another pass is worthwhile only if the removed face leaves a live neighbour on one
            // of its two other sides, which now has a border edge of its own.
            if (FindOtherFaceOnEdge(connections, f, a, apex, other) || FindOtherFaceOnEdge(connections, f, b, apex, other))
                changed = true;
        }
        FindSingleEdges(connections, edges);
    }
}

// A border edge shorter than kSmallEdge costs its face; the edge is not collapsed, so the opening
// grows a little instead.
void GeometryJobFillHoles::RemoveSmallEdgesAndFaces(const Connections& connections)
{
    const int total = RemoveBorderFaces(connections, [this](std::uint32_t v, std::uint32_t n, std::uint32_t) {
        return Position(v).Distance(Position(n)) < kSmallEdge;
    });
    Utils::Log("Removed %d small edges and faces", total);
}

// Removes a border face that bends sharply against a live neighbour across either of its two inner
// sides. Normals 60 degrees apart have a dot product of 0.5 and the face goes; at 30 degrees it is
// 0.87 and the face stays. This relies on the unit normals set by CalculateFaceNormal.
void GeometryJobFillHoles::RemoveSharpFaces(const Connections& connections)
{
    const int total = RemoveBorderFaces(connections, [&](std::uint32_t v, std::uint32_t n, std::uint32_t f) {
        const std::uint32_t d = OtherCorner(m_faces[f].face, v, n);
        const Math::Vector& normal = m_faces[f].face.normal;
        for (std::uint32_t end : { v, n }) {
            const VertexConnections& across = connections[end];
            for (unsigned j = 0; j + 1 < across.GetCount(); j += 2) {
                const std::uint32_t g = across[j + 1];
                if (across[j] == d && g != f && !m_faces[g].removed && m_faces[g].face.normal.Dot(normal) < kSharpDot)
                    return true;
            }
        }
        return false;
    });
    Utils::Log("Removed %d sharp faces", total);
}

// Moves each vertex marked used to the mean of its faces' centroids. Inside a closed fan of six
// faces the vertex itself weighs 6/18 and each of its six neighbours 2/18.
void GeometryJobFillHoles::SmoothVertices(int iterations)
{
    std::vector<Math::Point> sums(m_vertices.size());
    std::vector<int> counters(m_vertices.size(), 0);
    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (const WorkingFace& face : m_faces) {
            const auto& c = face.face.indices;
            const Math::Point sum = Position(c[0]) + Position(c[1]) + Position(c[2]);
            for (std::uint32_t corner : c) {
                counters[corner] += 3;
                sums[corner] += sum;
            }
        }
        // Positions change only after all sums of the round are complete, so the outcome does not
        // depend on vertex order. The sums of unmarked vertices go on growing but are not read.
        for (std::size_t v = 0; v < m_vertices.size(); ++v) {
            if (!m_vertices[v].used || counters[v] == 0)
                continue;
            m_vertices[v].vertex.position = sums[v] / static_cast<float>(counters[v]);
            sums[v] = Math::Point();
            counters[v] = 0;
        }
    }
}

// With split, only SplitLargestShape runs, given the edge count of the longest shape; the other
// loops wait for the later call without split. No shapes, or only empty ones, change nothing.
void GeometryJobFillHoles::FillClosedShapes(EdgeLoops& shapes, bool split)
{
    std::size_t largest = 0;
    for (const EdgeLoop& shape : shapes)
        largest = std::max(largest, shape.size());
    if (largest == 0)
        return;
    if (split) {
        SplitLargestShape(shapes, largest);
        return;
    }
    // Every loop is closed, not only the largest: small holes elsewhere must not stay open.
    for (EdgeLoop& shape : shapes)
        FillEdgesClosedShape(shape);
}

void GeometryJobFillHoles::CloseRemainingLoops(Connections& connections)
{
    // The front stops where it cannot grow below the cap plane, or on a round opening whose corners
    // never get sharp; what it leaves is closed by ears so the result has no hole.
    for (VertexConnections& list : connections)
        list.Reset();
    // The old lists know nothing of the faces and vertices that the filling added, so they are
    // built anew for the present sizes. Running out of memory here leaves the loops open but does
    // not fail the job.
    connections.clear();
    connections = Connections(m_vertices.size());
    if (!BuildConnections(connections)) {
        Utils::Log("GeometryJobFillHoles::CloseRemainingLoops memory error");
        return;
    }
    std::vector<Edge> edges;
    FindSingleEdges(connections, edges);
    EdgeLoops shapes;
    FindClosedShapes(edges, shapes);
    int closed = 0;
    for (const EdgeLoop& shape : shapes) {
        // Open chains and shapes of fewer than three edges enclose no area and are passed over.
        // Taking just the start of each edge lists each corner once: 4-7, 7-9, 9-4 becomes 4, 7,
        // 9.
        if (shape.size() < 3 || shape.back().vertices.second != shape.front().vertices.first)
            continue;
        std::vector<std::uint32_t> polygon;
        polygon.reserve(shape.size());
        for (const Edge& edge : shape)
            polygon.push_back(static_cast<std::uint32_t>(edge.vertices.first));
        FillShapeStrip(connections, polygon);
        ++closed;
    }
    Utils::Log("Closed %d loops left open by the front", closed);
}

// Takes only live faces marked kMeshFace, gives them all part 0 and places the object by the
// inverse of the scene's global matrix. Null when no such face is left.
GeometryObject* GeometryJobFillHoles::BuildResult()
{
    GeometryObjectParameters parameters;
    Math::Matrix inverse = ItemsOf(*GetScene()).GetGlobalMatrix();
    inverse.Invert();
    parameters.transformation = inverse;
    std::vector<WorkingFace> taken;
    taken.reserve(m_faces.size());
    for (const WorkingFace& face : m_faces)
        if (face.mark == kMeshFace && !face.removed)
            taken.push_back(face);
    for (WorkingFace& face : taken)
        face.partNumber = 0;
    if (taken.empty())
        return nullptr;
    return GeometryObject::CreateObjectFromWorkingFaces(taken, m_vertices, kMeshFace, parameters, {}, GetScene(),
        false);
}

// True does not promise a result: without a scene, an input object or all three picked faces the
// job ends with true and TakeResultObject gives null.
bool GeometryJobFillHoles::Execute()
{
    if (m_result && m_result->Release())
        delete m_result;
    m_result = nullptr;
    if (!GetScene() || !m_input)
        return true;
    const auto guard = StartProgress(1);

    const unsigned faceCount = m_input->GetFaceCount();
    const unsigned vertexCount = m_input->GetVertexCount();
    const RenderableFace* inputFaces = m_input->GetFaces();
    const RenderableVertex* inputVertices = m_input->GetVertices();
    // Later steps use the corners as indices into m_vertices and the connection lists without
    // checking them again, so a bad one must stop the job here.
    for (unsigned f = 0; f < faceCount; ++f)
        for (std::uint32_t c : inputFaces[f].indices)
            if (c >= vertexCount) {
                Utils::Log("GeometryJobFillHoles::DoThreadJob face %d refers to a missing vertex", static_cast<int>(f));
                return false;
            }

    // The pool is declared before the lists that use it, so on an early return the lists are
    // destroyed first.
    auto pool = std::make_unique<Utils::MemoryPool>(kPoolBlockSize);
    Connections connections;
    try {
        m_faces.assign(faceCount, WorkingFace());
        m_vertices.assign(vertexCount, WorkingVertex());
        connections = Connections(vertexCount);
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobFillHoles::DoThreadJob memory error 1");
        m_faces.clear();
        m_vertices.clear();
        return false;
    }
    m_inputVertexCount = vertexCount;
    for (unsigned v = 0; v < vertexCount; ++v)
        m_vertices[v].vertex.position = inputVertices[v].position;
    for (unsigned f = 0; f < faceCount; ++f) {
        // Working face f is input face f, which is why lists built from the input arrays can be
        // used with m_faces until faces are added.
        m_faces[f].face = inputFaces[f];
        m_faces[f].mark = kMeshFace;
        m_faces[f].removed = false;
        // The border tests compare face normals; an object read without normals must not look
        // sharp everywhere.
        CalculateFaceNormal(f);
    }

    for (std::uint32_t picked : m_pickedFaces)
        if (picked == kUnsetFace)
            return true;
    for (std::uint32_t picked : m_pickedFaces)
        if (picked >= faceCount) {
            Utils::Log("GeometryJobFillHoles::DoThreadJob picked face %d is not on the object", static_cast<int>(picked));
            return false;
        }
    const Math::Point c1 = Centroid(m_pickedFaces[0]);
    const Math::Point c2 = Centroid(m_pickedFaces[1]);
    const Math::Point c3 = Centroid(m_pickedFaces[2]);
    m_pickPlane.SetByPoints(c1, c2, c3);
    // The direction runs from the midpoint of the first two centroids to the third: (0,0,0),
    // (2,0,0) and (1,3,0) give (0,1,0).
    m_pickDirection = Math::Vector(c3 - (c1 + c2) * 0.5f);
    m_pickDirection.Normalize();

    AttachPool(connections, *pool);
    std::vector<Edge> edges;
    if (!BuildConnectionsFromInput(connections, inputFaces, faceCount)) {
        Utils::Log("GeometryJobFillHoles::DoThreadJob memory error 1");
        return false;
    }
    FindSingleEdges(connections, edges);
    TrimBorder(connections, edges, kTrimDistance);

    for (VertexConnections& list : connections)
        list.SetCount(0);
    if (!BuildConnectionsFromInput(connections, inputFaces, faceCount)) {
        Utils::Log("GeometryJobFillHoles::DoThreadJob memory error 1");
        return false;
    }
    FindSingleEdges(connections, edges);
    RemoveSmallEdgesAndFaces(connections);
    RemoveSharpFaces(connections);

    FindSingleEdges(connections, edges);
    // Kept for the smoothing at the end, since FindClosedShapes empties edges.
    const std::vector<Edge> cleanedBorder = edges;

    EdgeLoops shapes;
    FindClosedShapes(edges, shapes);
    FillClosedShapes(shapes, true);

    // The lists point into the pool: they go first.
    connections.clear();
    pool = std::make_unique<Utils::MemoryPool>(kPoolBlockSize);
    try {
        connections = Connections(m_vertices.size());
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobFillHoles::DoThreadJob memory error 2");
        return false;
    }
    AttachPool(connections, *pool);
    if (!BuildConnections(connections)) {
        Utils::Log("GeometryJobFillHoles::DoThreadJob memory error 2");
        return false;
    }
    // The faces made by the split are cleaned like the original border, and the border is searched
    // again afterwards because both removals change it.
    RemoveSmallEdgesAndFaces(connections);
    RemoveSharpFaces(connections);
    FindSingleEdges(connections, edges);

    shapes.clear();
    FindClosedShapes(edges, shapes);
    FillClosedShapes(shapes, false);
    CloseRemainingLoops(connections);

    // From here on used means that a vertex may move: input vertices near the cleaned border and
    // all added ones. The rest of the input keeps its exact positions.
    for (WorkingVertex& v : m_vertices)
        v.used = false;
    MarkNearEdgeStarts(cleanedBorder, kSmoothDistance, m_inputVertexCount, true);
    for (std::size_t v = m_inputVertexCount; v < m_vertices.size(); ++v)
        m_vertices[v].used = true;
    SmoothVertices(kSmoothIterations);

    connections.clear();
    pool.reset();
    m_result = BuildResult();
    Utils::Log("Missed %d points", m_missedPoints);
    return true;
}

} // namespace Zelk::Geometry
