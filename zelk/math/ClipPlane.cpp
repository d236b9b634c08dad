/*
 * Turns the loose edges that a cut leaves on one plane into closed outlines. Edges come in through
 * AddEdge and may be divided at other clip planes by SplitEdgeAtPlane, which also records clip
 * points. BuildShapes then uses up the edge list, chaining it into closed loops and into open
 * chains that end at clip points. MergeShapes joins those chains and ties holes to the outlines
 * around them. FilterEdgesByPlanes and ClassifyFacesByPlanes read the edge list too, so they
 * belong before BuildShapes empties it.
 */
#include "zelk/math/ClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/MathLog.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace Zelk::Math {

using Geometry::Edge;
using Geometry::WorkingFace;

namespace {

// Shape indices come from the caller's cut; an index outside the array reads as the origin
// rather than past the end.
Point PositionOf(const ClipPlane::Vertices& vertices, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
        return Point();
    return vertices[static_cast<std::size_t>(index)].vertex.position;
}

// For code that indexes the array itself, or that must tell a real position from the origin
// PositionOf falls back to.
bool IsValidIndex(const ClipPlane::Vertices& vertices, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
}

// Edge positions sorted by vertex, for "the first edge in list order that starts (ends) at v".
class EdgeLookup {
public:
    // Pairs sort by vertex and then by list position, so among edges sharing a vertex the earliest
    // in the list comes first.
    EdgeLookup(const std::vector<Edge>& edges, bool byStart)
    {
        m_entries.reserve(edges.size());
        for (std::size_t i = 0; i < edges.size(); ++i)
            m_entries.emplace_back(byStart ? edges[i].vertices.first : edges[i].vertices.second, i);
        std::sort(m_entries.begin(), m_entries.end());
    }
    // Position of the first edge of the vertex not yet taken, or -1.
    long Find(int vertex, const std::vector<std::uint8_t>& taken) const
    {
        // Position 0 is the smallest second value, so the search lands on the vertex's first
        // entry. Taken edges are stepped over, not removed.
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(vertex, std::size_t(0)));
        for (; it != m_entries.end() && it->first == vertex; ++it) {
            if (!taken[it->second])
                return static_cast<long>(it->second);
        }
        return -1;
    }

private:
    std::vector<std::pair<int, std::size_t>> m_entries;
};

} // namespace

// The points and the plane are set together because later steps read both: MergeShapes measures
// from the line through the first two points, and the side tests use the plane.
void ClipPlane::SetPoints(const Point& p1, const Point& p2, const Point& p3)
{
    points[0] = p1;
    points[1] = p2;
    points[2] = p3;
    plane.SetByPoints(p1, p2, p3);
}

// Moves the points and then rebuilds the plane from them, so the two stay in step.
void ClipPlane::Offset(float distance)
{
    const Vector shift = plane.normal * distance;
    for (Point& p : points)
        p += shift;
    plane.SetByPoints(points[0], points[1], points[2]);
}

// Compares the points in order, so the same plane given by other points, or by these in another
// order, is unequal.
bool ClipPlane::operator==(const ClipPlane& o) const
{
    return points[0] == o.points[0] && points[1] == o.points[1] && points[2] == o.points[2];
}

// Shifts the caller's indices into the shared numbering: with indexOffset 100, edge (3, 7) is
// stored as (103, 107). Code that already holds shifted indices has to add to edges directly.
void ClipPlane::AddEdge(Edge e)
{
    e.vertices.first += indexOffset;
    e.vertices.second += indexOffset;
    edges.push_back(e);
}

// An index that was not registered as a clip point comes back unclipped. BuildShapes relies on
// this to tell whether a chain may end there.
ShapePoint ClipPlane::GetShapePoint(int index) const
{
    for (const ShapePoint& p : clipPoints) {
        if (p.index == index)
            return p;
    }
    return ShapePoint(index, false, kNoClipPlane);
}

