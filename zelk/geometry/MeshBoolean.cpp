/*
 * Runs a boolean on two triangle meshes held in one shared set of vertex, face and edge tables,
 * where operand B's entries follow A's. Run drives the phases in a fixed order: build the tables,
 * drop degenerate faces, link edges, find contacts, cut the crossed faces, classify, and apply the
 * operation. Faces are not erased but flagged as removed, so indices stay valid throughout. The
 * result getters read the faces left with state 10, so both operands must be set before Run and
 * the getters called after it.
 */
#include "zelk/geometry/MeshBoolean.h"

#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <new>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;

// Grid cell of a crossing vertex; cells are a few tolerances wide.
std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z)
{
    // Different cells can share a key. That does no harm, because FindOrAddVertex compares real
    // distances for every vertex it finds. Negative cell numbers wrap in the unsigned conversion
    // and still give a steady key.
    return static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u
        ^ static_cast<std::uint64_t>(z) * 83492791u;
}

// Sums a · (b × c) over the faces, which is six times the enclosed volume, positive when the faces
// wind outward by the right-hand rule. For the tetrahedron with corners at the origin and at 1 on
// each axis, the three faces touching the origin add 0 and the fourth adds 1, so the volume is
// 1/6.
double SignedVolume6(const std::vector<Math::PointD>& p, const std::vector<RenderableFace>& faces)
{
    double sum = 0.0;
    for (const RenderableFace& f : faces) {
        const Math::PointD& a = p[f.indices[0]];
        const Math::PointD& b = p[f.indices[1]];
        const Math::PointD& c = p[f.indices[2]];
        sum += a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) + a.z * (b.x * c.y - b.y * c.x);
    }
    return sum;
}

} // namespace

MeshBoolean::MeshBoolean(double tolerance)
    : m_tolerance(tolerance), m_memoryPool(kPoolBlockSize), m_threadPool(std::make_unique<QThreadPool>())
{
}

// Defined here because the header only forward-declares QThreadPool, and unique_ptr needs the
// complete type to delete it.
MeshBoolean::~MeshBoolean() = default;

void MeshBoolean::SetOperand(int which, std::vector<Math::PointD> positions, std::vector<RenderableFace> faces)
{
    m_input[which != 0 ? 1 : 0] = Input { std::move(positions), std::move(faces) };
}

void MeshBoolean::StepProgress()
{
    if (m_progress)
        m_progress->SetValue(++m_progressStep);
}

bool MeshBoolean::Run(int operation, Utils::Progress* progress)
{
    m_operation = operation;
    m_progress = progress;
    m_degenerateFaceCount = 0;
    Utils::ProgressValueGuard guard(progress, 10);
    if (progress) {
        progress->SetRange(0, 10);
        progress->SetValue(m_progressStep);
    }
    try {
        if (!BuildWorkingMesh()) {
            Utils::Log("GeometryJobBoolean::DoThreadJob memory error 1");
            return false;
        }
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobBoolean::DoThreadJob memory error 1");
        return false;
    }
    try {
        // Both checks come before the connections are built: edges are keyed by vertex pairs, so
        // the vertex numbering has to be final by then.
        CheckDegenerateFaces();
        CheckDegenerateEdges();
        if (!PrepareVerticesBelongingToFacesAndEdgesData()) {
            Utils::Log("Error in PrepareVerticesBelongingToFacesAndEdgesData");
            return false;
        }
        // The corners are recorded and closedness is judged while the faces are still uncut.
        // Pieces made later are appended behind both ranges, so the ranges keep describing the
        // operands.
        for (int k = 0; k < 2; ++k) {
            const BooleanOperandRange& range = m_operandRange[k];
            m_operandTriangles[k].clear();
            for (std::uint32_t f = range.firstFace; f < range.firstFace + range.faceCount; ++f)
                if (!m_faces[f].removed)
                    for (int c = 0; c < 3; ++c)
                        m_operandTriangles[k].push_back(m_faces[f].Vertex(c));
            m_operandClosed[k] = IsOperandClosedByEdges(range);
        }
        PrepareBoxTree(m_operandRange[0]);
        PrepareBoxTree(m_operandRange[1]);

        StepProgress();
        StartCrossingCandidatesJobs();

        FindVertexEdgeContacts();
        StepProgress();
        FindEdgeEdgeCrossings();
        StepProgress();
        FindEdgeFaceCrossings();
        StepProgress();

        IndexContactVertices();
        AddCrossingPointsToFaceData();
        StepProgress();
        PrepareFaceBorders();
        StepProgress();
        PrepareFacesOfEdges();
        PrepareFaceInsideEdges();
        CollectCoplanarFacesOfTouchedFaces();
        StepProgress();

        if (!PrepareFaceDataForTriangulation()) {
            Utils::Log("GeometryJobBoolean::DoThreadJob PrepareFaceDataForTriangulation error");
            return false;
        }
        // A crossed face that cannot be refilled would leave a hole in the result.
        if (!PrepareFaceDataTriangulate()) {
            Utils::Log("GeometryJobBoolean::DoThreadJob PrepareFaceDataTriangulate error");
            return false;
        }
        StepProgress();

        // The faces that were cut are flagged first, and only then are the faces of each edge
        // listed again, so that the classification meets the new pieces and not the faces they
        // replace.
        ResetBelongingFlags();
        PrepareFacesOfEdges();
        ClassifyCoplanarFaces();
        PrepareFaceBelongingFlag();
        ApplyOperation();
        StepProgress();
    } catch (const std::bad_alloc&) {
        Utils::Log("GeometryJobBoolean::DoThreadJob memory error 2");
        return false;
    }
    return true;
}

