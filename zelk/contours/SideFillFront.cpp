// The front of a side fill: rows of new points stepped in from the front, and its corners cut off.
#include "zelk/contours/SideFillFront.h"

#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PlaneD;
using Math::PointD;
using Math::Unit;
using Math::VectorD;

// Longest step PlaceFrontPoint lets a point take; a longer pull is scaled down to this length and
// keeps its direction.
constexpr double kMaxStep = 0.3;
// Two neighbouring row points up to this far apart are joined by a single edge; a wider gap goes
// to SubdivideRowSegment.
constexpr double kRowSpacing = 0.4;
// Widened from the float 0.18f, so the limit is the float's value and not the double 0.18. A front
// edge below it makes GenerateFrontRow take two edges in one stride.
constexpr double kShortEdge = static_cast<double>(0.18f);
// A row point is rejected when it, or the row point before it, would span a triangle smaller than
// this with the front edge it serves.
constexpr double kMinArea = 0.003;
constexpr double kChordMargin = 0.05;

// Corner closings per front edge before the closing gives up: the lifted point keeps the front as
// long as before, so the repetition needs a bound.
constexpr std::size_t kClosingsPerEdge = 8;

using Math::Between;

const PointD& At(const std::vector<WorkingVertexD>& vertices, std::uint32_t i)
{
    return vertices[i].vertex.position;
}

// Half the length of the cross product of two sides, so the order of the corners does not matter
// and three points on one line give 0.
double Area(const PointD& a, const PointD& b, const PointD& c)
{
    return 0.5 * Between(a, b).Cross(Between(a, c)).Length();
}

PointD Midpoint(const PointD& a, const PointD& b)
{
    return PointD((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
}

// Appending can move the vector's storage, so a reference got from At must not be used after this
// call. Callers hold indices or copies across it, and pass a local or a temporary as the position,
// not an element of the same vector.
std::uint32_t AppendVertex(std::vector<WorkingVertexD>& vertices, const PointD& position)
{
    vertices.emplace_back(position);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

PlaneD PlaneThrough(const PointD& a, const PointD& b, const PointD& c)
{
    PlaneD plane;
    plane.SetByPoints(a, b, c);
    return plane;
}

// Normalizes the normal itself, so callers can pass a plain sum of normals and still get a plane
// with a unit normal.
PlaneD PlaneAt(const PointD& p, const VectorD& normal)
{
    PlaneD plane;
    plane.SetByPointAndNormal(p, Unit(normal));
    return plane;
}

// The plane through a face's corners in corner order: its normal is against the face's winding.
VectorD FacePlaneNormal(
    const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, unsigned face)
{
    const auto& c = faces[face].face.indices;
    return PlaneThrough(At(vertices, c[0]), At(vertices, c[1]), At(vertices, c[2])).normal;
}

// The wall of a front edge: through the edge and along its surface normal; the mesh lies on or
// above it.
PlaneD Wall(const std::vector<WorkingVertexD>& vertices, const Edge& edge, const PlaneD& surface)
{
    const PointD& s = At(vertices, Start(edge));
    return PlaneThrough(s, At(vertices, End(edge)), s + surface.normal);
}

// The corners must come in the winding of the mesh: a front edge s to e is used as s, e by the new
// face, as the face already behind it uses e, s. The index recorded is that of the last face, so
// nothing may be appended to faces between the two steps.
void MakeFace(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    AddFace(faces, vertices, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), true);
    newFaces.push_back(static_cast<unsigned>(faces.size() - 1));
}

// A front edge made by a corner closing: its surface normal blends the two replaced edges' with
// the new face's, its side normal follows.
void NewFrontEdge(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
    std::uint32_t s, std::uint32_t e, const VectorD& blended, std::vector<Edge>& edges,
    std::vector<PlaneD>& planes, std::vector<VectorD>& normals)
{
    // Reads the face at the end of faces, so the call has to follow straight after the face that
    // carries this edge. The blended normal comes in as an unnormalized sum of two, so where the
    // two old edges agree they outweigh the new face.
    const VectorD surface
        = Unit(blended + FacePlaneNormal(faces, vertices, static_cast<unsigned>(faces.size() - 1)));
    Edge edge(static_cast<std::int32_t>(s), static_cast<std::int32_t>(e));
    // Marks the edge as made by a closing; CloseFrontCorners then keeps later points at this
    // corner on the straight line between its ends.
    edge.value = 1;
    edges.push_back(edge);
    planes.push_back(PlaneAt(At(vertices, s), surface));
    normals.push_back(PlaneThrough(At(vertices, s), At(vertices, e), At(vertices, s) + surface).normal);
}

// The edges of the mesh between vertices of the front, undirected, with those the corner closings
// add: a corner whose mouth is one of them is left open, as a face across it would be the edge's
// third.
class FrontMouths {
public:
    FrontMouths(
        const std::vector<WorkingFace>& faces, std::size_t vertexCount, const std::vector<Edge>& front)
    {
        // A flag per vertex keeps the set small: just edges with both ends on the front can be the
        // mouth of a corner. Vertices appended later have no flag, and their edges come in through
        // AddFace.
        std::vector<char> onFront(vertexCount, 0);
        for (const Edge& e : front)
            for (const std::uint32_t v : { Start(e), End(e) })
                if (v < vertexCount)
                    onFront[v] = 1;
        for (const WorkingFace& face : faces) {
            // Removed faces and faces of another part number do not count as users of an edge.
            if (face.removed || face.partNumber != 0)
                continue;
            const auto& c = face.face.indices;
            for (int i = 0; i < 3; ++i)
                if (c[i] < vertexCount && c[(i + 1) % 3] < vertexCount && onFront[c[i]]
                    && onFront[c[(i + 1) % 3]])
                    m_edges.insert(Key(c[i], c[(i + 1) % 3]));
        }
    }
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        m_edges.insert(Key(a, b));
        m_edges.insert(Key(b, c));
        m_edges.insert(Key(c, a));
    }
    bool Taken(std::uint32_t a, std::uint32_t b) const { return m_edges.count(Key(a, b)) != 0; }

private:
    static std::uint64_t Key(std::uint32_t a, std::uint32_t b)
    {
        // The smaller index goes into the upper 32 bits, so both directions of an edge share one
        // key: (7, 3) and (3, 7) both give 3 << 32 | 7.
        return a < b ? (std::uint64_t(a) << 32 | b) : (std::uint64_t(b) << 32 | a);
    }
    std::unordered_set<std::uint64_t> m_edges;
};

} // namespace

