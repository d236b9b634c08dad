/*
 * Closes one loop of directed edges with an advancing front, adding triangles at the narrowest
 * corner that accepts them until none does or the face budget runs out. Corner angles are kept as
 * a code that falls as the angle grows, so sorting by code gives the working order. The shape and
 * its list of corners change together, and corners hold iterators into the shape, so a corner must
 * go before its edge is erased. An edge's value is the index of the face behind it, whose normal
 * feeds the angle and triangle tests. The pick plane must be set first, as its normal steers
 * growth and the cap.
 */
#include "zelk/geometry/GeometryJobFillHoles.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// Limit on the faces added by one call of FillEdgesClosedShape; it also guarantees that the front
// loop ends.
constexpr int kFaceBudget = 500000;

using Math::Between;

using EdgeLoop = GeometryJobFillHoles::EdgeLoop;

EdgeLoop::iterator Next(EdgeLoop& shape, EdgeLoop::iterator it)
{
    ++it;
    return it == shape.end() ? shape.begin() : it;
}

EdgeLoop::const_iterator Next(const EdgeLoop& shape, EdgeLoop::const_iterator it)
{
    ++it;
    return it == shape.end() ? shape.begin() : it;
}

// Wraps from the first edge to the last. The loop must not be empty, since end() of an empty list
// cannot be decremented.
template <class Loop, class It> It Previous(Loop& shape, It it)
{
    if (it == shape.begin())
        it = shape.end();
    return --it;
}

// X lies strictly between the planes through a and through b across the segment.
bool IsBetween(const Math::Point& x, const Math::Point& a, const Math::Point& b)
{
    const Math::Vector axis = Between(b, a);
    Math::Plane atA, atB;
    atA.SetByPointAndNormal(a, axis);
    atB.SetByPointAndNormal(b, axis);
    return atA.IsPointOnOrAbove(x, Math::kEpsilonD) != atB.IsPointOnOrAbove(x, Math::kEpsilonD);
}

// Keeps the plane and side walls ready, so one candidate can be tested against many faces without
// rebuilding them.
struct Triangle {
    Math::Point corners[3];
    Math::Plane plane;
    Math::Plane walls[3];

    Triangle(const Math::Point& a, const Math::Point& b, const Math::Point& c)
    {
        corners[0] = a;
        corners[1] = b;
        corners[2] = c;
        plane.SetByPoints(a, b, c);
        for (int k = 0; k < 3; ++k) {
            const Math::Point& from = corners[k];
            const Math::Point& to = corners[(k + 1) % 3];
            // The third point lifts the side along the normal, which makes the wall perpendicular
            // to the triangle.
            walls[k].SetByPoints(from, to, to + plane.normal);
        }
    }

    // Asks for the same answer from the three walls rather than a particular one, so the winding
    // of the corners does not matter.
    bool IsWithinWalls(const Math::Point& x) const
    {
        const bool side = walls[0].IsPointOnOrAbove(x, Math::kEpsilonD);
        return walls[1].IsPointOnOrAbove(x, Math::kEpsilonD) == side && walls[2].IsPointOnOrAbove(x, Math::kEpsilonD) == side;
    }

    // Some side of other crosses this triangle's plane inside this triangle.
    bool IsCrossedBy(const Triangle& other) const
    {
        for (int k = 0; k < 3; ++k) {
            const Math::Point& a = other.corners[k];
            const Math::Point& b = other.corners[(k + 1) % 3];
            // Both ends on one side means no crossing. Skipping here also keeps sides parallel to
            // the plane away from IntersectLine.
            if (plane.IsPointOnOrAbove(a, Math::kEpsilonD) == plane.IsPointOnOrAbove(b, Math::kEpsilonD))
                continue;
            const Math::Point x = plane.IntersectLine(a, b);
            if (IsWithinWalls(x) && IsBetween(x, a, b))
                return true;
        }
        return false;
    }
};

} // namespace