// Lays the operands one behind the other. If A has 100 vertices and 196 faces, corner 7 of B
// becomes vertex 107 and face 3 of B becomes face 199. Returns false when a face names a vertex
// its operand does not have.
bool MeshBoolean::BuildWorkingMesh()
{
    const std::uint32_t vertexCount[2]
        = { static_cast<std::uint32_t>(m_input[0].positions.size()), static_cast<std::uint32_t>(m_input[1].positions.size()) };
    const std::uint32_t faceCount[2]
        = { static_cast<std::uint32_t>(m_input[0].faces.size()), static_cast<std::uint32_t>(m_input[1].faces.size()) };
    m_inputVertexCount = vertexCount[0] + vertexCount[1];
    m_inputFaceCount = faceCount[0] + faceCount[1];
    // In a closed triangle mesh each face has three sides, each shared by two faces, which makes
    // 1.5 edges per face: 294 for 196 faces. The doubled room for vertices and faces is for what
    // the cutting adds.
    m_edges.reserve(static_cast<std::size_t>(1.5 * m_inputFaceCount));
    m_edgeIndexMap.Reserve(static_cast<std::size_t>(1.5 * m_inputFaceCount));
    m_vertices.reserve(2 * static_cast<std::size_t>(m_inputVertexCount));
    m_faces.reserve(2 * static_cast<std::size_t>(m_inputFaceCount));
    m_vertices.resize(m_inputVertexCount);
    m_faces.resize(m_inputFaceCount);
    m_vertexConnections.resize(m_inputVertexCount);

    std::uint32_t vertexBase = 0;
    std::uint32_t faceBase = 0;
    for (int k = 0; k < 2; ++k) {
        BooleanOperandRange& range = m_operandRange[k];
        range.firstVertex = vertexBase;
        range.vertexCount = vertexCount[k];
        range.firstFace = faceBase;
        range.faceCount = faceCount[k];
        const Input& input = m_input[k];
        for (std::uint32_t i = 0; i < vertexCount[k]; ++i) {
            m_vertices[vertexBase + i].vertex.position = input.positions[i];
            // The first point starts the box and the others widen it; an operand without vertices
            // leaves its box untouched.
            if (i == 0)
                range.boxTree.Reset(input.positions[i]);
            else
                range.boxTree.AddPoint(input.positions[i]);
        }
        // Every face is checked before any of them is read.
        for (std::uint32_t f = 0; f < faceCount[k]; ++f)
            for (int c = 0; c < 3; ++c)
                if (input.faces[f].indices[c] >= vertexCount[k]) {
                    Utils::Log("GeometryJobBoolean: face %u of operand %d uses a missing vertex", f, k);
                    return false;
                }
        // The classification works with outward right-hand normals; a mesh wound the other way is
        // turned here, and the result is turned back to operand A's winding.
        m_flipped[k] = SignedVolume6(input.positions, input.faces) < 0.0;
        for (std::uint32_t f = 0; f < faceCount[k]; ++f) {
            BooleanFace& face = m_faces[faceBase + f];
            face.working.face = input.faces[f];
            for (int c = 0; c < 3; ++c) {
                face.Vertex(c) = input.faces[f].indices[c] + vertexBase;
            }
            // Exchanging two corners reverses the winding: (a, b, c) becomes (c, b, a). It happens
            // before any edge is made, so sides and edges follow the turned face.
            if (m_flipped[k])
                std::swap(face.Vertex(0), face.Vertex(2));
            face.fromOperandB = k == 1;
        }
        vertexBase += vertexCount[k];
        faceBase += faceCount[k];
    }
    // The pool has to be set before the lists allocate. Lists for vertices added later get it in
    // FindOrAddVertex.
    for (VertexConnections& list : m_vertexConnections)
        list.SetMemoryPool(&m_memoryPool);
    return true;
}

