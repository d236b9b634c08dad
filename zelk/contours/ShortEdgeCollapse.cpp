// Short edges of a working mesh collapsed into their midpoints: the ring fill's short and needle
// edges, and the short edges along a crown's open border.
#include "zelk/contours/ShortEdgeCollapse.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/PlaneD.h"
#include "zelk/math/ValueForms.h"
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

bool IsFillFace(const WorkingFace& f)
{
    return (f.face.flags & 1) != 0;
}

bool Uses(const WorkingFace& f, std::uint32_t v)
{
    return f.face.indices[0] == v || f.face.indices[1] == v || f.face.indices[2] == v;
}

// The sign class of a plane value: -1, 0 or 1.
int SideOf(double value)
{
    return value < 0.0 ? -1 : (value > 0.0 ? 1 : 0);
}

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
    const VertexConnections& list, std::uint32_t v, std::uint32_t other, const Math::PointD& m,
    bool zeroApart)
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

bool CollapseEdgeTopology(
    std::vector<WorkingFace>& faces, std::vector<VertexConnections>& lists, unsigned a, unsigned b)
{
    // Dead faces leave the lists; faces on the edge die.
    for (const unsigned v : { a, b }) {
        VertexConnections& list = lists[v];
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
        bool known = false;
        for (unsigned j = 0; j < listA.GetCount() && !known; ++j)
            known = listA[j] == listB[i];
        if (!known && !listA.AddConnection(listB[i]))
            Utils::Log("ToothContour::CollapseEdgeTopology could not list face %u at vertex %u", listB[i], a);
    }
    listB.SetCount(0);
    for (unsigned i = 0; i < listA.GetCount(); ++i)
        faces[listA[i]].mark = 1;
    return true;
}

bool CollapseEdge(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<VertexConnections>& lists, unsigned a, unsigned b)
{
    CollapseEdgeTopology(faces, lists, a, b);
    Math::PointD m = vertices[a].vertex.position;
    m += vertices[b].vertex.position;
    m *= 0.5;
    vertices[a].vertex.position = m;
    return true;
}

// During the collapse step: removed set means alive, and the vertex-to-face lists are current.
bool TryCollapseEdge(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<VertexConnections>& lists, unsigned a, unsigned b)
{
    Math::PointD m = vertices[a].vertex.position;
    m += vertices[b].vertex.position;
    m *= 0.5;
    if (FoldsAround(faces, vertices, lists[a], a, b, m, false)
        || FoldsAround(faces, vertices, lists[b], b, a, m, true))
        return false;
    // A vertex next to both ends must lie across a face that holds the edge: else the collapse
    // pinches the mesh into an edge of more than two faces.
    std::vector<std::uint32_t> nextToA, across;
    for (unsigned i = 0; i < lists[a].GetCount(); ++i) {
        const WorkingFace& f = faces[lists[a][i]];
        if (!f.removed)
            continue; // dead during the step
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

using Geometry::Edge;
using Math::PointD;
using Math::VectorD;
using Math::Between;

} // namespace

void CollapseShortEdges(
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
        f.partNumber = 0;
        f.removed = true;
    }
    for (const WorkingFace& f : faces) {
        if (IsFillFace(f))
            continue;
        for (std::uint32_t c : f.face.indices)
            for (unsigned i = 0; i < lists[c].GetCount(); ++i)
                faces[lists[c][i]].partNumber = 1;
    }
    const auto candidate
        = [](const WorkingFace& f) { return f.removed && f.mark == 0 && f.partNumber != 1 && IsFillFace(f); };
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
            const float length = static_cast<float>(
                vertices[c[e]].vertex.position.Distance(vertices[c[(e + 1) % 3]].vertex.position));
            if (!onlyShort || length < minLength)
                sides[count++] = Side { length, e };
        }
        std::stable_sort(
            sides, sides + count, [](const Side& x, const Side& y) { return x.length < y.length; });
        for (int i = 0; i < count; ++i) {
            const std::uint32_t* c = faces[index].face.indices;
            const unsigned a = c[sides[i].edge], b = c[(sides[i].edge + 1) % 3];
            if (TryCollapseEdge(faces, vertices, lists, a, b))
                return;
        }
    };
    for (unsigned pass = 0; pass < std::max(passes, 1u); ++pass) {
        for (WorkingFace& f : faces)
            f.mark = 0;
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
            if (std::fabs(u.Dot(w)) >= kNeedleCosine)
                collapseFirst(i, false);
        }
    }
    for (WorkingFace& f : faces) {
        f.partNumber = 0;
        f.removed = !f.removed;
    }
}

