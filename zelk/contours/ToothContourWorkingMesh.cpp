// The working mesh of a jaw while its teeth are cut out: adjacency lists and face-set editing.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/FindFacePieces.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelk::Contours {

namespace {

using Geometry::VertexConnections;
using Geometry::WorkingFace;

// A pool's blocks: about what a vertex's lists take, within these bounds. A crown's small mesh
// then fills part of one heap block instead of mapping and clearing a large one on every build;
// the least still holds the longest list.
constexpr std::size_t kPoolBytesPerVertex = 128;
constexpr std::size_t kMinPoolBlockSize = 1 << 20;
constexpr std::size_t kMaxPoolBlockSize = 10000000;
constexpr unsigned kMaxListItems = Geometry::VertexConnections::kMaxCount;

// The two passes of every builder: perCorner(face) items reserved at each corner of a face, then
// the counts reset for fill. False, with a log line, when a list would pass its 16-bit count, a
// corner lies beyond the lists or storage cannot be had.
template <class PerCorner>
bool ReserveLists(const char* name, const std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists,
    PerCorner&& perCorner)
{
    std::vector<std::uint32_t> sizes(lists.size(), 0);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const unsigned items = perCorner(faces[f]);
        for (std::uint32_t c : faces[f].face.indices) {
            if (c >= lists.size()) {
                Utils::Log("ToothContour::%s face %u has a corner beyond the vertices", name, static_cast<unsigned>(f));
                return false;
            }
            sizes[c] += items;
        }
    }
    for (std::size_t v = 0; v < lists.size(); ++v) {
        if (sizes[v] > kMaxListItems) {
            Utils::Log("ToothContour::%s vertex %u has more than %u connections", name, static_cast<unsigned>(v),
                kMaxListItems);
            return false;
        }
        // One entry beyond the items: a list grows when an append would fill it, and a list filled
        // to its last entry would be copied once more on its final append.
        lists[v].SetCount(sizes[v] + lists[v].GetCount() >= kMaxListItems ? kMaxListItems : sizes[v] + 1);
        if (!lists[v].MemoryAlloc())
            return false;
        lists[v].SetCount(0);
    }
    return true;
}

bool Contains(const VertexConnections& list, std::uint32_t item)
{
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (list[i] == item)
            return true;
    return false;
}

// Walks every face joined to start across shared edges, without recursion: parent holds the way
// back (kUnvisited for a face not entered yet) and across(current, a, b) names the face beyond the
// edge a-b, or kUnvisited. stand(face) is called on each step, so more than once for some faces.
constexpr std::uint32_t kUnvisited = std::numeric_limits<std::uint32_t>::max();

template <class Across, class Stand>
void WalkPiece(const std::vector<WorkingFace>& faces, std::uint32_t start, std::vector<std::uint32_t>& parent,
    Across&& across, Stand&& stand)
{
    const std::uint32_t root = kUnvisited - 1;
    std::uint32_t current = start;
    parent[current] = root;
    while (true) {
        stand(current);
        const std::uint32_t* c = faces[current].face.indices;
        std::uint32_t next = across(current, c[0], c[1]);
        if (next == kUnvisited)
            next = across(current, c[1], c[2]);
        if (next == kUnvisited)
            next = across(current, c[2], c[0]);
        if (next != kUnvisited) {
            parent[next] = current;
            current = next;
            continue;
        }
        if (parent[current] == root)
            break;
        current = parent[current];
    }
}

} // namespace

ToothContour::ConnectionPool::ConnectionPool(std::size_t vertexCount)
    : m_pool(std::make_unique<Utils::MemoryPool>(static_cast<unsigned>(
        std::clamp(vertexCount * kPoolBytesPerVertex, kMinPoolBlockSize, kMaxPoolBlockSize))))
    , lists(vertexCount)
{
    for (VertexConnections& list : lists)
        list.SetMemoryPool(m_pool.get());
}

ToothContour::ConnectionPool::~ConnectionPool() { ClearConnections(lists); }

bool ToothContour::BuildEdgeFaceConnections(
    std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists, bool bothEnds)
{
    if (!ReserveLists("BuildEdgeFaceConnections", faces, lists,
            [](const WorkingFace& f) { return f.partNumber == 0 ? 4u : 0u; }))
        return false;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        WorkingFace& f = faces[i];
        // Crowns cut out before stay out of every later walk.
        if (f.partNumber != 0) {
            f.removed = true;
            continue;
        }
        const std::uint32_t face = static_cast<std::uint32_t>(i);
        const std::uint32_t p = f.face.indices[0], q = f.face.indices[1], r = f.face.indices[2];
        if (bothEnds) {
            lists[p].AddConnection(q, face);
            lists[q].AddConnection(r, face);
            lists[r].AddConnection(p, face);
            lists[q].AddConnection(p, face);
            lists[r].AddConnection(q, face);
            lists[p].AddConnection(r, face);
        } else {
            const std::uint32_t ends[3][2] = { { p, q }, { q, r }, { r, p } };
            for (const auto& e : ends)
                lists[std::min(e[0], e[1])].AddConnection(std::max(e[0], e[1]), face);
        }
    }
    return true;
}