// Compares vertex indices, not positions. A face with three distinct but nearly coincident corners
// is left to CheckDegenerateEdges.
void MeshBoolean::CheckDegenerateFaces()
{
    unsigned count = 0;
    for (BooleanFace& face : m_faces) {
        if (face.removed)
            continue;
        if (face.Vertex(0) == face.Vertex(1) || face.Vertex(2) == face.Vertex(0) || face.Vertex(2) == face.Vertex(1)) {
            face.removed = true;
            ++count;
        }
    }
    m_degenerateFaceCount += count;
    if (count != 0)
        Utils::Log("Found degenerate faces: %d", static_cast<int>(count));
}

void MeshBoolean::CheckDegenerateEdges()
{
    // Every side shorter than twice the tolerance is collapsed into its first end; the collapse is
    // done on the vertex numbering before any edge exists, so no connection list has to be patched.
    std::vector<std::uint32_t> target(m_vertices.size());
    for (std::uint32_t v = 0; v < target.size(); ++v)
        target[v] = v;
    // Follows the chain of collapses to the surviving vertex and shortens it on the way. With 7 ->
    // 5 -> 2, find(7) points 7 straight at 2 and returns 2.
    auto find = [&target](std::uint32_t v) {
        while (target[v] != v) {
            target[v] = target[target[v]];
            v = target[v];
        }
        return v;
    };
    unsigned removed = 0;
    // A collapse moves a corner to its survivor's position, which can make another side short, so
    // the faces are checked again until a pass changes nothing, for at most 16 passes.
    for (int pass = 0; pass < 16; ++pass) {
        bool changed = false;
        for (const BooleanFace& face : m_faces) {
            if (face.removed)
                continue;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t p = find(face.Vertex(k));
                const std::uint32_t q = find(face.Vertex((k + 1) % 3));
                if (p != q && Position(p).Distance(Position(q)) < 2.0 * m_tolerance) {
                    // The survivor p keeps its position and q is renumbered to it. With a
                    // tolerance of 0.001, a side of 0.0015 collapses and one of 0.003 stays.
                    target[q] = p;
                    changed = true;
                }
            }
        }
        if (!changed)
            break;
        for (BooleanFace& face : m_faces) {
            if (face.removed)
                continue;
            for (int k = 0; k < 3; ++k)
                face.Vertex(k) = find(face.Vertex(k));
            // Collapsing a side leaves the faces on it with two equal corners. They drop out, and
            // their neighbours close up because they now use the same vertex.
            if (face.Vertex(0) == face.Vertex(1) || face.Vertex(1) == face.Vertex(2) || face.Vertex(2) == face.Vertex(0)) {
                face.removed = true;
                ++removed;
            }
        }
    }
    m_degenerateFaceCount += removed;
    if (removed != 0)
        Utils::Log("Found degenerate edges: %d", static_cast<int>(removed));
}

