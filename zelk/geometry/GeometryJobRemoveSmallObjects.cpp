/*
 * Sorts a mesh's faces into connected pieces and copies the large enough ones into a new object.
 * Execute checks the corner indices, builds the face lists per vertex, has FindConnectedPieces
 * number the pieces and turns the sizes into one keep flag per face. BuildObjectFromFaces then
 * makes a compact mesh from the flags, which is simplified in place when asked for. The source has
 * to be set before the run and to live through it. The result stays with the job until
 * TakeResultObject hands it over, and is given up on the next run or in the destructor.
 */
#include "zelk/geometry/GeometryJobRemoveSmallObjects.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/utils/VertexConnections.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"
#include "zelk/utils/Progress.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <new>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;
constexpr unsigned kNone = static_cast<unsigned>(-1);

} // namespace

GeometryJobRemoveSmallObjects::GeometryJobRemoveSmallObjects(Geometry* scene) : GeometryJob(scene) { }

GeometryJobRemoveSmallObjects::~GeometryJobRemoveSmallObjects()
{
    // Release tells whether the object is to be deleted here; a result already taken has left the
    // pointer null.
    if (m_resultObject && m_resultObject->Release())
        delete m_resultObject;
}

void GeometryJobRemoveSmallObjects::SetObject(GeometryObject* object, unsigned faceThreshold)
{
    m_sourceObject = object;
    m_faceThreshold = static_cast<float>(faceThreshold);
    // Cleared so that a job used again does not simplify because of an earlier call;
    // SetObjectAndOptimize therefore sets the flag after calling SetObject.
    m_optimize = false;
}

void GeometryJobRemoveSmallObjects::SetObjectAndOptimize(GeometryObject* object, unsigned faceThreshold, double angle,
    double length)
{
    SetObject(object, faceThreshold);
    m_optimize = true;
    m_optimizeAngle = static_cast<float>(angle);
    m_optimizeLength = static_cast<float>(length);
}

GeometryObject* GeometryJobRemoveSmallObjects::TakeResultObject()
{
    GeometryObject* result = m_resultObject;
    m_resultObject = nullptr;
    return result;
}

// Walks from face to face through shared corners. With faces (0,1,2), (2,3,4) and (5,6,7) the
// first two meet in vertex 2, so pieceOfFace becomes 0, 0, 1 and pieceSizes 2, 1. Each face has to
// stand in the lists of its own corners, because it is numbered and counted only when found there.
void GeometryJobRemoveSmallObjects::FindConnectedPieces(const GeometryObject& object,
    const std::vector<VertexConnections>& vertexFaces, std::vector<int>& pieceOfFace, std::vector<unsigned>& pieceSizes)
{
    const unsigned faceCount = object.GetFaceCount();
    const RenderableFace* faces = object.GetFaces();
    pieceOfFace.assign(faceCount, -1);
    pieceSizes.clear();
    // Depth first over flat arrays: a recursion would exhaust the stack on a large scan.
    std::vector<bool> visited(faceCount, false);
    // Holds the way back and also marks the faces already found. With lists in ascending face
    // order the start face, the lowest of its piece, comes first in its own list and becomes its
    // own parent.
    std::vector<unsigned> parent(faceCount, kNone);
    int piece = 0;
    unsigned firstUnvisited = 0; // visited bits are only ever set, so the search never goes back
    for (;;) {
        while (firstUnvisited < faceCount && visited[firstUnvisited])
            ++firstUnvisited;
        if (firstUnvisited == faceCount)
            return;
        const unsigned start = firstUnvisited;
        unsigned current = start;
        unsigned size = 0;
        for (;;) {
            visited[current] = true;
            unsigned next = kNone;
            for (int k = 0; k < 3 && next == kNone; ++k) {
                const VertexConnections& list = vertexFaces[faces[current].indices[k]];
                for (unsigned i = 0; i < list.GetCount(); ++i) {
                    const unsigned g = list[i];
                    if (parent[g] == kNone) {
                        next = g;
                        break;
                    }
                }
            }
            // The walk goes on at the new face at once; the rest of the current lists is looked at
            // again after the way back, when faces with a parent are passed over.
            if (next != kNone) {
                // The start face is counted when it turns up in its own lists.
                parent[next] = current;
                ++size;
                pieceOfFace[next] = piece;
                current = next;
                continue;
            }
            if (current != start) {
                current = parent[current];
                continue;
            }
            // Back at the start with no unfound neighbour left, the piece is complete.
            pieceSizes.push_back(size);
            ++piece;
            break;
        }
    }
}