// One entry per index: the first registration wins, so a vertex keeps the plane number it was
// first given.
void ClipPlane::AddClipPoint(const ShapePoint& point)
{
    for (const ShapePoint& p : clipPoints) {
        if (p.index == point.index)
            return;
    }
    clipPoints.push_back(point);
}

// Finds the edge between a and b in either direction and divides it at newVertex, keeping that
// direction. Edge (5, 9) split at 20 becomes (5, 20) and (20, 9); with a = 9 and markAtA set, the
// marked half is (20, 9). Returns false when there is no such edge. Repeating a split returns true
// and changes nothing, even with another newVertex.
bool ClipPlane::SplitEdgeAtPlane(int planeNumber, int a, int b, int newVertex, bool markAtA)
{
    auto isEdge = [a, b](const Edge& e) {
        return (e.vertices.first == a && e.vertices.second == b) || (e.vertices.first == b && e.vertices.second == a);
    };
    if (std::any_of(splitEdges.begin(), splitEdges.end(), isEdge))
        return true;
    const auto it = std::find_if(edges.begin(), edges.end(), isEdge);
    if (it == edges.end())
        return false;
    // Stored before the edge is altered, since repeats are recognised by the original pair of
    // vertices.
    splitEdges.push_back(*it);
    AddClipPoint(ShapePoint(newVertex, true, planeNumber));

    const bool forward = it->vertices.first == a;
    Edge front = *it; // the half before the new vertex, in the edge's direction
    front.vertices.second = newVertex;
    it->vertices.first = newVertex;
    const auto inserted = edges.insert(it, front);
    // Forward, the half at a is the front one; backward it is the rear one.
    Edge& marked = (forward == markAtA) ? *inserted : *it;
    marked.value = planeNumber;
    marked.flag = true;
    return true;
}

bool ClipPlane::HasEdgeWithVertex(int index) const
{
    return std::any_of(edges.begin(), edges.end(),
        [index](const Edge& e) { return e.vertices.first == index || e.vertices.second == index; });
}

// Also turns round the loops that BuildShapes makes, so those that would have been outer outlines
// become holes and the other way about.
void ClipPlane::ReverseEdges()
{
    for (Edge& e : edges)
        std::swap(e.vertices.first, e.vertices.second);
}

// Direction alone decides the role: counter-clockwise loops are holes, the others outer outlines.
void ClipPlane::AppendClosedShape(const Vertices& vertices, Shape&& shape)
{
    if (IsCounterClockwise(vertices, shape))
        internalShapes.push_back(std::move(shape));
    else
        externalShapes.push_back(std::move(shape));
}

// Takes each unused edge as a seed, follows the edges backward from its start, then forward from
// its end. Edges (1, 2), (2, 3), (3, 1) give the closed loop 2, 3, 1, already complete after the
// backward walk; (1, 2), (2, 3) alone give the open chain 1, 2, 3.
void ClipPlane::BuildShapes(const Vertices& vertices)
{
    openShapes.clear();
    externalShapes.clear();

    // A vector copy gives the edges fixed positions, which the taken flags and both lookups share.
    const std::vector<Edge> list(edges.begin(), edges.end());
    edges.clear();
    std::vector<std::uint8_t> taken(list.size(), 0);
    const EdgeLookup byStart(list, true);
    const EdgeLookup byEnd(list, false);

    for (std::size_t first = 0; first < list.size(); ++first) {
        if (taken[first])
            continue;
        taken[first] = 1;
        std::deque<ShapePoint> chain { GetShapePoint(list[first].vertices.first) };

        int x = list[first].vertices.first;
        for (long pos; (pos = byEnd.Find(x, taken)) >= 0;) {
            taken[static_cast<std::size_t>(pos)] = 1;
            x = list[static_cast<std::size_t>(pos)].vertices.first;
            chain.push_front(GetShapePoint(x));
        }
        const int s = x;

        int y = list[first].vertices.second;
        for (long pos; (pos = byStart.Find(y, taken)) >= 0;) {
            chain.push_back(GetShapePoint(y));
            taken[static_cast<std::size_t>(pos)] = 1;
            y = list[static_cast<std::size_t>(pos)].vertices.second;
        }
        const int e = y;

        // In a closed loop the start and end are the same vertex, which the chain already holds
        // once, so it is not added again.
        if (s == e) {
            AppendClosedShape(vertices, Shape(chain.begin(), chain.end()));
            continue;
        }
        chain.push_back(GetShapePoint(e));
        // Only clipped ends carry a plane number by which MergeShapes can join them, so other open
        // chains are logged and dropped.
        if (chain.front().clipped && chain.back().clipped)
            openShapes.emplace_back(chain.begin(), chain.end());
        else
            MathLog("Error. Not closed and not clipped shape! size=%d", static_cast<int>(chain.size()));
    }
}