bool MeshBoolean::PrepareVerticesBelongingToFacesAndEdgesData()
{
    for (VertexConnections& list : m_vertexConnections)
        list.SetCount(0);
    // Room is asked for in advance: 4 entries plus 6 for each live face at the vertex, capped at
    // 65000. A vertex with six faces gets 40, although each face adds just two connections, one
    // for each side that meets there.
    std::vector<unsigned> counts(m_vertexConnections.size(), 4);
    for (const BooleanFace& face : m_faces)
        if (!face.removed)
            for (int k = 0; k < 3; ++k)
                counts[face.Vertex(k)] = std::min(counts[face.Vertex(k)] + 6u, 65000u);
    for (std::size_t v = 0; v < m_vertexConnections.size(); ++v) {
        VertexConnections& list = m_vertexConnections[v];
        if (list.GetCapacity() < counts[v]) {
            // The count serves as the requested size during the allocation and is put back to 0
            // below, because no connection has been entered yet.
            list.SetCount(counts[v]);
            if (!list.MemoryAlloc())
                return false;
        }
        list.SetCount(0);
    }
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        if (m_faces[f].removed)
            continue;
        for (std::uint32_t k = 0; k < 3; ++k)
            if (!AddVerticesBelongingToFaceAndEdgesData(f, k))
                return false;
    }
    return true;
}

// Side k runs from corner k to corner k + 1, with side 2 returning to corner 0, and its edge is
// stored in edges[k]. Both end vertices record the face and the edge. False means a vertex without
// a connection list or a list that could not take the entry.
bool MeshBoolean::AddVerticesBelongingToFaceAndEdgesData(std::uint32_t face, std::uint32_t side)
{
    BooleanFace& f = m_faces[face];
    const std::uint32_t a = f.Vertex(static_cast<int>(side % 3));
    const std::uint32_t b = f.Vertex(static_cast<int>((side + 1) % 3));
    if (a >= m_vertexConnections.size()) {
        Utils::Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 1");
        return false;
    }
    if (b >= m_vertexConnections.size()) {
        Utils::Log("GeometryJobBoolean::AddVerticesBelongingToFaceAndEdgesData size error 2");
        return false;
    }
    const std::uint32_t edge = AddEdge(a, b);
    f.edges[side % 3] = edge;
    return m_vertexConnections[a].AddConnection(b, face, edge) && m_vertexConnections[b].AddConnection(a, face, edge);
}