// Gives each front edge a surface plane through its start and a side normal pointing to the mesh
// side of its wall, in two sweeps: raw normals from the faces around, then smoothing along the
// front. Entry k of both outputs belongs to front[k]. False comes back for an empty front, failed
// connections or an edge without faces; the outputs may then be stale or half filled, so they must
// not be used.
bool CalculateFrontNormals(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<Edge>& front, std::vector<VectorD>& sideNormals, std::vector<PlaneD>& surfacePlanes)
{
    if (front.empty())
        return false;
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildEdgeFaceConnections(faces, lists, true))
        return false;
    const std::size_t n = front.size();
    sideNormals.assign(n, VectorD());
    surfacePlanes.assign(n, PlaneD());

    std::vector<VectorD> raw(n);
    std::vector<std::uint32_t> around;
    for (std::size_t k = 0; k < n; ++k) {
        around.clear();
        for (std::uint32_t v : { Start(front[k]), End(front[k]) }) {
            if (v >= lists.size())
                continue;
            const VertexConnections& list = lists[v];
            // The list holds pairs, with the face in the second place, hence the stride of two and
            // the m + 1.
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
                around.push_back(list[m + 1]);
        }
        // A face touching both ends of the edge is listed twice or more; without this its area
        // would be counted that often in the sum.
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
        if (around.empty())
            return false;
        VectorD sum;
        // Weighted by area, so a sliver beside the edge hardly tilts the normal: a face of area 3
        // counts three times as much as one of area 1.
        for (std::uint32_t f : around)
            sum += FacePlaneNormal(faces, vertices, f) * GetFaceArea(faces, vertices, f);
        raw[k] = Unit(sum);
        surfacePlanes[k] = PlaneAt(At(vertices, Start(front[k])), raw[k]);
    }

    // Smoothed along the front, each edge seeing its predecessor's smoothed normal.
    for (std::size_t k = 0; k < n; ++k) {
        // Points a and b span the stretch the side normal stands across: the edge itself at the
        // start, two edges elsewhere. The last edge looks back to its predecessor because it has
        // no follower.
        VectorD m;
        PointD a, b;
        if (k == 0) {
            m = n > 1 ? raw[0] + raw[1] : raw[0];
            a = At(vertices, Start(front[0]));
            b = At(vertices, End(front[0]));
        } else if (k + 1 == n) {
            m = surfacePlanes[k - 1].normal + raw[k];
            a = At(vertices, Start(front[k - 1]));
            b = At(vertices, End(front[k]));
        } else {
            // The order of the sweep matters: entry k - 1 is already smoothed while raw[k] and
            // raw[k + 1] are not, so a bend is passed on along the front from its start to its
            // end.
            m = surfacePlanes[k - 1].normal + raw[k] + raw[k + 1];
            a = At(vertices, Start(front[k]));
            b = At(vertices, End(front[k + 1]));
        }
        surfacePlanes[k] = PlaneAt(At(vertices, Start(front[k])), m);
        // Same point order as in Wall, so the side normal points to the side where the mesh lies
        // and a step off the mesh goes against it.
        sideNormals[k] = PlaneThrough(a, b, a + surfacePlanes[k].normal).normal;
    }
    return true;
}