bool ToothContour::BuildVertexFaceConnections(const std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists)
{
    if (!ReserveLists("BuildVertexFaceConnections", faces, lists, [](const WorkingFace&) { return 2u; }))
        return false;
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::uint32_t c : faces[i].face.indices)
            lists[c].AddConnection(static_cast<std::uint32_t>(i));
    return true;
}

bool ToothContour::BuildVertexNeighbours(const std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists)
{
    if (!ReserveLists("BuildVertexNeighbours", faces, lists, [](const WorkingFace&) { return 2u; }))
        return false;
    const auto add = [&lists](std::uint32_t to, std::uint32_t item) {
        if (!Contains(lists[to], item))
            lists[to].AddConnection(item);
    };
    for (const WorkingFace& f : faces) {
        const std::uint32_t p = f.face.indices[0], q = f.face.indices[1], r = f.face.indices[2];
        add(p, q), add(p, r);
        add(q, p), add(q, r);
        add(r, q), add(r, p);
    }
    return true;
}

void ToothContour::ClearConnections(std::vector<VertexConnections>& lists)
{
    for (VertexConnections& list : lists)
        list.Reset();
    lists.clear();
}

void ToothContour::RemoveDeletedFaces(std::vector<WorkingFace>& faces)
{
    const auto kept = std::count_if(faces.begin(), faces.end(), [](const WorkingFace& f) { return !f.removed; });
    if (static_cast<std::size_t>(kept) == faces.size())
        return;
    std::vector<WorkingFace> rebuilt;
    rebuilt.reserve(static_cast<std::size_t>(kept));
    for (const WorkingFace& f : faces)
        if (!f.removed)
            rebuilt.push_back(f);
    faces.swap(rebuilt);
}

void ToothContour::RemoveLabelledFaces(std::vector<WorkingFace>& faces)
{
    std::vector<WorkingFace> rebuilt;
    rebuilt.reserve(faces.size());
    for (const WorkingFace& f : faces)
        if (f.partNumber == 0)
            rebuilt.push_back(f);
    faces.swap(rebuilt);
}

namespace {

// Whether every face has three corners of its own within the vertices, none is of a piece cut out
// and no vertex holds more faces than a face list takes: then two faces join exactly where they
// share an edge, both ways, and the pieces are the edge-connected ones.
bool HasPlainFaces(const std::vector<WorkingFace>& faces, std::size_t vertexCount)
{
    std::vector<std::uint32_t> at(vertexCount, 0);
    for (const WorkingFace& f : faces) {
        const std::uint32_t* c = f.face.indices;
        if (f.partNumber != 0 || c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            return false;
        for (int k = 0; k < 3; ++k)
            if (c[k] >= vertexCount || ++at[c[k]] * 2 > kMaxListItems)
                return false;
    }
    return true;
}

} // namespace

bool ToothContour::RemoveSmallPieces(
    std::vector<WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices, unsigned minFaces)
{
    const std::size_t count = faces.size();
    std::vector<std::uint32_t> pieceOf;
    std::vector<std::uint32_t> sizes;
    if (HasPlainFaces(faces, vertices.size())) {
        // The pieces a walk over shared corners finds, in the same order, without stepping back
        // through every face up to four times.
        if (!FindFacePieces(faces, vertices.size(), {}, pieceOf, sizes)) {
            Utils::Log("ToothContour::RemoveSmallPieces failed");
            return false;
        }
        for (WorkingFace& f : faces)
            f.mark = 1;
    } else {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildVertexFaceConnections(faces, lists)) {
            Utils::Log("ToothContour::RemoveSmallPieces failed");
            return false;
        }
        for (WorkingFace& f : faces)
            f.mark = 0;
        std::vector<std::uint32_t> parent(count, kUnvisited);
        pieceOf.assign(count, 0);
        // The face across an edge: in the lists of both ends, not the current face, not yet entered.
        const auto across = [&](std::uint32_t current, std::uint32_t a, std::uint32_t b) -> std::uint32_t {
            const VertexConnections& la = lists[a];
            for (unsigned i = 0; i < la.GetCount(); ++i) {
                const std::uint32_t g = la[i];
                if (g != current && parent[g] == kUnvisited && Contains(lists[b], g))
                    return g;
            }
            return kUnvisited;
        };
        for (std::size_t start = 0; start < count; ++start) {
            if (faces[start].mark == 1)
                continue;
            const std::uint32_t piece = static_cast<std::uint32_t>(sizes.size());
            std::uint32_t size = 0;
            WalkPiece(faces, static_cast<std::uint32_t>(start), parent, across, [&](std::uint32_t current) {
                WorkingFace& f = faces[current];
                if (f.mark != 1) {
                    f.mark = 1;
                    pieceOf[current] = piece;
                    ++size;
                }
            });
            sizes.push_back(size);
        }
    }
    // The largest piece (the first of equal ones) always stays, so a coarse scan keeps its jaw.
    const std::size_t largest = sizes.empty() ? 0 : static_cast<std::size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (std::size_t f = 0; f < count; ++f) {
        const std::uint32_t piece = pieceOf[f];
        faces[f].removed = !(sizes[piece] > minFaces || piece == largest);
    }
    RemoveDeletedFaces(faces);
    return true;
}

} // namespace Zelk::Contours