std::uint32_t MeshBoolean::AddEdge(std::uint32_t a, std::uint32_t b)
{
    if (a == b)
        Utils::Log("Something goes wrong in GeometryJobBoolean::AddEdge");
    // The key ignores direction, so two faces sharing a side get the same edge index. The current
    // size of m_edges is offered as the index for a new pair, and the edge is appended at once to
    // keep map and table in step. The edge keeps the direction of the face that came first, which
    // IsOperandClosedByEdges relies on.
    const auto inserted = m_edgeIndexMap.FindOrInsert(Utils::EdgeIndexTable::Undirected(a, b), static_cast<std::uint32_t>(m_edges.size()));
    if (inserted.second)
        m_edges.emplace_back(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    return inserted.first;
}

// Adds a piece of a cut face. It takes the flags and the operand of its parent, so it is later
// treated as part of the same mesh, and m_parentFaces records which face it came from.
bool MeshBoolean::AddFace(std::uint32_t parent, std::uint32_t first, std::uint32_t second, std::uint32_t third)
{
    if (first == second || second == third || third == first)
        Utils::Log("GeometryJobBoolean::AddFace wrong face vertices");
    BooleanFace face;
    face.working.face.flags = m_faces[parent].working.face.flags;
    face.fromOperandB = m_faces[parent].fromOperandB;
    face.Vertex(0) = first;
    face.Vertex(1) = second;
    face.Vertex(2) = third;
    // The table can move when it grows, so a reference to a BooleanFace must not be used across a
    // call to AddFace.
    m_faces.push_back(face);
    const auto index = static_cast<std::uint32_t>(m_faces.size() - 1);
    for (std::uint32_t k = 0; k < 3; ++k)
        if (!AddVerticesBelongingToFaceAndEdgesData(index, k))
            return false;
    m_parentFaces[index] = parent;
    return true;
}

// Returns an added vertex closer to p than the tolerance, or makes a new one, so that the same
// crossing found from several faces ends in one shared vertex.
std::uint32_t MeshBoolean::FindOrAddVertex(const Math::PointD& p)
{
    // The lower limit keeps the divisions below defined for a tolerance of zero.
    const double cell = std::max(4.0 * m_tolerance, 1e-12);
    const auto ix = static_cast<std::int64_t>(std::floor(p.x / cell));
    const auto iy = static_cast<std::int64_t>(std::floor(p.y / cell));
    const auto iz = static_cast<std::int64_t>(std::floor(p.z / cell));
    std::uint32_t best = UINT32_MAX;
    // Close points can lie on two sides of a cell border, so the neighbouring cells are searched
    // too. With a tolerance of 0.001 the cells are 0.004 wide: x = 0.0079 falls in cell 1 and x =
    // 0.0081 in cell 2, though they are 0.0002 apart.
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                const auto found = m_addedVertexGrid.find(CellKey(ix + dx, iy + dy, iz + dz));
                if (found == m_addedVertexGrid.end())
                    continue;
                // The lowest index wins, so the choice does not depend on the order in which the
                // cells are visited.
                for (std::uint32_t v : found->second)
                    if (v < best && Position(v).Distance(p) < m_tolerance)
                        best = v;
            }
    if (best != UINT32_MAX)
        return best;
    // The connection list is added together with the vertex, because both tables are read with the
    // same index. The deque leaves the existing lists in place as it grows.
    m_vertexConnections.emplace_back();
    m_vertexConnections.back().SetMemoryPool(&m_memoryPool);
    m_vertices.emplace_back(p);
    const auto index = static_cast<std::uint32_t>(m_vertices.size() - 1);
    m_addedVertexGrid[CellKey(ix, iy, iz)].push_back(index);
    return index;
}

void MeshBoolean::ResetBelongingFlags()
{
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        BooleanFace& face = m_faces[f];
        if (face.removed)
            continue;
        face.belonging = 0;
        // A face with face data has been replaced by its pieces; keeping both would cover the same
        // area twice.
        if (m_faceData.count(f))
            face.removed = true;
    }
}

// State 10 has two roles here: on entry it is one of the classes set by the classification, on
// exit it marks a kept face. The getters therefore make sense only after this step.
void MeshBoolean::ApplyOperation()
{
    for (BooleanFace& face : m_faces) {
        if (face.removed)
            continue;
        const int c = face.belonging;
        if (m_operation == Union) {
            // The operands differ in state 12 alone: B's face is dropped and A's is kept, so where
            // both carry that state one copy remains.
            const bool drop = face.fromOperandB ? (c == 10 || c == 12 || c == 13) : (c == 10 || c == 13);
            if (drop)
                face.removed = true;
            else
                face.belonging = 10;
        } else if (m_operation == Difference || m_operation == DifferenceDroppingUnreached) {
            // B's faces in state 10 become the wall of the cut. They are turned round because they
            // now bound the remaining body of A from the other side, and they already carry the
            // state of a kept face.
            if (face.fromOperandB) {
                if (c == 10)
                    std::swap(face.Vertex(0), face.Vertex(2));
                else
                    face.removed = true;
            } else if (c == 10 || c == 12) {
                face.removed = true;
            } else if (c == 11 || c == 13) {
                face.belonging = 10;
            } else if (m_operation == DifferenceDroppingUnreached) {
                // What is left are states outside 10 to 13, such as the 0 written by
                // ResetBelongingFlags. This is the one point where the two difference operations
                // part: here such a face of A goes, below it stays.
                face.removed = true;
            } else {
                face.belonging = 10;
            }
        }
    }
}

