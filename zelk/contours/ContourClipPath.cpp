// The test of a segment's clip plane: split vertices, the runs of cut faces and the path through them.
#include "zelk/contours/ContourClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <deque>

namespace Zelk::Contours {

namespace {

using Math::PointD;
using Math::VectorD;

// Tries the clip plane of one contour segment on the mesh without cutting it. TestClip marks the
// corners of the nearest faces by their side of Plane, adds temporary vertices where edges cross
// it and records a directed CutFace for each crossed face near the segment. FindCutPath then joins
// these entries into runs, keeps one run and marks the shortest way through it from the segment's
// start to its end. NearestFaces, Plane, StartPlane and EndPlane must be set before TestClip is
// called. Both steps share CutFaces, whose From and To index vertices that last only until
// TestClip returns.
constexpr unsigned kNone = static_cast<unsigned>(-1);

// An index past the end, kNone included, names no neighbour and so holds no edge; callers need no
// range check of their own.
bool ChainHolds(const ContourClipPlane::Records& records, unsigned record, unsigned a, unsigned b)
{
    return record < records.size() && records[record].HasChainEdge(a, b);
}

// A neighbour that does not exist counts as an empty chain. TestClip starts previousOk and nextOk
// from this answer, so a segment has to cross only those neighbour chains that have edges.
bool ChainEmpty(const ContourClipPlane::Records& records, unsigned record)
{
    return record >= records.size() || records[record].Chain.empty();
}

// Direction counts: the pair 3, 7 does not match 7, 3.
bool SamePair(const CutFace& entry, unsigned from, unsigned to) { return entry.From == from && entry.To == to; }

} // namespace

// Two faces that share an edge must get the same vertex for it, because FindCutPath joins entries
// by equal indices and not by equal positions. The lookup therefore comes first. The push_back may
// move the array, so a caller must not keep a reference into vertices across this call.
unsigned ContourClipPlane::GetSplitVertex(unsigned a, unsigned b, Vertices& vertices)
{
    unsigned found = 0;
    if (FindSplitVertex(a, b, found))
        return found;
    Geometry::WorkingVertexD vertex(Plane.IntersectLine(vertices[a].vertex.position, vertices[b].vertex.position));
    vertices.push_back(vertex);
    const unsigned index = static_cast<unsigned>(vertices.size() - 1);
    SplitEdges.emplace_back(Geometry::IndexPair(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)),
        static_cast<std::int32_t>(index));
    return index;
}

// Leaves vertex untouched when the edge has not been split since the last ClearSplitEdges.
bool ContourClipPlane::FindSplitVertex(unsigned a, unsigned b, unsigned& vertex) const
{
    const std::int32_t ia = static_cast<std::int32_t>(a), ib = static_cast<std::int32_t>(b);
    for (const Geometry::Edge& e : SplitEdges) {
        // Neighbouring faces may walk a shared edge in opposite directions, so an edge stored as
        // 4, 9 is also found as 9, 4.
        if ((e.vertices.first == ia && e.vertices.second == ib) || (e.vertices.first == ib && e.vertices.second == ia)) {
            vertex = static_cast<unsigned>(e.value);
            return true;
        }
    }
    return false;
}

bool ContourClipPlane::IsCutNearSegment(const Vertices& vertices, const CutFace& entry) const
{
    VectorD u(Points[1].x - Points[0].x, Points[1].y - Points[0].y, Points[1].z - Points[0].z);
    u.Normalize();
    Math::PlaneD beyondEnd, beforeStart;
    beyondEnd.SetByPointAndNormal(Points[1] + u, u);
    beforeStart.SetByPointAndNormal(Points[0] - u, -u);
    const auto within = [&](unsigned v) {
        const PointD& p = vertices[v].vertex.position;
        // Both normals point away from the segment, so no point can be outside both planes; equal
        // answers mean that it is outside neither.
        return beforeStart.IsPointOnOrAbove(p, Math::kEpsilonD) == beyondEnd.IsPointOnOrAbove(p, Math::kEpsilonD);
    };
    return within(entry.From) || within(entry.To);
}