// Judges the direction as seen with the plane's normal pointing at the viewer.
bool ClipPlane::IsCounterClockwise(const Vertices& vertices, const Shape& shape) const
{
    std::vector<Point> p;
    p.reserve(shape.size());
    for (const ShapePoint& sp : shape)
        p.push_back(PositionOf(vertices, sp.index));
    // Adds up the cross products of a fan of triangles around the first point. Signed areas cancel
    // where a concave outline folds back, so the sum follows the whole loop. For (0,0), (1,0),
    // (1,1) with the normal along +z the product is (-1,0) x (0,1) = -1, hence the test for a
    // negative dot product.
    Vector sum;
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
        sum += Vector(p[0] - p[i]).Cross(Vector(p[i + 1] - p[i]));
    sum.Normalize();
    Vector n = plane.normal;
    n.Normalize();
    return n.Dot(sum) < 0.0f;
}

// Adds the angles under which p sees each edge, signed by the side of the edge it lies on. From
// the centre of a square, four right angles of one sign make a full turn; from outside they cancel
// to about 0. The point has to lie in the plane of the shape for the angles to add up this way.
bool ClipPlane::IsPointInsideShape(const Vertices& vertices, const Shape& shape, const Point& p) const
{
    if (shape.empty())
        return false;
    double sum = 0.0;
    for (auto it = shape.begin(); it != shape.end(); ++it) {
        const auto next = std::next(it) == shape.end() ? shape.begin() : std::next(it);
        const Point a = PositionOf(vertices, it->index);
        const Point b = PositionOf(vertices, next->index);
        const float c = Unit(a - p).Dot(Unit(b - p));
        double angle = 0.0;
        // Rounding can push the dot product of two unit vectors just past 1 or -1, where acos
        // gives NaN; those cases are set to 0 and pi instead.
        if (c < -1.0f)
            angle = kPi;
        else if (!(c > 1.0f))
            angle = std::acos(static_cast<double>(c));
        // The plane stands upright on the clip plane along the edge, so it tells on which side of
        // the edge p lies.
        Plane side;
        side.SetByPoints(a, b, b + plane.normal);
        sum += side.IsPointOnOrAbove(p, kEpsilonD) ? angle : -angle;
    }
    // Either sign is accepted, so the direction of the outline does not matter. A NaN sum fails
    // both tests and counts as outside.
    return std::fabs(2.0 * kPi - sum) < 0.01 || std::fabs(sum + 2.0 * kPi) < 0.01;
}