std::vector<WorkingFace> MeshBoolean::GetResultFaces() const
{
    std::vector<WorkingFace> out;
    out.reserve(GetResultFaceCount());
    for (const BooleanFace& face : m_faces) {
        if (face.removed || face.belonging != 10)
            continue;
        WorkingFace w = face.working;
        w.mark = 10;
        w.partNumber = 0;
        // Operand A's flag decides for B's faces as well, because the result has one winding
        // throughout. The swap is made on the copy, so the working faces stay as they are.
        if (m_flipped[0])
            std::swap(w.face.indices[0], w.face.indices[2]);
        out.push_back(w);
    }
    return out;
}

unsigned MeshBoolean::GetResultFaceCount() const
{
    unsigned count = 0;
    for (const BooleanFace& face : m_faces)
        if (!face.removed && face.belonging == 10)
            ++count;
    return count;
}

// Sums over the working faces, which BuildWorkingMesh may have turned, so the sign is changed back
// when A was given the other way round.
double MeshBoolean::GetResultVolume() const
{
    double sum = 0.0;
    for (const BooleanFace& face : m_faces) {
        if (face.removed || face.belonging != 10)
            continue;
        const Math::PointD& a = Position(face.Vertex(0));
        const Math::PointD& b = Position(face.Vertex(1));
        const Math::PointD& c = Position(face.Vertex(2));
        sum += a.x * (b.y * c.z - b.z * c.y) + a.y * (b.z * c.x - b.x * c.z) + a.z * (b.x * c.y - b.y * c.x);
    }
    return (m_flipped[0] ? -sum : sum) / 6.0;
}

bool MeshBoolean::IsResultClosed() const
{
    std::vector<std::uint32_t> triangles;
    for (const BooleanFace& face : m_faces)
        if (!face.removed && face.belonging == 10)
            for (int k = 0; k < 3; ++k)
                triangles.push_back(face.Vertex(k));
    return IsClosed(triangles);
}

bool MeshBoolean::IsOperandClosedByEdges(const BooleanOperandRange& range) const
{
    // Closed: every edge the faces use is run once each way; counted on the edge table, not sorted.
    std::vector<std::uint8_t> forward(m_edges.size(), 0);
    std::vector<std::uint8_t> backward(m_edges.size(), 0);
    for (std::uint32_t f = range.firstFace; f < range.firstFace + range.faceCount; ++f) {
        const BooleanFace& face = m_faces[f];
        if (face.removed)
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t e = face.edges[k];
            // The edge's stored first vertex tells which way this face runs it. A second run in
            // the same direction ends the check at once, so the counts are either 0 or 1.
            std::uint8_t& count
                = static_cast<std::uint32_t>(m_edges[e].vertices.first) == face.Vertex(k) ? forward[e] : backward[e];
            if (count != 0)
                return false;
            count = 1;
        }
    }
    // The table also holds the other operand's edges; they stay at 0 and 0 and pass. An open
    // border has 1 and 0 and fails. An operand without live faces counts as closed.
    for (std::size_t e = 0; e < m_edges.size(); ++e)
        if (forward[e] != backward[e])
            return false;
    return true;
}

// Works on corner triples alone, so it needs no edge table. Each directed edge is packed with its
// start in the upper 32 bits, once as it runs and once reversed.
bool MeshBoolean::IsClosed(const std::vector<std::uint32_t>& triangles)
{
    std::vector<std::uint64_t> directed;
    std::vector<std::uint64_t> reversed;
    directed.reserve(triangles.size());
    reversed.reserve(triangles.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint64_t a = triangles[i + k];
            const std::uint64_t b = triangles[i + (k + 1) % 3];
            directed.push_back(a << 32 | b);
            reversed.push_back(b << 32 | a);
        }
    }
    std::sort(directed.begin(), directed.end());
    std::sort(reversed.begin(), reversed.end());
    // Equal sorted lists mean that every directed edge has its opposite, and adjacent_find rejects
    // an edge run twice the same way. The single triangle 0, 1, 2 gives 0-1, 1-2, 2-0 against 1-0,
    // 2-1, 0-2 and is open; an empty list counts as closed.
    return std::adjacent_find(directed.begin(), directed.end()) == directed.end() && directed == reversed;
}

} // namespace Zelk::Geometry
