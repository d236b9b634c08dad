// The cut of the working mesh along one segment's path, and the chains it leaves and joins.
#include "zelk/contours/ContourClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <deque>

namespace Zelk::Contours {

namespace {

// In StartVertex or EndVertex this marks an end not yet joined to a neighbour's chain.
constexpr unsigned kNone = static_cast<unsigned>(-1);
// Bounds the walk in SplitChainEdge: a call starting at depth 0 reaches at most six records,
// depths 0 to 5, and a call made with this depth stays on one record.
constexpr int kMaxChainDepth = 5;

// Uses newIndex as scratch space: 1 for a corner on or above the plane, 0 below it. Corners
// outside the record's cut faces keep whatever an earlier use left there, so sides may be read
// just for these faces, and after this has run for the record in hand.
void MarkSides(const ContourClipPlane& record, const ContourClipPlane::Faces& faces, ContourClipPlane::Vertices& vertices)
{
    for (const CutFace& entry : record.CutFaces)
        for (std::uint32_t corner : faces[entry.Face].face.indices)
            vertices[corner].newIndex = record.Plane.IsPointOnOrAbove(vertices[corner].vertex.position, Math::kEpsilonD) ? 1 : 0;
}

// A sum of 1 or 2 means the plane parts the corners; 0 or 3 means they all lie on one side and
// there is nothing to cut.
int SideSum(const Geometry::WorkingFace& face, const ContourClipPlane::Vertices& vertices)
{
    return vertices[face.face.indices[0]].newIndex + vertices[face.face.indices[1]].newIndex
        + vertices[face.face.indices[2]].newIndex;
}

// A face that replaces part of another: smooth, of the same piece, otherwise blank.
void AppendFace(ContourClipPlane::Faces& faces, std::vector<unsigned>& candidates, const Geometry::WorkingFace& source,
    unsigned a, unsigned b, unsigned c)
{
    Geometry::WorkingFace face;
    face.face.indices[0] = a;
    face.face.indices[1] = b;
    face.face.indices[2] = c;
    face.face.flags = Geometry::RenderableFace::Smooth;
    face.partNumber = source.partNumber;
    // This may move the face storage, so callers hand in a copy as source and hold no reference
    // into faces across the call.
    faces.push_back(face);
    candidates.push_back(static_cast<unsigned>(faces.size() - 1));
}

void AppendPolygon(ContourClipPlane::Faces& faces, std::vector<unsigned>& candidates, const Geometry::WorkingFace& source,
    const unsigned* corners, int count)
{
    if (count >= 3)
        AppendFace(faces, candidates, source, corners[0], corners[1], corners[2]);
    // A four-cornered piece is parted along the diagonal from corner 2 to corner 0; both triangles
    // keep the ring's winding.
    if (count == 4)
        AppendFace(faces, candidates, source, corners[2], corners[3], corners[0]);
}

} // namespace

// Matches either direction, because two faces sharing an edge run along it in opposite ways.
bool ContourClipPlane::HasChainEdge(unsigned a, unsigned b) const
{
    const std::int32_t ia = static_cast<std::int32_t>(a), ib = static_cast<std::int32_t>(b);
    for (const Geometry::Edge& e : Chain)
        if ((e.vertices.first == ia && e.vertices.second == ib) || (e.vertices.first == ib && e.vertices.second == ia))
            return true;
    return false;
}

// Tests whether a cut could join the neighbours' chains, without changing any face. A neighbour
// with an empty chain asks for nothing; one with a chain needs a crossed edge of a path face to
// lie on it, and this record's end on that side to be still unjoined. The record's own split edges
// and chain are cleared, and newIndex is overwritten, whatever the answer.
bool CheckingContinuousContour(ContourClipPlane& record, const ContourClipPlane::Faces& faces,
    ContourClipPlane::Vertices& vertices, const ContourClipPlane::Records& records)
{
    record.ClearSplitEdges();
    record.ClearChain();
    MarkSides(record, faces, vertices);
    const ContourClipPlane* previous = record.Previous < records.size() ? &records[record.Previous] : nullptr;
    const ContourClipPlane* next = record.Next < records.size() ? &records[record.Next] : nullptr;
    bool previousOk = false, nextOk = false;
    for (const CutFace& entry : record.CutFaces) {
        const Geometry::WorkingFace& face = faces[entry.Face];
        const int sum = SideSum(face, vertices);
        if (face.removed || !entry.OnPath || (sum != 1 && sum != 2))
            continue;
        for (int k = 0; k < 3; ++k) {
            const unsigned a = face.face.indices[k], b = face.face.indices[(k + 1) % 3];
            if (vertices[a].newIndex + vertices[b].newIndex != 1)
                continue;
            if (record.StartVertex == kNone && previous && previous->HasChainEdge(a, b))
                previousOk = true;
            if (record.EndVertex == kNone && next && next->HasChainEdge(a, b))
                nextOk = true;
        }
    }
    if (previous && !previous->Chain.empty() && !previousOk) {
        Utils::Log("prev %d", static_cast<int>(previous->Chain.size()));
        return false;
    }
    if (!next || next->Chain.empty() || nextOk)
        return true;

    // The answer is already false here, since the next chain was not met; the rest gathers values
    // for the log.
    for (std::size_t k = 0; k < next->Chain.size(); ++k)
        Utils::Log("%d next %d %d", static_cast<int>(k), next->Chain[k].vertices.first, next->Chain[k].vertices.second);
    int onPath = 0;
    for (const CutFace& entry : record.CutFaces) {
        const Geometry::WorkingFace& face = faces[entry.Face];
        const unsigned p = face.face.indices[0], q = face.face.indices[1], r = face.face.indices[2];
        const auto onPlane = [&](unsigned v) { return record.Plane.IsPointOn(vertices[v].vertex.position, Math::kEpsilonD) ? 1 : 0; };
        Utils::Log("current %d (%d %d) %d (%d %d) %d (%d %d) [%d/%d flag %d clip %d]", static_cast<int>(p),
            vertices[p].newIndex, onPlane(p), static_cast<int>(q), vertices[q].newIndex, onPlane(q), static_cast<int>(r),
            vertices[r].newIndex, onPlane(r), static_cast<int>(entry.Face), static_cast<int>(faces.size()),
            face.removed ? 1 : 0, entry.OnPath ? 1 : 0);
        if (entry.OnPath && !face.removed)
            ++onPath;
    }
    Utils::Log("next %d, count %d", static_cast<int>(next->Chain.size()), onPath);
    const auto asInt = [](unsigned v) { return static_cast<int>(v); };
    Utils::Log("prev %d %d, current %d %d, next %d %d", previous ? asInt(previous->StartVertex) : -1,
        previous ? asInt(previous->EndVertex) : -1, asInt(record.StartVertex), asInt(record.EndVertex),
        asInt(next->StartVertex), asInt(next->EndVertex));
    return false;
}

// Works in a fixed order: split the path's faces and collect the chain, pass the split vertices to
// other chains, order the chains, then split the faces beside the cut. Replaced faces are marked
// removed rather than erased, so face indices held in CutFaces and candidates stay valid.
void ContourClipPlane::ClipFaces(Faces& faces, Vertices& vertices, std::vector<unsigned>& candidates, Records& records)
{
    if (CutFaces.empty())
        return;
    ClearSplitEdges();
    Chain.clear();
    const std::size_t firstNew = vertices.size();
    MarkSides(*this, faces, vertices);
    // The index comes from pointer arithmetic, so this record must itself be an element of
    // records.
    const unsigned self = static_cast<unsigned>(this - records.data());
    bool previousJoined = false, nextJoined = false;

    // Once an end is set, later crossed edges leave it alone, so a side is joined at most once.
    // Both records receive the same vertex x, which closes the seam between their chains. The
    // search walks away from this record: backwards from Previous, forwards from Next.
    const auto join = [&](unsigned a, unsigned b, unsigned x) {
        if (StartVertex == kNone && Previous < records.size()
            && records[Previous].SplitChainEdge(records, self, false, 0, a, b, x)) {
            StartVertex = x;
            records[Previous].EndVertex = x;
            previousJoined = true;
        }
        if (EndVertex == kNone && Next < records.size() && records[Next].SplitChainEdge(records, self, true, 0, a, b, x)) {
            EndVertex = x;
            records[Next].StartVertex = x;
            nextJoined = true;
        }
    };

    // Entries are copied out: appending faces may move the face vector, not the entries.
    const std::vector<CutFace> path = CutFaces;
    for (const CutFace& entry : path) {
        const Geometry::WorkingFace source = faces[entry.Face];
        const int sum = SideSum(source, vertices);
        if (source.removed || !entry.OnPath || (sum != 1 && sum != 2))
            continue;
        // Four places are enough. For a face 5, 6, 7 with only 5 above, splits x on 5-6 and y on
        // 7-5 give above = 5, x, y and below = x, 6, 7, y: one triangle and two, wound as the face
        // was.
        unsigned above[4], below[4];
        int nAbove = 0, nBelow = 0;
        for (int k = 0; k < 3; ++k) {
            const unsigned a = source.face.indices[k], b = source.face.indices[(k + 1) % 3];
            if (vertices[a].newIndex == 1)
                above[nAbove++] = a;
            else
                below[nBelow++] = a;
            if (vertices[a].newIndex + vertices[b].newIndex == 1) {
                const unsigned x = GetSplitVertex(a, b, vertices);
                above[nAbove++] = x;
                below[nBelow++] = x;
                join(a, b, x);
            }
        }
        AppendPolygon(faces, candidates, source, above, nAbove);
        AppendPolygon(faces, candidates, source, below, nBelow);
        faces[entry.Face].removed = true;

        int first = -1, second = -1;
        if (!FindTwoNewCorners(above, nAbove, firstNew, first, second))
            continue;
        unsigned from = above[first], to = above[second];
        // Makes the chain edge run against the upper piece's ring, so edges from neighbouring
        // faces meet head to tail. In the ring 5, x, y the new corners stand at places 1 and 2,
        // and the edge becomes y to x; in x, 5, y they stand at 0 and 2, and it stays x to y.
        if (second == first + 1)
            std::swap(from, to);
        Chain.emplace_back(static_cast<std::int32_t>(from), static_cast<std::int32_t>(to));
    }

    // A split edge may lie on the chain of a record further along the contour than the neighbour
    // search reaches (where the contour comes back near itself); that chain must take the split
    // vertex too, or its edge is no longer an edge of the mesh and the cut leaves a gap.
    for (const Geometry::Edge& split : SplitEdges) {
        const unsigned a = static_cast<unsigned>(split.vertices.first), b = static_cast<unsigned>(split.vertices.second);
        for (std::size_t r = 0; r < records.size(); ++r)
            if (r != self && records[r].HasChainEdge(a, b))
                records[r].SplitChainEdge(records, self, true, kMaxChainDepth, a, b, static_cast<unsigned>(split.value));
    }

    // Ordering waits until the joins have set StartVertex and EndVertex, because it grows from the
    // one and stops at the other. A joined neighbour is ordered again since one of its ends has
    // just moved.
    OrderChain();
    if (previousJoined)
        records[Previous].OrderChain();
    if (nextJoined)
        records[Next].OrderChain();

    // Faces beside a split edge are split at its vertex, all of their split edges at once, as one
    // fan from the first split vertex; splitting once per edge would overlap. Every candidate is
    // looked at, not only the segment's near faces: a face beside the path can lie outside them
    // (a short segment looks close), and left whole it would keep an edge with a hanging vertex.
    std::vector<unsigned> splitEnds;
    splitEnds.reserve(2 * SplitEdges.size());
    for (const Geometry::Edge& split : SplitEdges) {
        splitEnds.push_back(static_cast<unsigned>(split.vertices.first));
        splitEnds.push_back(static_cast<unsigned>(split.vertices.second));
    }
    std::sort(splitEnds.begin(), splitEnds.end());
    const auto isSplitEnd = [&](unsigned v) { return std::binary_search(splitEnds.begin(), splitEnds.end(), v); };
    // The count is taken before the loop because AppendFace adds to candidates; the fans made here
    // are not visited again.
    const std::size_t candidateCount = candidates.size();
    for (std::size_t i = 0; i < candidateCount; ++i) {
        const unsigned f = candidates[i];
        if (faces[f].removed)
            continue;
        const auto& corners = faces[f].face.indices;
        // A quick filter: a face with a split edge has both of that edge's ends among its corners.
        // Two ends of different split edges pass as well, and FindSplitVertex then sorts those
        // faces out.
        if (static_cast<int>(isSplitEnd(corners[0])) + isSplitEnd(corners[1]) + isSplitEnd(corners[2]) < 2)
            continue;
        // corners refers into faces and may dangle after the first append, so the fan is built
        // from this copy.
        const Geometry::WorkingFace source = faces[f];
        unsigned ring[6];
        int count = 0, fanStart = -1;
        for (int k = 0; k < 3; ++k) {
            const unsigned a = source.face.indices[k], b = source.face.indices[(k + 1) % 3];
            ring[count++] = a;
            unsigned x = 0;
            if (FindSplitVertex(a, b, x)) {
                if (fanStart < 0)
                    fanStart = count;
                ring[count++] = x;
            }
        }
        if (fanStart < 0)
            continue;
        faces[f].removed = true;
        // Gives count - 2 triangles. With vertex 8 on edge 1-2 of face 1, 2, 3 the ring is 1, 8,
        // 2, 3 and fanStart is 1, which gives 8, 2, 3 and 8, 3, 1.
        for (int k = 1; k + 1 < count; ++k)
            AppendFace(faces, candidates, source, ring[fanStart], ring[(fanStart + k) % count], ring[(fanStart + k + 1) % count]);
    }
}

// Puts x into the chain edge a-b, here and in the records further along. True means that this
// record's own chain held the edge and still runs head to tail; what the further records return is
// not used.
bool ContourClipPlane::SplitChainEdge(
    Records& records, unsigned origin, bool towardsNext, int depth, unsigned a, unsigned b, unsigned x)
{
    const unsigned self = static_cast<unsigned>(this - records.data());
    // Stops at the record being cut, so a closed contour is not walked round again.
    if (self != origin && depth < kMaxChainDepth) {
        const unsigned further = towardsNext ? Next : Previous;
        if (further < records.size())
            records[further].SplitChainEdge(records, origin, towardsNext, depth + 1, a, b, x);
    }
    const std::int32_t ia = static_cast<std::int32_t>(a), ib = static_cast<std::int32_t>(b);
    std::size_t found = Chain.size();
    for (std::size_t k = 0; k < Chain.size(); ++k) {
        const Geometry::Edge& e = Chain[k];
        if ((e.vertices.first == ia && e.vertices.second == ib) || (e.vertices.first == ib && e.vertices.second == ia)) {
            found = k;
            break;
        }
    }
    if (found == Chain.size())
        return false;
    const std::int32_t ix = static_cast<std::int32_t>(x);
    // Keeps the chain's own direction, whichever way a and b were given: 4 to 9 with x = 20
    // becomes 4 to 20, then 20 to 9. The head must be built before the found edge loses its first
    // vertex.
    const Geometry::Edge head(Chain[found].vertices.first, ix);
    Chain[found].vertices.first = ix;
    Chain.insert(Chain.begin() + static_cast<std::ptrdiff_t>(found), head);
    // A gap anywhere in the chain gives false, so join sets no end on it, but the split just made
    // stays.
    for (std::size_t k = 1; k < Chain.size(); ++k)
        if (Chain[k].vertices.first != Chain[k - 1].vertices.second)
            return false;
    return true;
}

// Rebuilds the chain as one connected run and drops the edges that do not fit. With start 1 and
// end 3, the edges 3-4, 1-2, 2-3 become 1-2, 2-3, and 3-4 is lost. If no edge begins at a set
// StartVertex, the chain stays as it was.
void ContourClipPlane::OrderChain()
{
    for (Geometry::Edge& e : Chain)
        e.value = 0;
    const std::int32_t start = static_cast<std::int32_t>(StartVertex);
    const std::int32_t end = static_cast<std::int32_t>(EndVertex);
    const bool open = StartVertex == kNone;
    std::size_t seed = Chain.size();
    for (std::size_t k = 0; k < Chain.size(); ++k) {
        if (open || Chain[k].vertices.first == start) {
            seed = k;
            break;
        }
    }
    if (seed == Chain.size())
        return;
    std::deque<Geometry::Edge> run { Chain[seed] };
    Chain[seed].value = 1;
    for (bool placed = true; placed;) {
        placed = false;
        for (Geometry::Edge& e : Chain) {
            if (e.value != 0)
                continue;
            // The run grows at its front only while the start is unjoined; a joined start is
            // fixed.
            if (open && e.vertices.second == run.front().vertices.first)
                run.push_front(e);
            else if (e.vertices.first == run.back().vertices.second && e.vertices.first != end)
                run.push_back(e);
            else
                continue;
            e.value = 1;
            placed = true;
            // The run's end has moved, so the scan starts over: an edge passed by earlier may fit
            // now. A pass that places nothing ends the loop.
            break;
        }
    }
    Chain.assign(run.begin(), run.end());
    for (Geometry::Edge& e : Chain)
        e.value = 0;
}

} // namespace Zelk::Contours