// Adds four pulls: weight * 0.05 against direction, a fifth of the way to the side guide, a fifth
// to the apex guide and a fortieth to the chord. For example, 1.0 from the side guide and 2.0 from
// the apex guide in the same direction give 0.2 + 0.4 = 0.6, which the cap halves to 0.3 if the
// other two pulls are zero.
PointD PlaceFrontPoint(const SideGuides& guides, const PointD& p, const VectorD& direction, float weight)
{
    VectorD d = Unit(-direction) * (static_cast<double>(weight) * 0.05);
    d += Between(p, guides.side.ProjectPoint(p)) * 0.2;
    d += Between(p, guides.apex.ProjectPoint(p)) * 0.2;
    d += Between(p, guides.chord.ProjectPoint(p)) * 0.025;
    const double length = d.Length();
    if (length > kMaxStep)
        d *= kMaxStep / length;
    return p + d;
}

// Closes one corner per round and searches again from the start, since a closing changes the
// corners beside it. The front is an open chain: the place between its last and first edge is not
// looked at. The three parallel arrays change together, and every way out returns true, also the
// one at the bound.
bool CloseFrontCorners(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, std::vector<Edge>& front, std::vector<VectorD>& sideNormals,
    std::vector<PlaneD>& surfacePlanes, const SideGuides& guides, float cosLimit, float weight)
{
    // From here on, value tells whether an edge was made by a closing in this call (1) or came in
    // with the front (0).
    for (Edge& e : front)
        e.value = 0;
    // Gathered when the first corner is to be closed; most calls close none.
    std::optional<FrontMouths> mouths;
    const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        MakeFace(faces, vertices, newFaces, a, b, c);
        if (mouths)
            mouths->AddFace(a, b, c);
    };
    // Fixed from the length at entry: a front of 10 edges allows 81 closings, however the front
    // grows or shrinks meanwhile.
    const std::size_t bound = kClosingsPerEdge * front.size() + 1;
    for (std::size_t closings = 0;; ++closings) {
        if (front.size() <= 1)
            return true;
        if (closings >= bound) {
            Utils::Log("ToothContour::CloseFrontCorners stopped after %zu closings", closings);
            return true;
        }
        std::size_t k = 0;
        for (; k + 1 < front.size(); ++k) {
            const PointD& a = At(vertices, Start(front[k]));
            const PointD& m = At(vertices, End(front[k]));
            const PointD& b = At(vertices, End(front[k + 1]));
            VectorD u = Between(m, a), v = Between(m, b);
            // The cosine of the angle at m must reach the limit, so a larger limit closes only
            // sharper corners; with a limit of 0, corners of 90 degrees or less qualify. An edge
            // of zero length has no direction and its corner is passed over.
            if (u.Normalize() == 0.0 || v.Normalize() == 0.0 || u.Dot(v) < cosLimit)
                continue;
            // With b on the mesh's side of the first edge's wall, or on the wall, the corner does
            // not open to the free side, and a face across it would lie over the mesh.
            if (Wall(vertices, front[k], surfacePlanes[k]).IsPointOnOrAbove(b, Math::kEpsilonD))
                continue;
            // Built before the first new face of this call; after that the face lambda adds the
            // edges of each new face, so the set stays current without another walk over the mesh.
            if (!mouths)
                mouths.emplace(faces, vertices.size(), front);
            if (!mouths->Taken(Start(front[k]), End(front[k + 1])))
                break;
        }
        // The search ran out without a break, so no corner is left to close.
        if (k + 1 >= front.size())
            return true;

        const std::uint32_t ia = Start(front[k]), im = End(front[k]), ib = End(front[k + 1]);
        const PointD a = At(vertices, ia), b = At(vertices, ib);
        // The points are pulled towards the guides just where both edges came in with the front;
        // otherwise they stay on the line from a to b, save that the lift from the tip is skipped
        // as well.
        const bool movable = front[k].value == 0 && front[k + 1].value == 0;
        const VectorD blended = surfacePlanes[k].normal + surfacePlanes[k + 1].normal;
        const double length = a.Distance(b);
        std::vector<Edge> edges;
        std::vector<PlaneD> planes;
        std::vector<VectorD> normals;
        if (length > static_cast<double>(0.4f)) {
            // Enough points for parts no longer than the limit: a mouth of 1.0 gives g = 2 and
            // three parts of about 0.33. The faces form a fan around the corner vertex im.
            const int g = static_cast<int>(std::floor(length / static_cast<double>(0.4f)));
            const VectorD step = Between(a, b) * (1.0 / (g + 1));
            std::uint32_t prev = ia;
            for (int i = 0; i < g; ++i) {
                // Steps on from the previous point where it ended up, so a pull given to one point
                // carries over to those after it.
                PointD p = At(vertices, prev) + step;
                if (movable)
                    p = PlaceFrontPoint(guides, p, sideNormals[k], weight);
                const std::uint32_t added = AppendVertex(vertices, p);
                face(prev, im, added);
                NewFrontEdge(faces, vertices, prev, added, blended, edges, planes, normals);
                prev = added;
            }
            face(prev, im, ib);
            NewFrontEdge(faces, vertices, prev, ib, blended, edges, planes, normals);
        } else if (length <= static_cast<double>(0.3f)) {
            // A narrow mouth takes one face and no new vertex: edge k is stretched to ib, edge k +
            // 1 goes, and im leaves the front. The normals of both are merged before the erase,
            // and the continue skips the splice below, which is for the branches that fill the
            // edge lists.
            face(ia, im, ib);
            front[k].vertices.second = static_cast<std::int32_t>(ib);
            front[k].value = 1;
            sideNormals[k] = Unit(sideNormals[k] + sideNormals[k + 1]);
            surfacePlanes[k] = PlaneAt(a, blended);
            front.erase(front.begin() + static_cast<std::ptrdiff_t>(k + 1));
            sideNormals.erase(sideNormals.begin() + static_cast<std::ptrdiff_t>(k + 1));
            surfacePlanes.erase(surfacePlanes.begin() + static_cast<std::ptrdiff_t>(k + 1));
            continue;
        } else {
            PointD p = Midpoint(a, b);
            if (movable) {
                // Between the two limits one point is added, stepped out from the corner itself
                // rather than from the mouth. If it lands on or above the first edge's wall it
                // would not clear the mesh, so the midpoint of the mouth is used instead.
                p = PlaceFrontPoint(
                    guides, At(vertices, im), Unit(sideNormals[k] + sideNormals[k + 1]), weight);
                if (Wall(vertices, front[k], surfacePlanes[k]).IsPointOnOrAbove(p, Math::kEpsilonD))
                    p = Midpoint(a, b);
            }
            const std::uint32_t added = AppendVertex(vertices, p);
            face(ia, im, added);
            NewFrontEdge(faces, vertices, ia, added, blended, edges, planes, normals);
            face(im, ib, added);
            NewFrontEdge(faces, vertices, added, ib, blended, edges, planes, normals);
        }
        const auto at = static_cast<std::ptrdiff_t>(k);
        // Two entries go out and the new ones come in at the same place, in all three arrays
        // alike; an entry missed in one would pair edges with the normals of others. The position
        // is counted from begin again after each erase, as the old iterators are no longer valid.
        front.erase(front.begin() + at, front.begin() + at + 2);
        front.insert(front.begin() + at, edges.begin(), edges.end());
        surfacePlanes.erase(surfacePlanes.begin() + at, surfacePlanes.begin() + at + 2);
        surfacePlanes.insert(surfacePlanes.begin() + at, planes.begin(), planes.end());
        sideNormals.erase(sideNormals.begin() + at, sideNormals.begin() + at + 2);
        sideNormals.insert(sideNormals.begin() + at, normals.begin(), normals.end());
    }
}