// First joins open chains until none is left, then assigns holes to outlines. Each pass of the
// joining loop removes one chain from the list, so it comes to an end. Run it after BuildShapes,
// which supplies the chains and loops.
void ClipPlane::MergeShapes(const Vertices& vertices)
{
    // Stands upright on the clip plane through its first two points; distances from it rank the
    // chain ends that lie on the same plane.
    Plane front;
    front.SetByPoints(points[0], points[1], points[1] + plane.normal);

    while (!openShapes.empty()) {
        if (openShapes.front().empty()) {
            openShapes.pop_front();
            continue;
        }
        // The front chain itself starts on plane k, so a start is found each time and only the end
        // can be missing.
        const int k = openShapes.front().front().planeNumber;
        auto start = openShapes.end();
        auto end = openShapes.end();
        double startDistance = 0.0, endDistance = 0.0;
        for (auto it = openShapes.begin(); it != openShapes.end(); ++it) {
            if (it->empty())
                continue;
            if (it->front().planeNumber == k) {
                const double d = front.GetDistance(PositionOf(vertices, it->front().index));
                if (start == openShapes.end() || d < startDistance) {
                    start = it;
                    startDistance = d;
                }
            }
            if (it->back().planeNumber == k) {
                const double d = front.GetDistance(PositionOf(vertices, it->back().index));
                if (end == openShapes.end() || d < endDistance) {
                    end = it;
                    endDistance = d;
                }
            }
        }
        if (end == openShapes.end()) {
            MathLog("Error. Can not merge front clipping by plane %d", k);
            openShapes.pop_front();
            continue;
        }
        // The nearest start and end belong to one chain, so it closes on itself. It is moved out
        // before its list entry is erased.
        if (start == end) {
            Shape shape = std::move(*start);
            openShapes.erase(start);
            if (shape.size() <= 2)
                MathLog("To small shape size to be a closed shape: %d", static_cast<int>(shape.size()));
            else
                AppendClosedShape(vertices, std::move(shape));
            continue;
        }
        // Puts the ending chain before the starting one: 7, 8 ending on plane k and 3, 4 starting
        // there become 7, 8, 3, 4. The splice leaves the ending chain empty, and its entry is then
        // erased.
        start->splice(start->begin(), *end);
        openShapes.erase(end);
    }

    // The pointers hold because no outline is added or removed from here on; just their contents
    // change.
    std::vector<Shape*> outers;
    for (Shape& outer : externalShapes)
        outers.push_back(&outer);
    std::vector<std::vector<Shape*>> holesOf(outers.size());
    for (Shape& hole : internalShapes) {
        long taken = -1;
        // The hole's first vertex stands for the whole hole, so it is expected not to cross an
        // outline.
        if (!hole.empty() && IsValidIndex(vertices, hole.front().index)) {
            const Point at = PositionOf(vertices, hole.front().index);
            for (std::size_t j = 0; j < outers.size(); ++j) {
                if (!IsPointInsideShape(vertices, *outers[j], at))
                    continue;
                // The innermost wins: a later outer shape lying inside the one taken replaces it.
                if (taken < 0
                    || (!outers[j]->empty()
                        && IsPointInsideShape(vertices, *outers[static_cast<std::size_t>(taken)],
                            PositionOf(vertices, outers[j]->front().index))))
                    taken = static_cast<long>(j);
            }
        }
        if (taken < 0)
            MathLog("Error. External shape for internal shape not found");
        else
            holesOf[static_cast<std::size_t>(taken)].push_back(&hole);
    }
    for (std::size_t j = 0; j < outers.size(); ++j) {
        if (!holesOf[j].empty())
            MergeInternalShapes(vertices, *outers[j], holesOf[j]);
    }
}

// Ties each hole to the outline by a bridge between two vertices, making one loop of both. The
// used list keeps a vertex from serving two bridges. A joined hole is left empty, since its points
// move into the outline, where later holes are tested against them.
void ClipPlane::MergeInternalShapes(const Vertices& vertices, Shape& outer, const std::vector<Shape*>& holes)
{
    std::vector<int> used;
    auto usable = [&used](const ShapePoint& p) { return std::find(used.begin(), used.end(), p.index) == used.end(); };
    auto firstUsable = [&usable](Shape& shape) {
        return std::find_if(shape.begin(), shape.end(), usable);
    };

    for (Shape* hole : holes) {
        bool joined = false;
        // The two cheap searches come first, each holding one end at its first usable vertex; the
        // full search over all pairs runs only if both fail.
        const auto q0 = firstUsable(outer);
        for (auto r = hole->begin(); !joined && q0 != outer.end() && r != hole->end(); ++r) {
            if (usable(*r))
                joined = TryBridge(vertices, outer, holes, *hole, q0, r, used);
        }
        const auto r0 = firstUsable(*hole);
        for (auto q = outer.begin(); !joined && r0 != hole->end() && q != outer.end(); ++q) {
            if (usable(*q))
                joined = TryBridge(vertices, outer, holes, *hole, q, r0, used);
        }
        for (auto q = outer.begin(); !joined && q != outer.end(); ++q) {
            if (!usable(*q))
                continue;
            for (auto r = hole->begin(); !joined && r != hole->end(); ++r) {
                if (usable(*r))
                    joined = TryBridge(vertices, outer, holes, *hole, q, r, used);
            }
        }
        if (!joined)
            MathLog("Error. New edge for internal and external shapes not found");
    }
}