// Turns a code from CalculateCornerAngle back into degrees. Code 0 gives about 90 and code -2
// gives y = 0, so about 270. Codes pushed past 1 or below -3 by rounding become 0 and 360 instead
// of reaching acos out of range.
double GeometryJobFillHoles::AngleCodeToDegrees(double code)
{
    // The front has always converted with 3.1415; kept so the fills stay the same.
    if (code > 1.0)
        return 0.0;
    if (code > -1.0)
        return std::acos(code) * 180.0 / Math::kPiTo4Places;
    const double y = -2.0 - code;
    if (y > 1.0)
        return 360.0;
    return 360.0 - std::acos(y) * 180.0 / Math::kPiTo4Places;
}

// Gives the angle at the vertex shared by both edges, measured in the plane of the first edge's
// face. Up to 180 degrees the code is the cosine, from 1 down to -1; beyond that it is -2 minus
// the cosine, from -1 down to -3. The code thus falls steadily over the full turn: 90 degrees is
// 0, 180 is -1, 270 is -2.
double GeometryJobFillHoles::CalculateCornerAngle(const Edge& first, const Edge& second) const
{
    const Math::Vector& normal = FaceNormal(first);
    const Math::Point& start = Position(static_cast<std::uint32_t>(first.vertices.first));
    const Math::Point& end = Position(static_cast<std::uint32_t>(first.vertices.second));
    Math::Plane face;
    face.SetByPointAndNormal(start, normal);
    const Math::Point p = face.ProjectPoint(Position(static_cast<std::uint32_t>(second.vertices.second)));
    const Math::Vector a = Math::Unit(Between(end, start));
    const Math::Vector b = Math::Unit(Between(Position(static_cast<std::uint32_t>(second.vertices.first)), p));
    const double cosine = a.Dot(b);
    Math::Plane wall;
    wall.SetByPoints(start, end, end + normal);
    return wall.IsPointOnOrAbove(p, Math::kEpsilonD) ? -2.0 - cosine : cosine;
}

// Blends the outward directions of nearby edges, so one crooked edge does not dictate where the
// front grows.
Math::Vector GeometryJobFillHoles::CalculateFrontNormal(const EdgeLoop& shape, EdgeLoop::const_iterator edge) const
{
    auto across = [this](const Edge& e) {
        return Math::Unit(Between(Position(static_cast<std::uint32_t>(e.vertices.first)),
                            Position(static_cast<std::uint32_t>(e.vertices.second))))
            .Cross(FaceNormal(e));
    };
    Math::Vector s = across(*edge);
    const int count = static_cast<int>(shape.size());
    // Walks at most 10 edges each way, or half the loop when it is short. With n = 10 the weights
    // are 1, 0.8, 0.6, 0.4, 0.2 and then 0.1 five times. A loop of two or three edges gives k = 0,
    // where weight returns 0.1 without dividing.
    const int n = count < 20 ? count / 2 : 10;
    const int k = n / 2;
    auto weight = [k](int i) { return i < k ? static_cast<float>(k - i) / static_cast<float>(k) : 0.1f; };
    auto it = edge;
    for (int i = 0; i < n; ++i) {
        it = Next(shape, it);
        s += across(*it) * weight(i);
    }
    it = edge;
    for (int i = 0; i < n; ++i) {
        it = Previous(shape, it);
        s += across(*it) * weight(i);
    }
    return Math::Unit(s);
}

