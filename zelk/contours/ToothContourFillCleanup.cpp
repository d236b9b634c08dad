// Cleaning the ring fill of short and needle edges, and smoothing it into the jaw's surface.
#include "zelk/contours/ToothContour.h"

#include "zelk/math/PlaneD.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;

// cos 5 degrees, a little below: an angle of exactly 5 degrees still counts as a needle.
constexpr double kNeedleCosine = 0.99619;

// Collapses short edges and needle faces of the ring fill, then smooths the fill with weights that
// fall off ring by ring. CollapseShortEdges chooses edges, TryCollapseEdge tests them, and
// CollapseEdge moves the surviving vertex to the midpoint after CollapseEdgeTopology has rewired
// the faces. These collapse steps read the removed flag inverted, true meaning alive, so they
// depend on CollapseShortEdges having set it that way. Face and vertex fields serve as scratch
// space: partNumber for frozen faces, mark for faces already touched in a pass, newIndex and used
// for smoothing.
bool IsFillFace(const WorkingFace& f) { return (f.face.flags & 1) != 0; }

bool Uses(const WorkingFace& f, std::uint32_t v)
{
    return f.face.indices[0] == v || f.face.indices[1] == v || f.face.indices[2] == v;
}

// The sign class of a plane value: -1, 0 or 1.
int SideOf(double value) { return value < 0.0 ? -1 : (value > 0.0 ? 1 : 0); }

Math::VectorD UnitFromTo(const Math::PointD& from, const Math::PointD& to)
{
    Math::VectorD d;
    d.SetFromPoints(to, from);
    d.Normalize();
    return d;
}

// Would moving vertex v of each face around it (not using other) to m fold the face over the
// side opposite v? The plane through that side, standing across the move, must keep v and m on
// one side. zeroApart counts a zero value as a class of its own.
bool FoldsAround(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
    const VertexConnections& list, std::uint32_t v, std::uint32_t other, const Math::PointD& m, bool zeroApart)
{
    const Math::PointD& p = vertices[v].vertex.position;
    const Math::VectorD d = UnitFromTo(p, vertices[other].vertex.position);
    for (unsigned i = 0; i < list.GetCount(); ++i) {
        const WorkingFace& f = faces[list[i]];
        if (!f.removed || Uses(f, other))
            continue;
        const std::uint32_t* c = f.face.indices;
        const int k = c[0] == v ? 0 : (c[1] == v ? 1 : 2);
        const Math::PointD& s = vertices[c[(k + 1) % 3]].vertex.position;
        const Math::PointD& t = vertices[c[(k + 2) % 3]].vertex.position;
        Math::PlaneD first;
        first.SetByPoints(s, t, s + d);
        Math::PlaneD across;
        across.SetByPoints(s, t, s + first.normal);
        const double atVertex = across.Evaluate(p), atMiddle = across.Evaluate(m);
        if (zeroApart ? SideOf(atVertex) != SideOf(atMiddle) : (atVertex < 0.0) != (atMiddle < 0.0))
            return true;
    }
    return false;
}

} // namespace

// Merges vertex b into a without touching positions. It needs the inverted removed flag; with the
// usual meaning, live faces would be dropped from both lists.
bool ToothContour::CollapseEdgeTopology(
    std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists, unsigned a, unsigned b)
{
    // Dead faces leave the lists; faces on the edge die.
    for (const unsigned v : { a, b }) {
        VertexConnections& list = lists[v];
        // The index advances only when an entry stays, since a removal brings the next entry into
        // the same slot. A face on the edge dies while a's list is walked, and b's list then drops
        // it as dead.
        for (unsigned i = 0; i < list.GetCount();) {
            WorkingFace& f = faces[list[i]];
            if (!f.removed) {
                list.Remove(i, 1);
            } else if (Uses(f, a) && Uses(f, b)) {
                f.removed = false;
                list.Remove(i, 1);
            } else {
                ++i;
            }
        }
    }
    VertexConnections& listA = lists[a];
    VertexConnections& listB = lists[b];
    for (unsigned i = 0; i < listB.GetCount(); ++i) {
        WorkingFace& f = faces[listB[i]];
        for (std::uint32_t& c : f.face.indices)
            if (c == b)
                c = a;
        // Faces of b join a's list once only; a double entry would be visited twice by later
        // walks.
        bool known = false;
        for (unsigned j = 0; j < listA.GetCount() && !known; ++j)
            known = listA[j] == listB[i];
        if (!known && !listA.AddConnection(listB[i]))
            Utils::Log("ToothContour::CollapseEdgeTopology could not list face %u at vertex %u", listB[i], a);
    }
    // No listed face uses b any more, so its list is emptied and the vertex is left unused in the
    // array.
    listB.SetCount(0);
    // Everything around the merged vertex is marked, which keeps these faces from starting another
    // collapse until the next pass clears the marks.
    for (unsigned i = 0; i < listA.GetCount(); ++i)
        faces[listA[i]].mark = 1;
    return true;
}