// Joins the hole to the outline along q to r if no edge is in the way. On failure nothing is
// changed, so the caller can try the next pair.
bool ClipPlane::TryBridge(const Vertices& vertices, Shape& outer, const std::vector<Shape*>& holes, Shape& hole,
    Shape::iterator q, Shape::iterator r, std::vector<int>& used)
{
    const Point from = PositionOf(vertices, q->index);
    const Point to = PositionOf(vertices, r->index);
    Plane bridge;
    bridge.SetByPoints(from, to, to + plane.normal);
    const Vector v(to - from);
    // These two planes face each other across the ends of the bridge, so they tell whether a
    // crossing lies within its length.
    Plane nearEnd, farEnd;
    nearEnd.SetByPointAndNormal(from, v);
    farEnd.SetByPointAndNormal(to, -v);

    auto crosses = [&](const Shape& shape) {
        for (auto it = shape.begin(); it != shape.end(); ++it) {
            const auto next = std::next(it) == shape.end() ? shape.begin() : std::next(it);
            // An edge that shares a vertex with the bridge meets it there anyway and must not
            // count as crossing it.
            if (it->index == q->index || it->index == r->index || next->index == q->index
                || next->index == r->index)
                continue;
            const Point a = PositionOf(vertices, it->index);
            const Point b = PositionOf(vertices, next->index);
            if (bridge.IsPointOnOrAbove(a, kEpsilonD) == bridge.IsPointOnOrAbove(b, kEpsilonD))
                continue;
            const Point y = bridge.IntersectLine(a, b);
            // Equal answers mean y lies between the ends. For a bridge from 0 to 4, y = 2 is in
            // front of both planes and blocks it, while y = 6 is in front of one and behind the
            // other.
            if (nearEnd.IsPointOnOrAbove(y, kEpsilonD) == farEnd.IsPointOnOrAbove(y, kEpsilonD))
                return true;
        }
        return false;
    };
    if (crosses(outer))
        return false;
    // The list includes the hole being joined, so a bridge through its own outline is refused too.
    for (const Shape* shape : holes) {
        if (crosses(*shape))
            return false;
    }

    const ShapePoint qPoint = *q;
    const ShapePoint rPoint = *r;
    // Rotates the hole to begin at r, then returns to r and q so that the bridge is walked both
    // ways. Hole a, b, c, d with r = c becomes c, d, a, b, c, q; placed after q in p, q, s it
    // gives p, q, c, d, a, b, c, q, s.
    hole.splice(hole.end(), hole, hole.begin(), r);
    hole.push_back(rPoint);
    hole.push_back(qPoint);
    used.push_back(qPoint.index);
    used.push_back(rPoint.index);
    // Added directly because these indices are already shifted; AddEdge would add indexOffset
    // again.
    edges.emplace_back(qPoint.index, rPoint.index);
    outer.splice(std::next(q), hole);
    return true;
}

// Keeps an edge when each end is a registered clip point or lies on the wanted side of both
// planes. The wanted side comes from where a point of each neighbour lies relative to this plane,
// so it adapts to which way the planes meet.
void ClipPlane::FilterEdgesByPlanes(const Vertices& vertices, const ClipPlane& first, const ClipPlane& second)
{
    const bool sa = plane.IsPointOnOrAbove(first.points[0], kEpsilonD);
    const bool sb = plane.IsPointOnOrAbove(second.points[1], kEpsilonD);
    auto isClipPoint = [this](int index) {
        return std::any_of(clipPoints.begin(), clipPoints.end(), [index](const ShapePoint& p) { return p.index == index; });
    };
    auto endFits = [&](int index) {
        const Point p = PositionOf(vertices, index);
        return first.plane.IsPointOnOrAbove(p, kEpsilonD) == sa && second.plane.IsPointOnOrAbove(p, kEpsilonD) == sb;
    };
    edges.remove_if([&](const Edge& e) {
        const bool clipA = isClipPoint(e.vertices.first);
        const bool clipB = isClipPoint(e.vertices.second);
        return (!clipA && !endFits(e.vertices.first)) || (!clipB && !endFits(e.vertices.second));
    });
}