// Turns the direction from q to p by half the corner angle within the face plane. The output plane
// holds that direction and the corner's normal, so it cuts the corner in two.
Math::Vector GeometryJobFillHoles::CalculateSplitDirection(const Edge& edge, const Math::Point& p,
    const Math::Point& q, const Math::Point& r, double code, double halfAngle, Math::Plane& plane) const
{
    const Math::Vector a = Math::Unit(Between(q, p));
    Math::Vector s = a.Cross(FaceNormal(edge));
    // The turn has to go to the other side for codes above -1, matching the two halves of the
    // angle code.
    if (code > -1.0)
        s = -s;
    // Uses the same rounded pi as AngleCodeToDegrees, so for codes above -1 the rounding cancels
    // out.
    const double t = halfAngle * Math::kPiTo4Places / 180.0;
    const Math::Vector d = a * static_cast<float>(std::cos(t)) + s * static_cast<float>(std::sin(t));
    Math::Plane corner;
    corner.SetByPoints(p, q, r);
    plane.SetByPoints(q, q + corner.normal, q + d);
    return d;
}

bool GeometryJobFillHoles::IsBelowCapPlane(const Math::Point& point) const
{
    return !m_capPlane.IsPointOnOrAbove(point, Math::kEpsilonD);
}

// Tests the triangle from the edge to point. The cheap check compares directions; full adds a
// crossing test against the face behind each front edge that does not touch this edge, so its cost
// grows with the front.
bool GeometryJobFillHoles::IsTriangleAllowed(const EdgeLoop& shape, const Edge& edge, const Math::Point& point,
    bool full) const
{
    const auto s = static_cast<std::uint32_t>(edge.vertices.first);
    const auto t = static_cast<std::uint32_t>(edge.vertices.second);
    const Triangle candidate(Position(s), Position(t), point);
    // A dot product of zero, meaning a right angle to the existing face, is refused too.
    if (candidate.plane.normal.Dot(FaceNormal(edge)) <= 0.0f)
        return false;
    if (!full)
        return true;
    for (const Edge& other : shape) {
        const auto a = static_cast<std::uint32_t>(other.vertices.first);
        const auto b = static_cast<std::uint32_t>(other.vertices.second);
        if (a == s || a == t || b == s || b == t)
            continue;
        const auto& c = m_faces[static_cast<std::size_t>(other.value)].face.indices;
        const Triangle owner(Position(c[0]), Position(c[1]), Position(c[2]));
        // Both directions are needed: a small triangle can pierce a large one while the large
        // one's sides pass outside the small one.
        if (candidate.IsCrossedBy(owner) || owner.IsCrossedBy(candidate))
            return false;
    }
    return true;
}

// A corner is filed under the edge that ends at it. An existing entry is updated, a new edge gets
// one appended; the list is not sorted here.
void GeometryJobFillHoles::UpdateCornerAngle(EdgeLoop& shape, EdgeLoop::iterator edge, Corners& corners) const
{
    const auto next = Next(shape, edge);
    // If the edges do not join, a new edge stays without a corner, and the size check in
    // FillEdgesClosedShape then stops the fill.
    if (next->vertices.first != edge->vertices.second) {
        Utils::Log("Error in closed shape");
        return;
    }
    const double code = CalculateCornerAngle(*edge, *next);
    for (Corner& corner : corners)
        if (corner.edge == edge) {
            corner.code = code;
            return;
        }
    corners.push_back({ edge, code });
}

void GeometryJobFillHoles::UpdatePreviousCornerAngle(EdgeLoop& shape, EdgeLoop::iterator edge, Corners& corners) const
{
    UpdateCornerAngle(shape, Previous(shape, edge), corners);
}

void GeometryJobFillHoles::RemoveCorner(EdgeLoop::iterator edge, Corners& corners) const
{
    for (auto it = corners.begin(); it != corners.end(); ++it)
        if (it->edge == edge) {
            corners.erase(it);
            return;
        }
    Utils::Log("Edge not found 2");
}

