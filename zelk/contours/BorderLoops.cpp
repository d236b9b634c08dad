// The open borders of a working mesh as loops of edges.
#include "zelk/contours/BorderLoops.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;

std::uint32_t First(const Edge& e)
{
    return static_cast<std::uint32_t>(e.vertices.first);
}
std::uint32_t Second(const Edge& e)
{
    return static_cast<std::uint32_t>(e.vertices.second);
}

// The border's vertices numbered from 0 in a list of their own: the numbers of each edge's ends
// come back, and how many there are. The numbers are kept in a table over the vertex numbers, one
// for each thread and kept between calls, each entry marked with the call that wrote it: the
// borders come thousands of times per crown, mostly short, and clearing a table each time, or
// sorting, took longer than the rest of their work.
std::size_t NumberBorderVertices(
    const std::vector<Edge>& border, std::vector<std::uint32_t>& slotA, std::vector<std::uint32_t>& slotB)
{
    thread_local std::vector<std::uint64_t> table;
    thread_local std::uint32_t call = 0;
    if (++call == 0) {
        std::fill(table.begin(), table.end(), 0);
        call = 1;
    }
    std::uint32_t highest = 0;
    for (const Edge& e : border)
        highest = std::max({ highest, First(e), Second(e) });
    if (table.size() <= highest)
        table.resize(static_cast<std::size_t>(highest) + 1, 0);
    const std::uint64_t mark = static_cast<std::uint64_t>(call) << 32;
    std::uint32_t used = 0;
    const auto slot = [&](std::uint32_t v) {
        if ((table[v] & ~0xffffffffull) != mark)
            table[v] = mark | used++;
        return static_cast<std::uint32_t>(table[v]);
    };
    slotA.resize(border.size());
    slotB.resize(border.size());
    for (std::size_t k = 0; k < border.size(); ++k) {
        slotA[k] = slot(First(border[k]));
        slotB[k] = slot(Second(border[k]));
    }
    return used;
}

// Every border edge labelled by the connected border it belongs to, from 1 on in the order of each
// border's first edge in the list. The borders are joined through shared vertices in one pass, where
// a walk from each edge took time that grew with the square of a jaw's border.
std::int32_t LabelBorders(std::vector<Edge>& border)
{
    std::vector<std::uint32_t> slotA, slotB;
    const std::size_t used = NumberBorderVertices(border, slotA, slotB);
    std::vector<std::uint32_t> parent(used);
    for (std::uint32_t s = 0; s < parent.size(); ++s)
        parent[s] = s;
    const auto root = [&parent](std::uint32_t s) {
        while (parent[s] != s)
            s = parent[s] = parent[parent[s]];
        return s;
    };
    for (std::size_t k = 0; k < border.size(); ++k) {
        const std::uint32_t a = root(slotA[k]), b = root(slotB[k]);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }
    std::vector<std::int32_t> labelOf(parent.size(), 0);
    std::int32_t labels = 0;
    for (std::size_t k = 0; k < border.size(); ++k) {
        std::int32_t& label = labelOf[root(slotA[k])];
        if (label == 0)
            label = ++labels;
        border[k].value = label;
    }
    return labels;
}

} // namespace