// True on the mesh's side of the wall and on the wall itself, so a new point passes only when it
// lies clearly off the mesh.
bool IsOutsideEdgeWall(const std::vector<WorkingVertexD>& vertices, const Edge& edge,
    const PlaneD& surfacePlane, const PointD& point)
{
    return Wall(vertices, edge, surfacePlane).IsPointOnOrAbove(point, Math::kEpsilonD);
}

bool IsBeyondChordPlane(const PointD& point, const PlaneD& chord, const PointD& reference)
{
    // The limit is the chord plane moved back against its normal by that normal's length, so with
    // a unit normal a point may go about 1.0 behind the chord, plus the margin, before it counts
    // as beyond.
    const PlaneD moved = PlaneAt(chord.ProjectPoint(reference) - chord.normal, chord.normal);
    return !moved.IsPointOnOrAbove(point, Math::kEpsilonD) && moved.GetDistance(point) > kChordMargin;
}

// The wall here stands on the line from the edge's start to the previous row point. The next point
// must be on or above it; below it, the strip between front and row would turn over on itself.
bool IsFoldedBack(const std::vector<WorkingVertexD>& vertices, const PointD& previous, const PointD& point,
    const Edge& edge, const PlaneD& surfacePlane)
{
    const PointD& s = At(vertices, Start(edge));
    return !PlaneThrough(s, previous, s + surfacePlane.normal).IsPointOnOrAbove(point, Math::kEpsilonD);
}