// Without a scene or a source the run succeeds and leaves a null result.
bool GeometryJobRemoveSmallObjects::Execute()
{
    if (m_resultObject && m_resultObject->Release())
        delete m_resultObject;
    m_resultObject = nullptr;
    if (!GetScene() || !m_sourceObject)
        return true;
    const GeometryObject& source = *m_sourceObject;
    const unsigned faceCount = source.GetFaceCount();
    const unsigned vertexCount = source.GetVertexCount();
    const RenderableFace* faces = source.GetFaces();
    // The corner indices address vertexFaces and newIndex without a further check, so one bad
    // index ends the run before anything is built.
    for (unsigned f = 0; f < faceCount; ++f) {
        for (unsigned index : faces[f].indices) {
            if (index >= vertexCount) {
                Utils::Log("Removing small objects: face %d refers to a missing vertex", static_cast<int>(f));
                return false;
            }
        }
    }

    // Three steps, or 25 with the simplification, whose progress fills the rest.
    const auto guard = StartProgress(m_optimize ? 25 : 3);

    std::vector<int> pieceOfFace;
    std::vector<unsigned> pieceSizes;
    {
        // Declared ahead of the lists that take their memory from it; the scope ends both before
        // the new mesh is allocated.
        Utils::MemoryPool pool(kPoolBlockSize);
        std::vector<VertexConnections> vertexFaces(vertexCount);
        for (VertexConnections& list : vertexFaces)
            list.SetMemoryPool(&pool);
        source.PrepareVertexFaces(vertexFaces);
        StepProgress();
        FindConnectedPieces(source, vertexFaces, pieceOfFace, pieceSizes);
        StepProgress();
        // The lists point into the pool: they go first.
        vertexFaces.clear();
    }

    std::vector<bool> keepFace(faceCount, false);
    unsigned keptCount = 0;
    for (unsigned f = 0; f < faceCount; ++f) {
        // The limit itself counts as large enough: with a threshold of 3 a piece of 2 faces goes
        // and one of 3 stays. Floats hold whole numbers exactly up to 16777216.
        if (static_cast<float>(pieceSizes[static_cast<std::size_t>(pieceOfFace[f])]) >= m_faceThreshold) {
            keepFace[f] = true;
            ++keptCount;
        }
    }
    Utils::Log("Removing small objects: %d pieces, %d of %d faces kept", static_cast<int>(pieceSizes.size()),
        static_cast<int>(keptCount), static_cast<int>(faceCount));
    m_resultObject = BuildObjectFromFaces(keepFace, keptCount);
    StepProgress();
    if (!m_resultObject)
        return false;
    // Length goes first here and angle second, the reverse of SetObjectAndOptimize; both are
    // floats, so the compiler would not notice a swap.
    if (m_optimize)
        m_resultObject->OptimizeTriangles(m_optimizeLength, m_optimizeAngle, GetProgress());
    return true;
}

// keptCount has to equal the number of set flags, since it sizes the face array that the copy loop
// fills without a check.
GeometryObject* GeometryJobRemoveSmallObjects::BuildObjectFromFaces(const std::vector<bool>& keepFace,
    unsigned keptCount) const
{
    const GeometryObject& source = *m_sourceObject;
    GeometryObject* object = new (std::nothrow) GeometryObject(GetScene(), false);
    if (!object)
        return nullptr;
    if (!object->CreateFaces(keptCount)) {
        delete object;
        return nullptr;
    }
    const unsigned faceCount = source.GetFaceCount();
    const RenderableFace* faces = source.GetFaces();
    RenderableFace* newFaces = object->GetFaces();
    // Passes through three states: -1 for an unused vertex, 0 as a mark for a used one, then its
    // new number. A single kept face (5,2,9) marks 2, 5 and 9, which become 0, 1 and 2, and the
    // face ends as (1,0,2).
    std::vector<int> newIndex(source.GetVertexCount(), -1);
    unsigned kept = 0;
    for (unsigned f = 0; f < faceCount; ++f) {
        if (!keepFace[f])
            continue;
        newFaces[kept++] = faces[f];
        for (unsigned index : faces[f].indices)
            newIndex[index] = 0;
    }
    unsigned vertexCount = 0;
    for (int& index : newIndex) {
        if (index == 0)
            index = static_cast<int>(vertexCount++);
    }
    if (!object->CreateVertices(vertexCount)) {
        delete object;
        return nullptr;
    }
    const RenderableVertex* vertices = source.GetVertices();
    RenderableVertex* newVertices = object->GetVertices();
    for (std::size_t v = 0; v < newIndex.size(); ++v) {
        if (newIndex[v] >= 0)
            newVertices[newIndex[v]] = vertices[v];
    }
    // Until here the copied faces still carry the source's indices; they can be translated only
    // after the numbering is finished.
    for (unsigned f = 0; f < keptCount; ++f) {
        for (unsigned& index : newFaces[f].indices)
            index = static_cast<unsigned>(newIndex[index]);
    }
    object->SetParameters(source.GetObjectParameters());
    object->SetType(static_cast<unsigned>(source.GetType()));
    object->SetSourceType(source.GetSourceType());
    // Normals, bounds and axes are worked out anew, as the dropped pieces may have shaped those of
    // the source. This needs the vertices and the translated faces in place.
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    object->CalculateLocalAxes();
    return object;
}

} // namespace Zelk::Geometry