// The edges used by one face, each oriented against its face, in vertex order. With logCrowded an
// edge of more than two faces is logged once per face on it. The faces of a piece (part number not
// 0) are left out and marked removed, as BuildEdgeFaceConnections does; each edge is filed once under
// its smaller vertex, in face order, in one counted array rather than a list per vertex.
bool CollectBorderEdges(
    std::vector<WorkingFace>& faces, std::size_t vertexCount, std::vector<Edge>& border, bool logCrowded)
{
    std::vector<std::uint32_t> first(vertexCount + 1, 0), facesAt(vertexCount, 0);
    for (std::size_t f = 0; f < faces.size(); ++f)
        for (std::uint32_t c : faces[f].face.indices) {
            if (c >= vertexCount) {
                Utils::Log("ToothContour::BuildEdgeFaceConnections face %u has a corner beyond the vertices",
                    static_cast<unsigned>(f));
                return false;
            }
            facesAt[c] += faces[f].partNumber == 0 ? 1u : 0u;
        }
    for (std::size_t v = 0; v < vertexCount; ++v)
        if (4u * facesAt[v] > VertexConnections::kMaxCount) {
            Utils::Log("ToothContour::BuildEdgeFaceConnections vertex %u has more than %u connections",
                static_cast<unsigned>(v), VertexConnections::kMaxCount);
            return false;
        }
    for (WorkingFace& f : faces) {
        if (f.partNumber != 0) {
            f.removed = true;
            continue;
        }
        const std::uint32_t* c = f.face.indices;
        for (int k = 0; k < 3; ++k)
            ++first[std::min(c[k], c[(k + 1) % 3]) + 1];
    }
    for (std::size_t v = 0; v < vertexCount; ++v)
        first[v + 1] += first[v];
    std::vector<std::uint32_t> to(first.back()), faceOf(first.back());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        if (faces[f].partNumber != 0)
            continue;
        const std::uint32_t* c = faces[f].face.indices;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = c[k], b = c[(k + 1) % 3];
            const std::uint32_t slot = next[std::min(a, b)]++;
            to[slot] = std::max(a, b);
            faceOf[slot] = f;
        }
    }
    for (std::uint32_t i = 0; i < vertexCount; ++i)
        for (std::uint32_t k = first[i]; k < first[i + 1]; ++k) {
            const std::uint32_t j = to[k];
            int sharing = 0;
            for (std::uint32_t m = first[i]; m < first[i + 1]; ++m)
                sharing += to[m] == j ? 1 : 0;
            if (sharing > 2 && logCrowded)
                Utils::Log("edge connected with %d triangles", sharing);
            if (sharing != 1)
                continue;
            // Against the face: where the face runs from i to j the border edge runs from j to i.
            const std::uint32_t* c = faces[faceOf[k]].face.indices;
            bool forward = false;
            for (int n = 0; n < 3; ++n)
                forward = forward || (c[n] == i && c[(n + 1) % 3] == j);
            border.push_back(forward ? Edge(static_cast<int>(j), static_cast<int>(i))
                                     : Edge(static_cast<int>(i), static_cast<int>(j)));
        }
    return true;
}

bool KeepBoundaryLoopThrough(std::vector<Edge>& loop, unsigned vertex)
{
    if (loop.empty())
        return false;
    LabelBorders(loop);
    const Edge* touching = nullptr;
    for (const Edge& e : loop)
        if (First(e) == vertex || Second(e) == vertex) {
            touching = &e;
            break;
        }
    if (!touching)
        return false;
    const std::int32_t kept = touching->value;
    std::vector<Edge> rest;
    for (const Edge& e : loop)
        if (e.value == kept)
            rest.push_back(e);
    // Each step takes the first edge in the list not taken yet that starts where the loop ends:
    // the edges by their start, in list order, so that a step need not search the whole border.
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> starting;
    for (std::size_t i = 1; i < rest.size(); ++i)
        starting[First(rest[i])].push_back(i);
    std::unordered_map<std::uint32_t, std::size_t> taken;
    std::vector<Edge> ordered { rest.front() };
    for (;;) {
        const auto from = starting.find(Second(ordered.back()));
        if (from == starting.end())
            break;
        std::size_t& next = taken[from->first];
        if (next >= from->second.size())
            break;
        ordered.push_back(rest[from->second[next++]]);
    }
    for (Edge& e : ordered)
        e.value = 0;
    loop.swap(ordered);
    return true;
}

bool FindBorderLoop(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, std::vector<Edge>& loop)
{
    loop.clear();
    if (!CollectBorderEdges(faces, vertices.size(), loop, true) || loop.empty())
        return false;
    KeepLongestBorderLoop(loop);
    return true;
}