bool CrossesFrontWall(const std::vector<WorkingVertexD>& vertices, const std::vector<Edge>& front,
    const std::vector<PlaneD>& surfacePlanes, const std::vector<VectorD>& sideNormals, const PointD& source,
    const PointD& point, std::size_t edge)
{
    (void)sideNormals;
    // The wall is an endless plane, so opposite sides at the two ends are not enough: the crossing
    // point must also fall within the edge. For an edge from 0 to 1, a crossing at 0.4 gives 0.4
    // and -0.6 and counts; one at 1.2 gives 1.2 and 0.2 and does not.
    const auto crosses = [&](std::size_t j) {
        const PlaneD wall = Wall(vertices, front[j], surfacePlanes[j]);
        const int a = wall.ClassifyPoint(source, Math::kEpsilonD);
        const int b = wall.ClassifyPoint(point, Math::kEpsilonD);
        // A segment touching the wall (a front vertex on it) does not pass through it.
        if (a == 1 || b == 1 || a == b)
            return false;
        const PointD x = wall.IntersectLine(point, source);
        const PointD& s = At(vertices, Start(front[j]));
        const PointD& e = At(vertices, End(front[j]));
        const VectorD along = Between(s, e);
        // Within the edge's extent: between the planes across the edge at its two ends.
        return along.Dot(Between(s, x)) > 0.0 && along.Dot(Between(e, x)) < 0.0;
    };
    // Looks ahead first and then back to the start. The edge passed in is left out, because the
    // callers test it with IsOutsideEdgeWall. The min keeps the backward walk within the front for
    // an index past its end.
    for (std::size_t j = edge + 1; j < front.size(); ++j)
        if (crosses(j))
            return true;
    for (std::size_t j = std::min(edge, front.size()); j-- > 0;)
        if (crosses(j))
            return true;
    return false;
}

// Splits the gap into equal parts and joins each to the one corner, adding a front edge and a face
// per part. With a spacing of 0.4 a gap of 1.0 has q = 2, so two new points and three parts of
// about 0.33; a gap below the spacing gives one face and one edge.
void SubdivideRowSegment(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, std::vector<Edge>& newFront, unsigned from, unsigned to, unsigned corner,
    float spacing)
{
    const VectorD span = Between(At(vertices, from), At(vertices, to));
    const int q = static_cast<int>(std::floor(span.Length() / static_cast<double>(spacing)));
    const VectorD step = span * (1.0 / (q + 1));
    std::uint32_t prev = from;
    for (int i = 0; i < q; ++i) {
        const std::uint32_t added = AppendVertex(vertices, At(vertices, prev) + step);
        newFront.emplace_back(static_cast<std::int32_t>(prev), static_cast<std::int32_t>(added));
        MakeFace(faces, vertices, newFaces, prev, corner, added);
        prev = added;
    }
    newFront.emplace_back(static_cast<std::int32_t>(prev), static_cast<std::int32_t>(to));
    MakeFace(faces, vertices, newFaces, prev, corner, to);
}