bool ToothContour::CollapseEdge(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<VertexConnections>& lists, unsigned a, unsigned b)
{
    CollapseEdgeTopology(faces, lists, a, b);
    // The surviving vertex goes to the middle: ends at x = 0 and x = 2 give x = 1. The position of
    // b is still readable, because the topology step leaves vertices alone.
    Math::PointD m = vertices[a].vertex.position;
    m += vertices[b].vertex.position;
    m *= 0.5;
    vertices[a].vertex.position = m;
    return true;
}

// Collapses the edge only if no surrounding face folds over and the mesh stays free of pinches.
// All tests come before the first change, so a refusal leaves faces, lists and positions as they
// were.
bool ToothContour::TryCollapseEdge(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<VertexConnections>& lists, unsigned a, unsigned b)
{
    Math::PointD m = vertices[a].vertex.position;
    m += vertices[b].vertex.position;
    m *= 0.5;
    // Each end is tested with its own faces against the same midpoint. Faces holding both ends are
    // left out, as the collapse removes them.
    if (FoldsAround(faces, vertices, lists[a], a, b, m, false) || FoldsAround(faces, vertices, lists[b], b, a, m, true))
        return false;
    // A vertex next to both ends must lie across a face that holds the edge: else the collapse
    // pinches the mesh into an edge of more than two faces.
    std::vector<std::uint32_t> nextToA, across;
    for (unsigned i = 0; i < lists[a].GetCount(); ++i) {
        const WorkingFace& f = faces[lists[a][i]];
        if (!f.removed)
            continue; // dead during the step
        // A face holding the edge puts its third corner in across, the others put theirs in
        // nextToA. Suppose the edge has faces toward c and d: if e is also joined to both a and b,
        // merging would lay edges a-e and b-e on top of each other, so e causes a refusal below,
        // while c and d do not.
        for (std::uint32_t c : f.face.indices)
            if (c != a && c != b)
                (Uses(f, b) ? across : nextToA).push_back(c);
    }
    for (unsigned i = 0; i < lists[b].GetCount(); ++i) {
        const WorkingFace& f = faces[lists[b][i]];
        if (!f.removed || Uses(f, a))
            continue;
        for (std::uint32_t c : f.face.indices)
            if (c != b && std::find(nextToA.begin(), nextToA.end(), c) != nextToA.end()
                && std::find(across.begin(), across.end(), c) == across.end())
                return false;
    }
    return CollapseEdge(faces, vertices, lists, a, b);
}