// Returns true when the cut meets the chain of each neighbour that has one and FindCutPath
// connects its two ends. On success CutFaces holds the chosen run in order, with OnPath set on the
// entries of the way through.
bool TestClip(ContourClipPlane& record, ContourClipPlane::Faces& faces, ContourClipPlane::Vertices& vertices,
    ContourClipPlane::Records& records)
{
    const std::size_t firstNew = vertices.size();
    if (record.NearestFaces.empty()) {
        Utils::Log("TestClip nearest faces not found");
        return false;
    }
    // Entries kept from an earlier test would name vertices that were dropped at its end, and
    // GetSplitVertex would hand them out again.
    record.ClearSplitEdges();
    record.CutFaces.clear();
    for (unsigned f : record.NearestFaces) {
        if (faces[f].removed)
            continue;
        // newIndex serves as scratch here and loses its former value: 1 means on or above the
        // plane, 0 below. All marks are set before the next loop compares them.
        for (std::uint32_t corner : faces[f].face.indices)
            vertices[corner].newIndex = record.Plane.IsPointOnOrAbove(vertices[corner].vertex.position, Math::kEpsilonD) ? 1 : 0;
    }
    bool previousOk = ChainEmpty(records, record.Previous);
    bool nextOk = ChainEmpty(records, record.Next);
    unsigned previousEntry = kNone, nextEntry = kNone;
    // A cut nearly in line with the previous segment's runs along its chain and may cross it more
    // than once. Met far from the point the two segments share, the previous chain is cut short
    // there, and the segment before it may find nothing left to cross at any turn: the first
    // crossing met stays unless it lies further off than half the segment and a nearer one comes.
    const bool previousChainEmpty = previousOk;
    double previousReach = 0.0;
    const double farOff = 0.5 * record.Points[0].Distance(record.Points[1]);

    for (unsigned f : record.NearestFaces) {
        const Geometry::WorkingFace& face = faces[f];
        if (face.removed)
            continue;
        const unsigned corners[3] = { face.face.indices[0], face.face.indices[1], face.face.indices[2] };
        const int marks[3] = { vertices[corners[0]].newIndex, vertices[corners[1]].newIndex, vertices[corners[2]].newIndex };
        const int sum = marks[0] + marks[1] + marks[2];
        if (sum == 0 || sum == 3)
            continue;
        bool touchesPrevious = false, touchesNext = false;
        double faceReach = 0.0;
        // Room for the largest case: with two corners above, those two and the two split vertices
        // make four.
        unsigned above[4];
        int count = 0;
        for (int k = 0; k < 3; ++k) {
            const unsigned a = corners[k], b = corners[(k + 1) % 3];
            if (marks[k] == 1)
                above[count++] = a;
            if (marks[k] + marks[(k + 1) % 3] != 1)
                continue;
            const unsigned x = record.GetSplitVertex(a, b, vertices);
            above[count++] = x;
            // Tests previousChainEmpty and not previousOk, so that crossings after the first are
            // still measured and a nearer one can replace it.
            if (!previousChainEmpty && ChainHolds(records, record.Previous, a, b)) {
                const double reach = vertices[x].vertex.position.Distance(record.Points[0]);
                if (!touchesPrevious || reach < faceReach)
                    faceReach = reach;
                previousOk = touchesPrevious = true;
            }
            // Unlike the previous chain, the next one is settled by the first crossing met, as
            // nextOk then shuts out the rest.
            if (!nextOk && ChainHolds(records, record.Next, a, b))
                nextOk = touchesNext = true;
        }
        // The two new vertices of the part above, ordered so that the cut runs along the winding
        // of the part below.
        int first = -1, second = -1;
        if (!FindTwoNewCorners(above, count, firstNew, first, second))
            continue;
        CutFace entry(f);
        entry.From = above[first];
        entry.To = above[second];
        // With only corner 0 above, the list is corner 0, split 0-1, split 2-0. The new corners
        // are adjacent, so the pair is swapped to run from 2-0 to 0-1. With only corner 1 above,
        // the list is split 0-1, corner 1, split 1-2, and the pair already runs the right way.
        if (second == first + 1)
            std::swap(entry.From, entry.To);
        if (!record.IsCutNearSegment(vertices, entry))
            continue;
        record.CutFaces.push_back(entry);
        const unsigned index = static_cast<unsigned>(record.CutFaces.size() - 1);
        // For a segment of length 2, farOff is 1. A first crossing at 1.4 gives way to one at 0.9,
        // but a later one at 0.3 changes nothing, as 0.9 is not far off.
        if (touchesPrevious && (previousEntry == kNone || (previousReach > farOff && faceReach < previousReach))) {
            previousEntry = index;
            previousReach = faceReach;
        }
        if (touchesNext)
            nextEntry = index;
    }
    // FindCutPath reads the positions of the split vertices, so it has to run before the resize
    // below. It is not run at all if a neighbour's chain was missed.
    const bool passed = previousOk && nextOk && record.FindCutPath(previousEntry, nextEntry, vertices);
    // The split vertices were only for the test; the cut makes its own.
    vertices.resize(firstNew);
    return passed;
}

