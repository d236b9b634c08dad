// Adjacency lists of a working mesh: per vertex its edges with their faces, its faces or its neighbours.
#include "zelk/contours/MeshConnections.h"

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
bool ReserveLists(const char* name, const std::vector<WorkingFace>& faces,
    std::vector<VertexConnections>& lists, PerCorner&& perCorner)
{
    std::vector<std::uint32_t> sizes(lists.size(), 0);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const unsigned items = perCorner(faces[f]);
        for (std::uint32_t c : faces[f].face.indices) {
            if (c >= lists.size()) {
                Utils::Log("ToothContour::%s face %u has a corner beyond the vertices", name,
                    static_cast<unsigned>(f));
                return false;
            }
            sizes[c] += items;
        }
    }
    for (std::size_t v = 0; v < lists.size(); ++v) {
        if (sizes[v] > kMaxListItems) {
            Utils::Log("ToothContour::%s vertex %u has more than %u connections", name,
                static_cast<unsigned>(v), kMaxListItems);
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

} // namespace

ConnectionPool::ConnectionPool(std::size_t vertexCount)
    : m_pool(std::make_unique<Utils::MemoryPool>(static_cast<unsigned>(
        std::clamp(vertexCount * kPoolBytesPerVertex, kMinPoolBlockSize, kMaxPoolBlockSize))))
    , lists(vertexCount)
{
    for (VertexConnections& list : lists)
        list.SetMemoryPool(m_pool.get());
}

ConnectionPool::~ConnectionPool()
{
    ClearConnections(lists);
}

bool HoldsConnection(const VertexConnections& list, std::uint32_t item)
{
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (list[i] == item)
            return true;
    return false;
}

bool BuildEdgeFaceConnections(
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

bool BuildVertexFaceConnections(const std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists)
{
    if (!ReserveLists("BuildVertexFaceConnections", faces, lists, [](const WorkingFace&) { return 2u; }))
        return false;
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::uint32_t c : faces[i].face.indices)
            lists[c].AddConnection(static_cast<std::uint32_t>(i));
    return true;
}

bool BuildVertexNeighbours(const std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists)
{
    if (!ReserveLists("BuildVertexNeighbours", faces, lists, [](const WorkingFace&) { return 2u; }))
        return false;
    const auto add = [&lists](std::uint32_t to, std::uint32_t item) {
        if (!HoldsConnection(lists[to], item))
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

void ClearConnections(std::vector<VertexConnections>& lists)
{
    for (VertexConnections& list : lists)
        list.Reset();
    lists.clear();
}

void AppendFacesAt(const std::vector<VertexConnections>& lists, std::uint32_t v, std::vector<unsigned>& out)
{
    if (v >= lists.size())
        return;
    const VertexConnections& list = lists[v];
    for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
        out.push_back(list[m + 1]);
}

} // namespace Zelk::Contours