// Runs at least one pass, each with a sweep over short edges and then one over needle faces. If
// the connections cannot be built, it returns before altering any face.
void ToothContour::CollapseShortEdges(
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, float minLength, unsigned passes)
{
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildVertexFaceConnections(faces, lists)) {
        Utils::Log("ToothContour::CollapseShortEdges failed");
        return;
    }
    // During the step: removed set = alive, part number 1 = frozen next to the jaw's own surface.
    for (WorkingFace& f : faces) {
        // Both fields are overwritten on every face, so each one enters the step as alive and
        // unfrozen whatever it held before.
        f.partNumber = 0;
        f.removed = true;
    }
    // Freezes every face that shares a corner with a face outside the fill. A candidate therefore
    // has no corner on the jaw's own surface, and moving merged vertices to a midpoint cannot
    // shift that surface.
    for (const WorkingFace& f : faces) {
        if (IsFillFace(f))
            continue;
        for (std::uint32_t c : f.face.indices)
            for (unsigned i = 0; i < lists[c].GetCount(); ++i)
                faces[lists[c][i]].partNumber = 1;
    }
    const auto candidate = [](const WorkingFace& f) { return f.removed && f.mark == 0 && f.partNumber != 1 && IsFillFace(f); };
    // The face's edges shortest first (the lower edge number on a tie), until one collapses.
    const auto collapseFirst = [&](std::size_t index, bool onlyShort) {
        struct Side {
            float length;
            int edge;
        };
        Side sides[3];
        int count = 0;
        for (int e = 0; e < 3; ++e) {
            const std::uint32_t* c = faces[index].face.indices;
            // Lengths are compared as float, the type of minLength, and an edge of exactly
            // minLength is not short. With minLength 0.2, edges of 0.1, 0.3 and 0.15 leave 0.1 and
            // then 0.15 to try.
            const float length = static_cast<float>(
                vertices[c[e]].vertex.position.Distance(vertices[c[(e + 1) % 3]].vertex.position));
            if (!onlyShort || length < minLength)
                sides[count++] = Side { length, e };
        }
        std::stable_sort(sides, sides + count, [](const Side& x, const Side& y) { return x.length < y.length; });
        for (int i = 0; i < count; ++i) {
            // The corners are still those measured above, since a refused collapse changes nothing
            // and a successful one returns at once.
            const std::uint32_t* c = faces[index].face.indices;
            const unsigned a = c[sides[i].edge], b = c[(sides[i].edge + 1) % 3];
            if (TryCollapseEdge(faces, vertices, lists, a, b))
                return;
        }
    };
    for (unsigned pass = 0; pass < std::max(passes, 1u); ++pass) {
        // Faces touched by a collapse in the previous pass become candidates again. Within a pass
        // the marks last through both sweeps.
        for (WorkingFace& f : faces)
            f.mark = 0;
        // Tested anew for each face, because a collapse earlier in the sweep may have killed or
        // marked it.
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (candidate(faces[i]))
                collapseFirst(i, true);
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (!candidate(faces[i]))
                continue;
            const std::uint32_t* c = faces[i].face.indices;
            const Math::PointD& q = vertices[c[1]].vertex.position;
            const Math::VectorD u = UnitFromTo(q, vertices[c[0]].vertex.position);
            const Math::VectorD w = UnitFromTo(q, vertices[c[2]].vertex.position);
            // The absolute value catches both a nearly closed and a nearly straight angle at
            // corner 1: 4 and 176 degrees both give about 0.9976, while 10 degrees gives 0.985 and
            // passes over. A needle may lose an edge of any length, shortest first.
            if (std::fabs(u.Dot(w)) >= kNeedleCosine)
                collapseFirst(i, false);
        }
    }
    for (WorkingFace& f : faces) {
        f.partNumber = 0;
        // Turns the flag back to its usual sense, so collapsed faces leave with removed set and
        // living ones without it.
        f.removed = !f.removed;
    }
}