// Marks faces touching the cut with 10 when they lie on or above it and 11 when below. The used
// flags of all vertices are rewritten as scratch data, so earlier values are lost.
void ClipPlane::ClassifyFacesByPlanes(Vertices& vertices, std::vector<WorkingFace>& faces, const ClipPlane& first,
    const ClipPlane& second) const
{
    const bool sa = plane.IsPointOnOrAbove(first.points[0], kEpsilonD);
    const bool sb = plane.IsPointOnOrAbove(second.points[1], kEpsilonD);
    for (auto& v : vertices)
        v.used = false;
    for (const Edge& e : edges) {
        for (int index : { e.vertices.first, e.vertices.second }) {
            if (IsValidIndex(vertices, index))
                vertices[static_cast<std::size_t>(index)].used = true;
        }
    }
    auto isMarked = [&vertices](std::uint32_t index) {
        return index < vertices.size() && vertices[index].used;
    };

    for (WorkingFace& face : faces) {
        // Faces that already have a mark or a part number are left alone, so an earlier decision
        // stands.
        if (face.partNumber != 0 || face.mark != 0)
            continue;
        const std::uint32_t corner[3] = { face.face.indices[0], face.face.indices[1], face.face.indices[2] };
        int marked = 0;
        for (std::uint32_t c : corner)
            marked += isMarked(c) ? 1 : 0;
        // With two corners on the cut, the remaining one decides the side. Faces with none or all
        // three on it get no mark here.
        if (marked == 2) {
            for (std::uint32_t c : corner) {
                if (!isMarked(c))
                    face.mark = plane.IsPointOnOrAbove(PositionOf(vertices, int(c)), kEpsilonD) ? 10 : 11;
            }
        } else if (marked == 1) {
            int onFirst = 0, onSecond = 0;
            for (std::uint32_t c : corner) {
                onFirst += first.HasEdgeWithVertex(int(c)) ? 1 : 0;
                onSecond += second.HasEdgeWithVertex(int(c)) ? 1 : 0;
            }
            // At least two corners touch edges of the same neighbouring plane, so the face is left
            // unmarked here.
            if (onFirst >= 2 || onSecond >= 2)
                continue;
            std::uint32_t markedCorner = 0;
            std::vector<Point> unmarked;
            for (std::uint32_t c : corner) {
                if (isMarked(c))
                    markedCorner = c;
                else
                    unmarked.push_back(PositionOf(vertices, int(c)));
            }
            // One marked corner leaves exactly two unmarked ones, so both entries exist.
            const Point middle = (unmarked[0] + unmarked[1]) * 0.5f;
            bool inside = plane.IsPointOnOrAbove(middle, kEpsilonD);
            // When the corner also touches a neighbour's edge, one plane cannot decide alone. With
            // sa true the middle has to be on or above both planes; with sa false either is
            // enough, so a middle above only one gives 11 in the first case and 10 in the second.
            if (first.HasEdgeWithVertex(int(markedCorner))) {
                const bool side = first.plane.IsPointOnOrAbove(middle, kEpsilonD);
                inside = sa ? (inside && side) : (inside || side);
            } else if (second.HasEdgeWithVertex(int(markedCorner))) {
                const bool side = second.plane.IsPointOnOrAbove(middle, kEpsilonD);
                inside = sb ? (inside && side) : (inside || side);
            }
            face.mark = inside ? 10 : 11;
        }
    }
}

} // namespace Zelk::Math