// Steps a row of points out from the front, rejects those that would spoil the mesh, and fills the
// strip between with faces while newFront gathers the next front. The old front stays unchanged
// until the end, as the crossing test needs all of it. A front under five edges is cleared and
// gives false; otherwise true means that too many points were rejected or too few edges are left.
bool GenerateFrontRow(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    std::vector<unsigned>& newFaces, std::vector<Edge>& front, const std::vector<VectorD>& sideNormals,
    const std::vector<PlaneD>& surfacePlanes, const SideGuides& guides, const PointD& reference, float weight)
{
    const std::size_t n = front.size();
    if (n < 5) {
        front.clear();
        return false;
    }
    const auto S = [&](std::size_t k) { return Start(front[k]); };
    const auto E = [&](std::size_t k) { return End(front[k]); };
    const auto length = [&](std::size_t k) { return At(vertices, S(k)).Distance(At(vertices, E(k))); };
    const auto isRejected = [&](std::uint32_t v) { return vertices[v].newIndex == 1; };

    std::vector<Edge> newFront;
    std::vector<std::uint32_t> row;
    row.reserve(n + 1);
    std::size_t rejected = 0;

    // A new row point; rejected is the first test that holds.
    const auto addPoint = [&](const PointD& p, bool reject) {
        const std::uint32_t added = AppendVertex(vertices, p);
        // The flag lives in the vertex's newIndex and stays set after the call. A rejected point
        // remains in vertices, but no face or front edge made here uses it.
        vertices[added].newIndex = reject ? 1 : 0;
        if (reject)
            ++rejected;
        row.push_back(added);
    };
    // The row needs a point at the front's start before the first edge, as each stride reads the
    // last two entries of row. There is no previous point yet, so the fold and area tests are left
    // out.
    const auto firstPoint = [&]() {
        const PointD from = At(vertices, S(0));
        const PointD p = PlaceFrontPoint(guides, from, sideNormals[0], weight);
        addPoint(p,
            IsOutsideEdgeWall(vertices, front[0], surfacePlanes[0], p)
                || IsBeyondChordPlane(p, guides.chord, reference)
                || CrossesFrontWall(vertices, front, surfacePlanes, sideNormals, from, p, 0));
    };
    const auto addEdge = [&](std::uint32_t a, std::uint32_t b) {
        newFront.emplace_back(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
    };
    const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        MakeFace(faces, vertices, newFaces, a, b, c);
    };

    for (std::size_t k = 0; k < n;) {
        const bool last = k + 1 == n;
        // When either of the next two edges is short, both are served by one new point stepped
        // from the far end of the second, which keeps the row from inheriting the short spacing.
        if (!last && (length(k) < kShortEdge || length(k + 1) < kShortEdge)) {
            if (k == 0)
                firstPoint();
            // Uses the side normal of the edge after the pair, or of the pair's second edge when
            // the front ends there.
            const std::size_t guide = k + 2 < n ? k + 2 : k + 1;
            const PointD from = At(vertices, E(k + 1));
            const PointD p = PlaceFrontPoint(guides, from, Unit(sideNormals[guide]), weight);
            const PointD q = At(vertices, row.back());
            addPoint(p,
                IsOutsideEdgeWall(vertices, front[k], surfacePlanes[k], p)
                    || IsOutsideEdgeWall(vertices, front[k + 1], surfacePlanes[k + 1], p)
                    || IsBeyondChordPlane(p, guides.chord, reference)
                    || IsFoldedBack(vertices, q, p, front[k], surfacePlanes[k])
                    || Area(At(vertices, S(k)), At(vertices, E(k + 1)), p) < kMinArea
                    || Area(At(vertices, S(k)), At(vertices, E(k + 1)), q) < kMinArea
                    || CrossesFrontWall(vertices, front, surfacePlanes, sideNormals, from, p, k + 1));
            const std::uint32_t prev = row[row.size() - 2], cur = row.back();
            if (isRejected(prev) && isRejected(cur)) {
                // With both points rejected, the old edges stay in the front so that the chain has
                // no gap. At the start, while newFront is still empty, they are dropped and the
                // front begins further on.
                if (!newFront.empty()) {
                    newFront.push_back(front[k]);
                    newFront.push_back(front[k + 1]);
                }
            } else if (isRejected(cur)) {
                // Both old edges are joined to the previous row point, and the front comes back to
                // the old one at E(k + 1), where the next stride picks it up.
                face(prev, S(k), E(k));
                face(prev, S(k + 1), E(k + 1));
                addEdge(prev, E(k + 1));
            } else if (isRejected(prev)) {
                face(cur, S(k + 1), E(k + 1));
                face(cur, S(k), E(k));
                // The chain left the row at S(k), so this edge leads back out to it. At k = 0
                // there is nothing before it, and the new front starts at cur.
                if (k > 0)
                    addEdge(S(k), cur);
            } else {
                // Three parts fan around the middle vertex E(k): the first edge with prev, the gap
                // between the row points, and the second edge with cur.
                face(S(k), E(k), prev);
                if (At(vertices, cur).Distance(At(vertices, prev)) <= kRowSpacing) {
                    addEdge(prev, cur);
                    face(prev, E(k), cur);
                } else {
                    SubdivideRowSegment(faces, vertices, newFaces, newFront, prev, cur, E(k), 0.4f);
                }
                face(S(k + 1), E(k + 1), cur);
            }
            k += 2;
            continue;
        }

        if (k == 0)
            firstPoint();
        const PointD from = At(vertices, E(k));
        const PointD p = PlaceFrontPoint(guides, from, sideNormals[k], weight);
        const PointD q = At(vertices, row.back());
        addPoint(p,
            IsOutsideEdgeWall(vertices, front[k], surfacePlanes[k], p)
                || IsBeyondChordPlane(p, guides.chord, reference)
                || IsFoldedBack(vertices, q, p, front[k], surfacePlanes[k])
                || Area(At(vertices, S(k)), At(vertices, E(k)), p) < kMinArea
                || Area(At(vertices, S(k)), At(vertices, E(k)), q) < kMinArea
                || CrossesFrontWall(vertices, front, surfacePlanes, sideNormals, from, p, k));
        const std::uint32_t prev = row[row.size() - 2], cur = row.back();
        if (isRejected(prev) && isRejected(cur)) {
            // At either end of the front an edge without row points is dropped; in between it is
            // carried over to keep the chain joined.
            if (!newFront.empty() && !last)
                newFront.push_back(front[k]);
        } else if (isRejected(cur)) {
            face(prev, S(k), E(k));
            if (!last)
                addEdge(prev, E(k));
        } else if (isRejected(prev)) {
            face(S(k), E(k), cur);
            if (k > 0)
                addEdge(S(k), cur);
        } else {
            // The four points S(k), E(k), cur and prev are split along the shorter diagonal, which
            // gives the less pointed triangles; on a tie it is the one from E(k) to prev. The
            // chosen end is also the corner that a subdivided gap fans around.
            const double viaEnd = At(vertices, E(k)).Distance(At(vertices, prev));
            const double viaStart = At(vertices, S(k)).Distance(At(vertices, cur));
            const bool close = At(vertices, cur).Distance(At(vertices, prev)) <= kRowSpacing;
            if (viaEnd <= viaStart) {
                if (close) {
                    addEdge(prev, cur);
                    face(prev, E(k), cur);
                } else {
                    SubdivideRowSegment(faces, vertices, newFaces, newFront, prev, cur, E(k), 0.4f);
                }
                face(S(k), E(k), prev);
            } else {
                if (close) {
                    addEdge(prev, cur);
                    face(S(k), cur, prev);
                } else {
                    SubdivideRowSegment(faces, vertices, newFaces, newFront, prev, cur, S(k), 0.4f);
                }
                face(S(k), E(k), cur);
            }
        }
        ++k;
    }
    // From here sideNormals and surfacePlanes, indexed by the old front, no longer match front and
    // must be computed again before the next row.
    front = std::move(newFront);
    // Without merged pairs the row has n + 1 points, so the first test is half or more rejected:
    // with n = 9, five rejected give 10 >= 10 and true, four give 8 and leave it to the front's
    // length.
    return 2 * rejected >= n + 1 || front.size() < 6;
}

} // namespace Zelk::Contours