void KeepLongestBorderLoop(std::vector<Edge>& loop)
{
    if (loop.empty())
        return;
    const std::int32_t labels = LabelBorders(loop);
    // The longest border, the first of equal ones.
    std::vector<std::size_t> counts(static_cast<std::size_t>(labels) + 1, 0);
    for (const Edge& e : loop)
        ++counts[static_cast<std::size_t>(e.value)];
    std::int32_t kept = 1;
    for (std::int32_t l = 2; l <= labels; ++l)
        if (counts[static_cast<std::size_t>(l)] > counts[static_cast<std::size_t>(kept)])
            kept = l;
    std::vector<Edge> rest;
    rest.reserve(counts[static_cast<std::size_t>(kept)]);
    for (const Edge& e : loop)
        if (e.value == kept)
            rest.push_back(e);
    // Sweeps over the list in order, each edge not taken yet that runs on from the loop's end going
    // on after it and each that runs into its start going before it, until a sweep takes none. A
    // sweep goes from candidate to candidate through the edges at each vertex, listed in order under
    // the vertex's number, rather than edge by edge, which grew with the square of the border.
    std::vector<std::uint32_t> slotA, slotB;
    const std::size_t used = NumberBorderVertices(rest, slotA, slotB);
    std::vector<std::size_t> startsAt(used + 1, 0), endsAt(used + 1, 0);
    for (std::size_t i = 1; i < rest.size(); ++i) {
        ++startsAt[slotA[i] + 1];
        ++endsAt[slotB[i] + 1];
    }
    for (std::size_t v = 0; v < used; ++v) {
        startsAt[v + 1] += startsAt[v];
        endsAt[v + 1] += endsAt[v];
    }
    std::vector<std::size_t> byStart(rest.size()), byEnd(rest.size());
    {
        std::vector<std::size_t> nextStart(startsAt.begin(), startsAt.end() - 1),
            nextEnd(endsAt.begin(), endsAt.end() - 1);
        for (std::size_t i = 1; i < rest.size(); ++i) {
            byStart[nextStart[slotA[i]]++] = i;
            byEnd[nextEnd[slotB[i]]++] = i;
        }
    }
    std::vector<char> taken(rest.size(), 0);
    taken[0] = 1;
    constexpr std::size_t kNone = ~std::size_t(0);
    // The first edge at or after the sweep's place, not taken yet, of those listed at the vertex.
    const auto firstFrom = [&taken, kNone](const std::vector<std::size_t>& at,
                               const std::vector<std::size_t>& list, std::uint32_t vertex, std::size_t from) {
        const auto end = list.begin() + static_cast<std::ptrdiff_t>(at[vertex + 1]);
        for (auto it = std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(at[vertex]), end, from);
             it != end; ++it)
            if (!taken[*it])
                return *it;
        return kNone;
    };
    std::deque<std::size_t> ordered { 0 };
    for (bool tookAny = true; tookAny;) {
        tookAny = false;
        for (std::size_t from = 0;;) {
            const std::size_t after = firstFrom(startsAt, byStart, slotB[ordered.back()], from);
            const std::size_t before = firstFrom(endsAt, byEnd, slotA[ordered.front()], from);
            const std::size_t next = std::min(after, before);
            if (next == kNone)
                break;
            if (next == after)
                ordered.push_back(next);
            else
                ordered.push_front(next);
            taken[next] = 1;
            tookAny = true;
            from = next + 1;
        }
    }
    loop.clear();
    for (const std::size_t i : ordered) {
        loop.push_back(rest[i]);
        loop.back().value = 0;
    }
}

std::vector<std::vector<Edge>> GroupBorderLoops(std::vector<Edge> border)
{
    std::vector<std::vector<Edge>> loops;
    if (border.empty())
        return loops;
    loops.resize(static_cast<std::size_t>(LabelBorders(border)));
    for (Edge& e : border) {
        std::vector<Edge>& loop = loops[static_cast<std::size_t>(e.value - 1)];
        e.value = 0;
        loop.push_back(e);
    }
    return loops;
}

} // namespace Zelk::Contours