// Either index may be kNone, in which case that end of the path is found from StartPlane or
// EndPlane instead. Rewrites CutFaces, so indices into it from before the call no longer hold.
bool ContourClipPlane::FindCutPath(unsigned previousEntry, unsigned nextEntry, const Vertices& vertices)
{
    const bool hasPreviousKey = previousEntry < CutFaces.size();
    const bool hasNextKey = nextEntry < CutFaces.size();
    // The key entries are remembered by their vertex pairs, since their indices change when
    // CutFaces is replaced by a single run.
    const unsigned previousFrom = hasPreviousKey ? CutFaces[previousEntry].From : 0;
    const unsigned previousTo = hasPreviousKey ? CutFaces[previousEntry].To : 0;
    const unsigned nextFrom = hasNextKey ? CutFaces[nextEntry].From : 0;
    const unsigned nextTo = hasNextKey ? CutFaces[nextEntry].To : 0;
    for (CutFace& entry : CutFaces) {
        entry.Group = 0;
        entry.OnPath = false;
    }

    // Runs of entries joined head to tail, each grown from the first entry without a run.
    std::vector<std::deque<unsigned>> runs;
    const std::size_t count = CutFaces.size();
    for (std::size_t seed = 0; seed < count; ++seed) {
        if (CutFaces[seed].Group != 0)
            continue;
        const int group = static_cast<int>(runs.size()) + 1;
        std::deque<unsigned> run { static_cast<unsigned>(seed) };
        CutFaces[seed].Group = group;
        for (bool placed = true; placed;) {
            placed = false;
            // The scan starts over after each placement, because a new head or tail may fit an
            // entry that was passed over before. It ends when a full pass places nothing.
            for (std::size_t k = 0; k < count; ++k) {
                CutFace& entry = CutFaces[k];
                if (entry.Group != 0)
                    continue;
                if (entry.To == CutFaces[run.front()].From)
                    run.push_front(static_cast<unsigned>(k));
                else if (entry.From == CutFaces[run.back()].To)
                    run.push_back(static_cast<unsigned>(k));
                else
                    continue;
                entry.Group = group;
                placed = true;
                break;
            }
        }
        runs.push_back(std::move(run));
    }

    // The value runs.size() stands for no run chosen, which is also the outcome when there are no
    // entries at all.
    std::size_t chosen = runs.size();
    const auto runHolding = [&](unsigned from, unsigned to) {
        for (std::size_t r = 0; r < runs.size(); ++r)
            for (unsigned k : runs[r])
                if (SamePair(CutFaces[k], from, to))
                    return r;
        return runs.size();
    };
    // The previous segment's key decides before the next one's. Without either key the longest run
    // wins, and the first of equal length.
    if (hasPreviousKey) {
        chosen = runHolding(previousFrom, previousTo);
    } else if (hasNextKey) {
        chosen = runHolding(nextFrom, nextTo);
    } else {
        for (std::size_t r = 0; r < runs.size(); ++r)
            if (chosen == runs.size() || runs[r].size() > runs[chosen].size())
                chosen = r;
    }
    std::vector<CutFace> run;
    if (chosen < runs.size()) {
        run.reserve(runs[chosen].size());
        for (unsigned k : runs[chosen])
            run.push_back(CutFaces[k]);
    }
    CutFaces.swap(run);
    const std::size_t n = CutFaces.size();

    const auto position = [&](unsigned v) -> const PointD& { return vertices[v].vertex.position; };
    std::size_t start = n;
    if (hasPreviousKey)
        for (std::size_t k = 0; k < n && start == n; ++k)
            if (SamePair(CutFaces[k], previousFrom, previousTo))
                start = k;
    // Without a key the path starts at the first entry that passes through StartPlane close to the
    // segment's first point. Entries with both ends on one side have no crossing between them and
    // are skipped.
    if (start == n) {
        for (std::size_t k = 0; k < n; ++k) {
            const PointD& from = position(CutFaces[k].From);
            const PointD& to = position(CutFaces[k].To);
            if (StartPlane.IsPointOnOrAbove(from, Math::kEpsilonD) == StartPlane.IsPointOnOrAbove(to, Math::kEpsilonD))
                continue;
            if (StartPlane.IntersectLine(from, to).Distance(Points[0]) < kClipTolerance) {
                start = k;
                break;
            }
        }
    }
    if (start < n)
        CutFaces[start].OnPath = true;

    std::size_t end = n;
    if (hasNextKey)
        for (std::size_t k = 0; k < n && end == n; ++k)
            if (SamePair(CutFaces[k], nextFrom, nextTo))
                end = k;
    if (end == n) {
        double best = 1000.0;
        // Takes the entry with the vertex least far past EndPlane, ignoring those within 0.1 of
        // it: of 0.05, 0.4 and 0.7 the one at 0.4 wins. The scan runs backwards with a strict
        // comparison, so a tie goes to the later entry.
        for (std::size_t k = n; k-- > 0;) {
            for (unsigned v : { CutFaces[k].From, CutFaces[k].To }) {
                const PointD& p = position(v);
                if (!EndPlane.IsPointOnOrAbove(p, Math::kEpsilonD))
                    continue;
                const double distance = EndPlane.GetDistance(p);
                if (distance > 0.1 && distance < best) {
                    best = distance;
                    end = k;
                }
            }
        }
    }
    if (end < n)
        CutFaces[end].OnPath = true;
    // The run is ordered along the cut, so an end that comes before the start would mean
    // travelling against it.
    if (start == n || end == n || end < start)
        return false;
    if (start == end)
        return true;

    for (std::size_t k = 0; k < n; ++k) {
        CutFace& entry = CutFaces[k];
        entry.Neighbours.clear();
        for (std::size_t l = 0; l < n; ++l) {
            if (l == k)
                continue;
            const CutFace& other = CutFaces[l];
            // Any shared vertex makes two entries neighbours, whatever their directions. Where a
            // run touches itself, the search can thus leave out the loop between.
            if (other.From == entry.From || entry.From == other.To || other.From == entry.To || other.To == entry.To)
                entry.Neighbours.push_back(static_cast<unsigned>(l));
        }
    }

    // Dijkstra over the run on scratch copies of the search fields; ties go to the lower entry.
    struct Node {
        // Stands for not reached. The search picks only entries below 9999, so a path that long or
        // longer counts as no path.
        double distance = 10000.0;
        bool visited = false;
        unsigned previous = kNone;
    };
    std::vector<Node> nodes(n);
    std::vector<double> lengths(n);
    for (std::size_t k = 0; k < n; ++k)
        lengths[k] = position(CutFaces[k].From).Distance(position(CutFaces[k].To));
    nodes[start].visited = true;
    // Lengths belong to entries and not to the links between them, so a distance includes the
    // entry itself: a start of length 2 and a neighbour of length 3 give 5.
    nodes[start].distance = lengths[start];
    for (unsigned l : CutFaces[start].Neighbours) {
        nodes[l].previous = static_cast<unsigned>(start);
        nodes[l].distance = nodes[start].distance + lengths[l];
    }
    for (;;) {
        std::size_t current = n;
        for (std::size_t k = 0; k < n; ++k)
            if (!nodes[k].visited && nodes[k].distance < 9999.0 && (current == n || nodes[k].distance < nodes[current].distance))
                current = k;
        if (current == n)
            return false;
        if (current == end) {
            // Follows the previous links back from the end; the start has none, so the walk stops
            // there.
            for (std::size_t k = end; k != kNone && k < n; k = nodes[k].previous) {
                CutFaces[k].OnPath = true;
                if (k == start)
                    break;
            }
            return true;
        }
        for (unsigned l : CutFaces[current].Neighbours) {
            const double through = nodes[current].distance + lengths[l];
            if (nodes[l].distance > through) {
                nodes[l].distance = through;
                nodes[l].previous = static_cast<unsigned>(current);
            }
        }
        nodes[current].visited = true;
    }
}

} // namespace Zelk::Contours