// Works directly on the caller's list, which can still hold edges on return when the fill stops
// early.
void GeometryJobFillHoles::FillEdgesClosedShape(EdgeLoop& shape)
{
    if (shape.empty())
        return;
    const Math::Vector n = m_pickPlane.normal;
    Math::Plane origin;
    origin.SetByPointAndNormal(Math::Point(), n);
    double farthest = -1e30;
    for (const Edge& edge : shape)
        farthest = std::max(farthest, origin.GetSignedDistance(Position(static_cast<std::uint32_t>(edge.vertices.first))));
    // Caps growth 10 units past the farthest start vertex along n: a farthest distance of 25 puts
    // the plane's point at n * 35.
    m_capPlane.SetByPointAndNormal(Math::Point(n * static_cast<float>(farthest + 10.0)), n);

    Corners corners;
    corners.reserve(shape.size());
    for (auto it = shape.begin(); it != shape.end(); ++it)
        corners.push_back({ it, CalculateCornerAngle(*it, *Next(shape, it)) });
    auto sortCorners = [&corners] {
        // Highest code first means narrowest corner first. The stable sort keeps equal corners in
        // their earlier order.
        std::stable_sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.code > b.code; });
    };
    sortCorners();

    // About 135 degrees. A 150 degree corner has code -0.87 and gets a new vertex, while a 90
    // degree corner has code 0 and is closed by a chord.
    const double moveLimit = std::cos(2.356125);
    int budget = kFaceBudget;
    std::size_t candidate = 0;
    int iteration = 0;
    for (;;) {
        ++iteration;
        if (corners.size() < 2)
            return;
        if (corners.size() != shape.size()) {
            Utils::Log("Error: different sizes of lists");
            return;
        }
        const double code = corners[candidate].code;
        const EdgeLoop::iterator e1 = corners[candidate].edge;
        const EdgeLoop::iterator e2 = Next(shape, e1);
        const auto qi = static_cast<std::uint32_t>(e1->vertices.second);
        const auto pi = static_cast<std::uint32_t>(e1->vertices.first);
        const auto ri = static_cast<std::uint32_t>(e2->vertices.second);
        if (static_cast<std::uint32_t>(e2->vertices.first) != qi) {
            Utils::Log("FillEdgesClosedShape: Error in closed shape [iter=%d]", iteration);
            return;
        }
        // Copies, because Position returns references into m_vertices, which become invalid if the
        // vector reallocates.
        const Math::Point p = Position(pi);
        const Math::Point q = Position(qi);
        const Math::Point r = Position(ri);
        bool closed = false;
        const float pq = p.Distance(q);
        const float rq = r.Distance(q);
        if (pq < 1e-5f || rq < 1e-5f) {
            Utils::Log("FillEdgesClosedShape: zero length %.5f %.5f", static_cast<double>(pq), static_cast<double>(rq));
        } else if (code < moveLimit) {
            const Math::Vector t = Math::Unit(CalculateFrontNormal(shape, e1) + CalculateFrontNormal(shape, e2));
            Math::Plane split;
            CalculateSplitDirection(*e1, p, q, r, code, AngleCodeToDegrees(code) * 0.5, split);
            const Math::Point v = split.ProjectPoint(q + t);
            // Mixes the direction within the splitting plane with the pick normal, pulling the new
            // surface towards that normal.
            const Math::Vector u = Math::Unit(Between(q, v)) * 0.6f + n * 0.4f;
            bool found = false;
            Math::Point g;
            // Tries five steps, from 0.15 down to 0.03 times u, and takes the longest one that
            // stays below the cap and crosses nothing.
            for (float factor = 0.5f; factor > 0.05f; factor -= 0.1f) {
                g = q + u * (factor * 0.3f);
                if (IsBelowCapPlane(g) && IsTriangleAllowed(shape, *e1, g, true) && IsTriangleAllowed(shape, *e2, g, true)) {
                    found = true;
                    break;
                }
            }
            if (found) {
                const std::uint32_t gi = AddVertex(g);
                // The front now runs p, g, r and leaves q behind. The new faces hold p to g and g
                // to r in the front's direction, which later angle calculations rely on.
                e1->vertices.second = static_cast<std::int32_t>(gi);
                e1->value = static_cast<std::int32_t>(AddFace(gi, qi, pi, kMeshFace, false));
                if (--budget <= 0)
                    return;
                e2->vertices.first = static_cast<std::int32_t>(gi);
                e2->value = static_cast<std::int32_t>(AddFace(gi, ri, qi, kMeshFace, false));
                if (--budget <= 0)
                    return;
                // The corners at p, g and r all changed. Both edges must already carry their new
                // faces, since the angles read those normals.
                UpdatePreviousCornerAngle(shape, e1, corners);
                UpdateCornerAngle(shape, e1, corners);
                UpdateCornerAngle(shape, e2, corners);
                closed = true;
            }
        } else {
            const float chord = r.Distance(p);
            if (chord > 0.5f) {
                if (IsTriangleAllowed(shape, *e1, r, false)) {
                    // Corners are found by comparing iterators, so this has to happen before the
                    // edges are erased.
                    RemoveCorner(e1, corners);
                    RemoveCorner(e2, corners);
                    // Ends up as the edge after the removed pair, so inserting before it keeps the
                    // front in order even where the pair spans the end of the list.
                    auto where = shape.erase(e1);
                    if (where == shape.end())
                        where = shape.begin();
                    // e2 follows e1 unless e1 was last and e2 first.
                    if (where == e2)
                        where = shape.erase(e2);
                    else
                        shape.erase(e2);
                    // Keeps pieces between 0.25 and 0.375 long: a chord of 1.0 gives 4 pieces of
                    // 0.25, one of 0.7 gives 2 of 0.35.
                    const int m = std::max(2, static_cast<int>(chord * 4.0f));
                    const Math::Vector w = Between(p, r) * (1.0f / static_cast<float>(m));
                    std::vector<std::uint32_t> points(static_cast<std::size_t>(m) + 1);
                    points[0] = pi;
                    points[static_cast<std::size_t>(m)] = ri;
                    for (int i = 1; i < m; ++i)
                        points[static_cast<std::size_t>(i)] = AddVertex(p + w * static_cast<float>(i));
                    EdgeLoop::iterator last = shape.end();
                    for (int i = 0; i < m; ++i) {
                        const std::uint32_t a = points[static_cast<std::size_t>(i)];
                        const std::uint32_t b = points[static_cast<std::size_t>(i) + 1];
                        const std::uint32_t face = AddFace(b, qi, a, kMeshFace, false);
                        Edge piece(static_cast<std::int32_t>(a), static_cast<std::int32_t>(b));
                        piece.value = static_cast<std::int32_t>(face);
                        last = shape.insert(where, piece);
                        if (--budget <= 0)
                            return;
                        // Only the corner before the new piece can be measured now; the piece
                        // itself does not join its successor until the next one is in. The last
                        // piece gets its corner after the loop.
                        UpdatePreviousCornerAngle(shape, last, corners);
                    }
                    UpdateCornerAngle(shape, last, corners);
                    closed = true;
                }
            } else if (IsTriangleAllowed(shape, *e1, r, false)) {
                // A short chord needs no new vertex: one face covers the corner, e2 becomes p to
                // r, and the front loses an edge.
                const std::uint32_t face = AddFace(ri, qi, pi, kMeshFace, false);
                if (--budget <= 0)
                    return;
                e2->vertices.first = static_cast<std::int32_t>(pi);
                e2->value = static_cast<std::int32_t>(face);
                RemoveCorner(e1, corners);
                shape.erase(e1);
                UpdateCornerAngle(shape, e2, corners);
                UpdatePreviousCornerAngle(shape, e2, corners);
                closed = true;
            }
        }
        if (closed) {
            // Any success can change which corner is narrowest, so the search restarts from the
            // front of the list.
            sortCorners();
            candidate = 0;
            continue;
        }
        // Reached when no remaining corner accepts a triangle; the open edges stay in shape.
        if (candidate + 1 >= corners.size())
            return;
        ++candidate;
    }
}

} // namespace Zelk::Geometry