void CollapseShortBorderEdges(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    float threshold, const HandDrawnLines& drawn)
{
    std::vector<Edge> loop;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty())
        return;
    for (WorkingFace& f : faces)
        f.removed = false;
    std::vector<std::uint32_t> around;
    std::vector<std::uint32_t> nearA;
    std::vector<std::uint32_t> nearB;
    for (bool changed = true; changed && !loop.empty();) {
        changed = false;
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildEdgeFaceConnections(faces, lists, true))
            break;
        // The kept end of a collapsed edge took faces its list does not hold: its edges wait for the
        // next pass's lists.
        std::vector<bool> stale(vertices.size(), false);
        // The other corners of a vertex's live faces, as they stand after this pass's collapses.
        const auto cornersAround = [&](std::uint32_t v, std::vector<std::uint32_t>& corners) {
            corners.clear();
            const VertexConnections& list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                const WorkingFace& f = faces[list[m + 1]];
                if (f.removed)
                    continue;
                for (std::uint32_t c : f.face.indices)
                    if (c != v)
                        corners.push_back(c);
            }
            std::sort(corners.begin(), corners.end());
            corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        };
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const std::uint32_t a = static_cast<std::uint32_t>(loop[k].vertices.first);
            const std::uint32_t b = static_cast<std::uint32_t>(loop[k].vertices.second);
            if (stale[a] || stale[b])
                continue;
            PointD& pa = vertices[a].vertex.position;
            const PointD& pb = vertices[b].vertex.position;
            if (!(pa.Distance(pb) < threshold))
                continue;
            std::uint32_t owner = static_cast<std::uint32_t>(-1);
            around.clear();
            const auto gather = [&](std::uint32_t v, std::uint32_t other) {
                const VertexConnections& list = lists[v];
                for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                    const std::uint32_t face = list[m + 1];
                    if (faces[face].removed)
                        continue;
                    if (list[m] == other)
                        owner = face;
                    else
                        around.push_back(face);
                }
            };
            gather(a, b);
            gather(b, a);
            std::sort(around.begin(), around.end());
            around.erase(std::unique(around.begin(), around.end()), around.end());
            // A corner the user drew stays where it is: the edge collapses onto it.
            const bool drawnA = !drawn.IsEmpty() && drawn.Holds(pa),
                       drawnB = !drawn.IsEmpty() && drawn.Holds(pb);
            if (drawnA && drawnB)
                continue;
            const PointD middle = drawnA ? pa
                : drawnB                 ? pb
                         : PointD((pa.x + pb.x) * 0.5, (pa.y + pb.y) * 0.5, (pa.z + pb.z) * 0.5);

            // A face turns over when the moved corner crosses the plane standing on its opposite edge.
            bool turns = false;
            for (std::size_t n = 0; n < around.size() && !turns; ++n) {
                const WorkingFace& f = faces[around[n]];
                const VectorD normal(f.face.normal);
                for (std::uint32_t moved : { a, b }) {
                    for (int corner = 0; corner < 3 && !turns; ++corner) {
                        if (f.face.indices[corner] != moved)
                            continue;
                        const std::uint32_t o1 = f.face.indices[corner == 0 ? 1 : 0];
                        const std::uint32_t o2 = f.face.indices[corner == 2 ? 1 : 2];
                        const PointD& q1 = vertices[o1].vertex.position;
                        Math::PlaneD wall;
                        wall.SetByPoints(q1 + normal, q1, vertices[o2].vertex.position);
                        turns = wall.IsPointOnOrAbove(vertices[moved].vertex.position, Math::kEpsilonD)
                            != wall.IsPointOnOrAbove(middle, Math::kEpsilonD);
                    }
                }
            }
            if (owner == static_cast<std::uint32_t>(-1) || turns)
                continue;
            // The ends may share no corner but the third one of the face on the edge: another
            // shared corner would leave its two edges one, used by three faces or more.
            cornersAround(a, nearA);
            cornersAround(b, nearB);
            std::size_t shared = 0;
            for (std::uint32_t c : nearA)
                shared += c != b && std::binary_search(nearB.begin(), nearB.end(), c) ? 1 : 0;
            if (shared > 1)
                continue;
            faces[owner].removed = true;
            for (std::uint32_t face : around) {
                for (std::uint32_t& c : faces[face].face.indices) {
                    if (c == b) {
                        c = a;
                        break;
                    }
                }
            }
            pa = middle;
            stale[a] = true;
            loop[(k + 1) % loop.size()].vertices.first = static_cast<std::int32_t>(a);
            loop[(k + loop.size() - 1) % loop.size()].vertices.second = static_cast<std::int32_t>(a);
            for (std::uint32_t face : around)
                if (!faces[face].removed)
                    ComputeFaceNormal(faces, vertices, face);
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(k));
            changed = true;
        }
    }
    RemoveDeletedFaces(faces);
}

} // namespace Zelk::Contours
