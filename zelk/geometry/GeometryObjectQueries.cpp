/*
 * Derives topology and measurements from an object's triangles: neighbour lists, edge lists, open
 * boundaries, connected parts, area, volume, a flat byte copy and a point-in-box test. The list
 * builders share one scheme, which sizes every vertex's list from the face corners before anything
 * is appended. PrepareEdgeIds has to fill the lists before GetEdgeIds can look numbers up in them,
 * and both file an edge under its lower vertex index. The hole search works on its own sorted edge
 * array instead, and the connected-part search walks vertex-to-face lists held in a temporary
 * pool.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/utils/VertexConnections.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"

#include <QDebug>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;

// Reserves perCorner entries in a vertex's list for each face corner on it, once, then lets fill append.
template <class Fill>
void BuildLists(std::vector<VertexConnections>& lists, const RenderableFace* faces, unsigned faceCount,
    unsigned perCorner, Fill fill)
{
    // Corner indices are used unchecked as subscripts here, so the lists must cover every vertex
    // the faces name. A vertex on 5 faces with perCorner 2 gets room for 10 entries.
    std::vector<unsigned> sizes(lists.size(), 0);
    for (unsigned f = 0; f < faceCount; ++f)
        for (auto c : faces[f].indices)
            sizes[c] += perCorner;
    for (std::size_t v = 0; v < lists.size(); ++v) {
        // The count is raised to the wanted size for the allocation and then put back to 0, so
        // fill appends from the start of the list. The size asked for is capped at 65535 entries.
        lists[v].SetCount(std::min(sizes[v] + lists[v].GetCount(), 65535u));
        lists[v].MemoryAlloc();
        lists[v].SetCount(0);
    }
    fill();
}

Math::Vector EdgeVector(const Math::Point& a, const Math::Point& b)
{
    return Math::Vector(b - a);
}

} // namespace

// Gives each vertex the distinct vertices it shares a face edge with. Faces (0,1,2) and (0,2,3)
// leave vertex 0 with 1, 2, 3: room for four was reserved, but the second 2 is dropped.
void GeometryObject::BuildVertexConnections(std::vector<VertexConnections>& lists) const
{
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    // All corners are checked before any list is touched, so a bad face leaves the lists as they
    // were.
    for (unsigned f = 0; f < faceCount; ++f)
        for (auto c : faces[f].indices)
            if (c >= lists.size()) {
                Utils::Log("GeometryObject::BuildVertexConnections face %u has a corner beyond the vertex lists", f);
                return;
            }
    BuildLists(
        lists, faces, faceCount, 2,
        [&]() {
            // A neighbour reached through two faces must be stored once, hence the scan before
            // appending. Its cost grows with the square of the vertex's neighbour count.
            auto add = [&](std::uint32_t to, std::uint32_t item) {
                VertexConnections& list = lists[to];
                for (unsigned i = 0; i < list.GetCount(); ++i)
                    if (list[i] == item)
                        return;
                list.AddConnection(item);
            };
            for (unsigned f = 0; f < faceCount; ++f) {
                const auto& p = faces[f].indices;
                add(p[0], p[1]), add(p[0], p[2]);
                add(p[1], p[0]), add(p[1], p[2]);
                add(p[2], p[1]), add(p[2], p[0]);
            }
        });
}

// Stores (other end, face) pairs under one end of each edge: the start when directed, the lower
// index otherwise. Face 7 with corners 5, 2, 9 gives directed entries 5:(2,7), 2:(9,7), 9:(5,7),
// and undirected 2:(5,7), 2:(9,7), 5:(9,7). One corner can hold two of its face's edges, which is
// why four entries per corner are reserved.
void GeometryObject::PrepareEdgeFaces(std::vector<VertexConnections>& lists, bool directed) const
{
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    BuildLists(
        lists, faces, faceCount, 4,
        [&]() {
            for (unsigned f = 0; f < faceCount; ++f) {
                const auto& p = faces[f].indices;
                for (int k = 0; k < 3; ++k) {
                    std::uint32_t a = p[k], b = p[(k + 1) % 3];
                    if (!directed && b < a)
                        std::swap(a, b);
                    lists[a].AddConnection(b, f);
                }
            }
        });
}

// Stores (higher end, face, edge number) triples under the lower end, one triple per face use, so
// faces sharing an edge repeat its number. Numbering continues from the edgeCount passed in.
// Starting at 0, faces (0,1,2) and (2,1,3) get numbers 0, 1, 2 and 1, 3, 4, and edgeCount ends at
// 5.
void GeometryObject::PrepareEdgeIds(std::vector<VertexConnections>& lists, unsigned& edgeCount) const
{
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    BuildLists(
        lists, faces, faceCount, 6,
        [&]() {
            for (unsigned f = 0; f < faceCount; ++f) {
                const auto& p = faces[f].indices;
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t lo = std::min(p[k], p[(k + 1) % 3]);
                    const std::uint32_t hi = std::max(p[k], p[(k + 1) % 3]);
                    VertexConnections& list = lists[lo];
                    std::uint32_t number = edgeCount;
                    bool found = false;
                    // The step of 3 must match the three values appended per use below and the
                    // step in GetEdgeIds.
                    for (unsigned i = 0; i + 2 < list.GetCount(); i += 3) {
                        if (list[i] == hi) {
                            number = list[i + 2];
                            found = true;
                            break;
                        }
                    }
                    if (!found)
                        ++edgeCount;
                    list.AddConnection(hi, f, number);
                }
            }
        });
}

// Looks up the numbers of the edges 0-1, 1-2 and 2-0 of a face in lists filled by PrepareEdgeIds.
// A face out of range yields three zeros, the same value as a real edge numbered 0. An edge absent
// from the lists leaves its output as the caller set it.
void GeometryObject::GetEdgeIds(
    const std::vector<VertexConnections>& lists, unsigned face, int& e01, int& e12, int& e20) const
{
    if (face >= GetFaceCount()) {
        e01 = e12 = e20 = 0;
        return;
    }
    const auto& p = GetFaces()[face].indices;
    int* out[3] = { &e01, &e12, &e20 };
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t lo = std::min(p[k], p[(k + 1) % 3]);
        const std::uint32_t hi = std::max(p[k], p[(k + 1) % 3]);
        const VertexConnections& list = lists[lo];
        for (unsigned i = 0; i + 2 < list.GetCount(); i += 3) {
            if (list[i] == hi) {
                *out[k] = static_cast<int>(list[i + 2]);
                break;
            }
        }
    }
}

// Returns true when no edge is open. Otherwise the open edges are chained into vertex lists that
// are appended to holes, which is not cleared first. A closed chain repeats its first vertex at
// the end: a lone triangle (0,1,2) gives 0, 1, 2, 0.
bool GeometryObject::GetMeshHoles(std::list<std::list<int>>& holes) const
{
    // An edge is open unless exactly two faces share it without folding onto each other. Each face
    // edge is listed once under its ends in ascending order, faces in order within an edge: both
    // windings of an edge see the same faces. An edge with equal ends counts twice for its face.
    struct EdgeUse {
        int lo, hi;
        unsigned face;
    };
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    std::vector<EdgeUse> uses;
    uses.reserve(std::size_t(faceCount) * 3);
    bool countable = true;
    for (unsigned f = 0; f < faceCount; ++f) {
        const auto& p = faces[f].indices;
        for (int k = 0; k < 3; ++k) {
            const int a = static_cast<int>(p[k]), b = static_cast<int>(p[(k + 1) % 3]);
            uses.push_back({ std::min(a, b), std::max(a, b), f });
            // Only the lower end is range-checked because it alone indexes the counting table. An
            // index too large for int turns negative and also rules the counting pass out.
            countable = countable && std::min(a, b) >= 0 && static_cast<unsigned>(std::min(a, b)) < GetVertexCount();
        }
    }
    const auto byEnds = [](const EdgeUse& x, const EdgeUse& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; };
    if (countable) {
        // By the lower end in one counting pass, then by the higher end within each (short) run.
        std::vector<unsigned> start(std::size_t(GetVertexCount()) + 1, 0);
        for (const EdgeUse& use : uses)
            ++start[static_cast<std::size_t>(use.lo) + 1];
        // After the running sum, start[v] is the first slot for lower end v. Lower ends 0, 0, 2
        // over three vertices give counts 0, 2, 0, 1 and then starts 0, 2, 2, 3.
        for (std::size_t i = 1; i < start.size(); ++i)
            start[i] += start[i - 1];
        std::vector<EdgeUse> sorted(uses.size());
        // Placing the uses in their original order keeps faces ascending within an edge, and the
        // stable sort below preserves that.
        for (const EdgeUse& use : uses)
            sorted[start[static_cast<std::size_t>(use.lo)]++] = use;
        uses.swap(sorted);
        for (std::size_t i = 0; i < uses.size();) {
            std::size_t j = i + 1;
            while (j < uses.size() && uses[j].lo == uses[i].lo)
                ++j;
            if (j - i > 1)
                std::stable_sort(uses.begin() + std::ptrdiff_t(i), uses.begin() + std::ptrdiff_t(j), byEnds);
            i = j;
        }
    } else {
        std::stable_sort(uses.begin(), uses.end(), byEnds);
    }

    // Tells whether the face's own winding runs from a to b, so an open edge keeps the direction
    // its face gives it.
    const auto hasDirected = [faces](unsigned f, int a, int b) {
        const auto& p = faces[f].indices;
        const auto ua = static_cast<std::uint32_t>(a), ub = static_cast<std::uint32_t>(b);
        return (p[0] == ua && p[1] == ub) || (p[1] == ua && p[2] == ub) || (p[2] == ua && p[0] == ub);
    };
    struct OpenEdge {
        int first, second;
    };
    std::vector<OpenEdge> open;
    bool result = true;
    for (std::size_t i = 0; i < uses.size();) {
        std::size_t j = i + 1;
        while (j < uses.size() && uses[j].lo == uses[i].lo && uses[j].hi == uses[i].hi)
            ++j;
        const int lo = uses[i].lo, hi = uses[i].hi;
        const int repeat = lo == hi ? 2 : 1;
        const Math::Vector& first = faces[uses[i].face].normal;
        bool fold = false;
        for (std::size_t k = i; k < j && !fold; ++k) {
            // The first use is not compared with itself. For unit normals, a dot product below
            // -0.98 means they are more than about 168 degrees apart, so the two faces lie almost
            // back to back.
            for (int r = (k == i ? 1 : 0); r < repeat && !fold; ++r)
                fold = faces[uses[k].face].normal.Dot(first) < -0.98f;
        }
        // One use is a border and three or more are a branching edge; both count as open, as does
        // a folded pair.
        if ((j - i) * std::size_t(repeat) != 2 || fold) {
            result = false;
            for (int side = 0; side < (lo == hi ? 1 : 2); ++side) {
                const int a = side == 0 ? lo : hi, b = side == 0 ? hi : lo;
                for (std::size_t k = i; k < j; ++k) {
                    for (int r = 0; r < repeat; ++r) {
                        if (hasDirected(uses[k].face, a, b))
                            open.push_back({ a, b });
                    }
                }
            }
        }
        i = j;
    }
    // In the order of their first end, then their second, as the loops below take them.
    std::stable_sort(open.begin(), open.end(), [](const OpenEdge& x, const OpenEdge& y) {
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    std::vector<std::size_t> bySecond(open.size());
    for (std::size_t i = 0; i < open.size(); ++i)
        bySecond[i] = i;
    // Ties keep the order of open, so among edges ending at the same vertex the one with the
    // lowest first end is taken first.
    std::stable_sort(bySecond.begin(), bySecond.end(),
        [&open](std::size_t x, std::size_t y) { return open[x].second < open[y].second; });

    // The first edge left whose first (second) end is v: each run of equal ends keeps a cursor past
    // the edges already taken, so the walk costs one pass over the open edges.
    std::vector<char> taken(open.size(), 0);
    // Only the entry at the start of a run is used as that run's cursor. Cursors can move forward
    // only because an edge, once taken, is never released.
    std::vector<std::size_t> fromCursor(open.size()), toCursor(open.size());
    for (std::size_t i = 0; i < open.size(); ++i)
        fromCursor[i] = toCursor[i] = i;
    const auto takeFrom = [&](int v) -> std::ptrdiff_t {
        const auto it = std::lower_bound(
            open.begin(), open.end(), v, [](const OpenEdge& e, int value) { return e.first < value; });
        if (it == open.end() || it->first != v)
            return -1;
        const auto run = static_cast<std::size_t>(it - open.begin());
        std::size_t c = fromCursor[run];
        while (c < open.size() && open[c].first == v && taken[c])
            ++c;
        fromCursor[run] = c;
        if (c == open.size() || open[c].first != v)
            return -1;
        taken[c] = 1;
        return static_cast<std::ptrdiff_t>(c);
    };
    // Mirror of takeFrom over the bySecond order. Both mark the same taken array, so an edge used
    // by one direction is skipped by the other.
    const auto takeTo = [&](int v) -> std::ptrdiff_t {
        const auto it = std::lower_bound(bySecond.begin(), bySecond.end(), v,
            [&open](std::size_t e, int value) { return open[e].second < value; });
        if (it == bySecond.end() || open[*it].second != v)
            return -1;
        const auto run = static_cast<std::size_t>(it - bySecond.begin());
        std::size_t c = toCursor[run];
        while (c < bySecond.size() && open[bySecond[c]].second == v && taken[bySecond[c]])
            ++c;
        toCursor[run] = c;
        if (c == bySecond.size() || open[bySecond[c]].second != v)
            return -1;
        taken[bySecond[c]] = 1;
        return static_cast<std::ptrdiff_t>(bySecond[c]);
    };
    for (std::size_t next = 0;; ++next) {
        while (next < open.size() && taken[next])
            ++next;
        if (next == open.size())
            break;
        taken[next] = 1;
        holes.emplace_back();
        std::list<int>& hole = holes.back();
        hole.push_back(open[next].first);
        hole.push_back(open[next].second);
        // The chain grows forward until no unused edge leaves its last vertex, then backward from
        // its first. It does not stop on returning to the start, so loops touching at a vertex can
        // end up in one chain.
        for (std::ptrdiff_t e = takeFrom(hole.back()); e >= 0; e = takeFrom(hole.back()))
            hole.push_back(open[static_cast<std::size_t>(e)].second);
        for (std::ptrdiff_t e = takeTo(hole.front()); e >= 0; e = takeTo(hole.front()))
            hole.push_front(open[static_cast<std::size_t>(e)].first);
        // A chain that does not close is logged but stays in the result.
        if (hole.front() != hole.back())
            Utils::Log("Found not closed hole");
    }
    Utils::Log("Found %d holes", static_cast<int>(holes.size()));
    return result;
}

// Collects the faces reachable from the given one through shared vertices; a shared edge is not
// required. Returns null for a face out of range and also when the whole mesh is connected, as
// there is then no separate part to make.
GeometryObject* GeometryObject::GetConnectedPart(unsigned face) const
{
    const unsigned faceCount = GetFaceCount();
    if (faceCount == 0 || face >= faceCount)
        return nullptr;
    // Declared before the lists that use it, so it is destroyed after them.
    Utils::MemoryPool pool(kPoolBlockSize);
    std::vector<VertexConnections> lists(GetVertexCount());
    for (VertexConnections& list : lists)
        list.SetMemoryPool(&pool);
    PrepareVertexFaces(lists);

    // -1 marks an unvisited face; otherwise the entry is the face it was reached from. The
    // starting face is its own parent, so it counts as visited.
    std::vector<std::int64_t> parent(faceCount, -1);
    const RenderableFace* faces = GetFaces();
    parent[face] = face;
    unsigned visited = 1;
    std::int64_t current = face;
    // Depth-first walk without recursion, so a large mesh cannot exhaust the call stack. It steps
    // to the first unvisited neighbour, or back to the parent when there is none, and ends when
    // the starting face has none left.
    while (true) {
        std::int64_t next = -1;
        for (int k = 0; k < 3 && next < 0; ++k) {
            const VertexConnections& list = lists[faces[current].indices[k]];
            for (unsigned i = 0; i < list.GetCount(); ++i) {
                if (parent[list[i]] < 0) {
                    next = list[i];
                    break;
                }
            }
        }
        if (next >= 0) {
            parent[next] = current;
            ++visited;
            current = next;
        } else if (current == face) {
            break;
        } else {
            current = parent[current];
        }
    }
    for (VertexConnections& list : lists)
        list.SetCount(0);
    if (visited == faceCount)
        return nullptr;
    std::vector<bool> marks(faceCount);
    for (unsigned f = 0; f < faceCount; ++f)
        marks[f] = parent[f] >= 0;
    return CreateObjectFromFaces(marks, true);
}

// Half the length of the cross product of two edges from the first corner. Legs of 3 and 4 at a
// right angle give 12 / 2 = 6. A face out of range has area 0.
float GeometryObject::GetFaceArea(unsigned face) const
{
    if (face >= GetFaceCount())
        return 0.0f;
    const auto& p = GetFaces()[face].indices;
    const RenderableVertex* v = GetVertices();
    const Math::Vector a = EdgeVector(v[p[0]].position, v[p[1]].position);
    const Math::Vector b = EdgeVector(v[p[0]].position, v[p[2]].position);
    return static_cast<float>(0.5 * a.Cross(b).Length());
}

float GeometryObject::GetArea() const
{
    // Summed in double so that many small faces lose less to rounding; only the total is narrowed
    // to float.
    double sum = 0.0;
    const RenderableVertex* v = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& p = faces[f].indices;
        const Math::Vector a = EdgeVector(v[p[0]].position, v[p[1]].position);
        const Math::Vector b = EdgeVector(v[p[0]].position, v[p[2]].position);
        sum += a.Cross(b).Length() * 0.5;
    }
    return static_cast<float>(sum);
}

// Adds the signed volume of the tetrahedron each face forms with the origin, a sixth of the triple
// product. On a closed, consistently wound mesh the parts outside cancel, and the absolute value
// makes the winding direction irrelevant. On an open mesh the result depends on where the origin
// lies.
float GeometryObject::GetVolume() const
{
    float sum = 0.0f;
    const RenderableVertex* v = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& p = faces[f].indices;
        const Math::Vector p0(v[p[0]].position), p1(v[p[1]].position), p2(v[p[2]].position);
        sum += p0.Dot(p1.Cross(p2)) * 0.16666667f;
    }
    return std::fabs(sum);
}

// True if at least one face carries the Smooth flag. An object without faces gives false and is
// logged like one with no smooth face.
bool GeometryObject::HaveSmoothFaces() const
{
    unsigned count = 0;
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f)
        if (faces[f].flags & RenderableFace::Smooth)
            ++count;
    if (count == 0) {
        qDebug().noquote() << QString::fromStdWString(GetDisplayName()) << "No Smooth faces : " << count
                           << "/" << GetFaceCount();
        return false;
    }
    return true;
}

// Packs the mesh as vertex count, three floats per vertex, face count and three indices per face,
// each value 4 bytes. Four vertices and four faces take 48 + 48 + 8 = 104 bytes. The caller owns
// the array and frees it with delete[]; null with size 0 means it was too large or could not be
// allocated.
std::uint8_t* GeometryObject::GetMeshData(unsigned& size) const
{
    // Computed in 64 bits so that a total beyond the 32-bit size is detected instead of wrapping.
    const std::uint64_t bytes = static_cast<std::uint64_t>(GetVertexCount()) * 12
        + static_cast<std::uint64_t>(GetFaceCount()) * 12 + 8;
    std::uint8_t* data = bytes > 0xFFFFFFFFull ? nullptr : new (std::nothrow) std::uint8_t[bytes];
    if (!data) {
        size = 0;
        return nullptr;
    }
    size = static_cast<unsigned>(bytes);
    std::uint8_t* out = data;
    // Shifting out the low byte first makes the data little-endian whatever the host's byte order.
    auto putU32 = [&out](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            *out++ = static_cast<std::uint8_t>(value >> (8 * i));
    };
    auto putFloat = [&putU32](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        putU32(bits);
    };
    putU32(GetVertexCount());
    for (unsigned i = 0; i < GetVertexCount(); ++i) {
        const Math::Point& p = GetVertices()[i].position;
        putFloat(p.x), putFloat(p.y), putFloat(p.z);
    }
    putU32(GetFaceCount());
    for (unsigned f = 0; f < GetFaceCount(); ++f)
        for (auto c : GetFaces()[f].indices)
            putU32(c);
    return data;
}

// Refreshes the boxes, then tests the point against the whole box and its child cells, each moved
// by the model matrix. The whole box only rejects early: a point inside it but in no cell gives
// false, as does a box without cells.
bool GeometryObject::IsInBoundBox(const Math::Point& point)
{
    CalculateBoundBox();
    const Math::Matrix model = GetModelMatrix();
    // All eight corners: a turned box is bounded by them, not by its two extreme corners.
    auto contains = [&model, &point](const Math::BoundingBox& box) {
        Math::Point corners[8];
        box.GetCorners(corners);
        // This box is aligned to the world axes, so it can be larger than the turned one: a unit
        // square turned by 45 degrees is tested as one about 1.41 wide.
        Math::BoundingBox world;
        world.Reset(corners[0] * model);
        for (int i = 1; i < 8; ++i)
            world.AddPoint(corners[i] * model);
        return world.Contains(point);
    };
    if (!contains(m_boundBox) || m_boundBox.children.empty())
        return false;
    for (const Math::BoundingBox& cell : m_boundBox.children)
        if (contains(cell))
            return true;
    return false;
}

} // namespace Zelk::Geometry