void ToothContour::SmoothFill(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    unsigned firstFace, unsigned rings, float maxX, float maxY, float maxZ, unsigned iterations)
{
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildVertexNeighbours(faces, lists)) {
        Utils::Log("ToothContour::SmoothFill failed");
        return;
    }
    for (WorkingFace& f : faces)
        f.partNumber = 0;
    // Faces touching the jaw's own surface stay frozen.
    for (const WorkingFace& f : faces)
        if (!IsFillFace(f))
            for (std::uint32_t c : f.face.indices)
                vertices[c].newIndex = 1;
    // Carries the mark from vertices to every face touching them. It needs its own loop, after all
    // the jaw's corners are known, because a fill face may come before the jaw face it touches.
    for (WorkingFace& f : faces)
        for (std::uint32_t c : f.face.indices)
            if (vertices[c].newIndex == 1)
                f.partNumber = 1;
    // The frozen state now lives in partNumber, so newIndex can be cleared and reused as a
    // smoothing weight from 0, fixed, to 100, full movement.
    for (WorkingVertexD& v : vertices) {
        v.used = false;
        v.newIndex = 0;
    }
    for (std::size_t i = firstFace; i < faces.size(); ++i)
        if (faces[i].removed && faces[i].partNumber != 1)
            for (std::uint32_t c : faces[i].face.indices)
                vertices[c].newIndex = 100;
    // Integer division sets the drop per ring: 3 rings give a step of 33 and weights of 100, 67
    // and 34. With 0 or 1 ring the weights do not spread.
    const int step = rings > 0 ? static_cast<int>(100 / rings) : 100;
    std::vector<int> ringValues;
    if (rings > 1) {
        for (unsigned l = 0; l + 1 < rings; ++l) {
            const int value = 100 - static_cast<int>(l) * step;
            ringValues.push_back(value);
            for (std::size_t v = 0; v < vertices.size(); ++v) {
                if (vertices[v].newIndex != value)
                    continue;
                // Only neighbours still at 0 take the next lower weight, so a vertex keeps the
                // weight of the ring that reached it first.
                for (unsigned i = 0; i < lists[v].GetCount(); ++i)
                    if (vertices[lists[v][i]].newIndex == 0)
                        vertices[lists[v][i]].newIndex = 100 - static_cast<int>(l + 1) * step;
            }
        }
    }
    const auto freeze = [&]() {
        for (const WorkingFace& f : faces)
            if (f.partNumber == 1 || !IsFillFace(f))
                for (std::uint32_t c : f.face.indices)
                    vertices[c].newIndex = 0;
    };
    // Growing the rings ignores the frozen faces, so weights that ran into them are cleared before
    // they can spread further.
    freeze();
    for (const int value : ringValues) {
        for (const WorkingFace& f : faces) {
            if (!IsFillFace(f) || !f.removed || f.partNumber == 1)
                continue;
            const std::uint32_t* c = f.face.indices;
            for (int k = 0; k < 3; ++k) {
                WorkingVertexD& corner = vertices[c[k]];
                if (corner.newIndex != value || corner.used)
                    continue;
                // The other two corners take over this corner's weight and are marked used, which
                // stops them from passing it on in turn.
                for (int o = 1; o < 3; ++o) {
                    vertices[c[(k + o) % 3]].newIndex = value;
                    vertices[c[(k + o) % 3]].used = true;
                }
                break;
            }
        }
    }
    for (unsigned n = 0; n < iterations; ++n) {
        // The spreading above may have given weight to frozen corners again; without this they
        // would move.
        freeze();
        // Positions are updated in place, so a vertex later in the array averages neighbours
        // already moved in this iteration, and the result depends on vertex order.
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            const int weight = vertices[v].newIndex;
            const VertexConnections& list = lists[v];
            if (weight == 0 || list.GetCount() == 0)
                continue;
            Math::PointD average(0.0, 0.0, 0.0);
            for (unsigned i = 0; i < list.GetCount(); ++i)
                average += vertices[list[i]].vertex.position;
            average *= 1.0 / list.GetCount();
            const double f = weight / 100.0;
            Math::PointD& p = vertices[v].vertex.position;
            // The weight scales the allowed step, not the target: at weight 67 and a limit of 0.3
            // a vertex moves at most 0.201 along that axis per iteration. Limits must not be
            // negative, as std::clamp needs ordered bounds.
            const auto clamp = [f](double target, double own, float limit) {
                return std::clamp(target, own - f * limit, own + f * limit);
            };
            p = Math::PointD(clamp(average.x, p.x, maxX), clamp(average.y, p.y, maxY), clamp(average.z, p.z, maxZ));
        }
    }
    for (WorkingFace& f : faces)
        f.partNumber = 0;
}

} // namespace Zelk::Contours
