// Contacts and crossings between the two operands of a mesh boolean: vertex on vertex, vertex on
// edge, edge across edge, vertex in face and edge through face. Each contact is recorded once, by
// the first test that finds it; later tests skip it so that one contact never yields two vertices.
#include "zelk/geometry/MeshBoolean.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// Tests candidate face pairs for contacts and stores them in maps that lead from a vertex, edge or
// face to its partner and the vertex to use there. Vertex contacts have to be found before edge
// crossings, and those before edge-through-face crossings, because the later checks consult the
// earlier maps and skip what is recorded. Vertices in faces are found along the way, when the ends
// of an edge are tested against a face. All checks share m_tolerance, and new points go through
// FindOrAddVertex.
Math::VectorD Direction(const Math::PointD& to, const Math::PointD& from)
{
    return Math::VectorD(to.x - from.x, to.y - from.y, to.z - from.z);
}

// Closest points of the lines q1 + t (p1 - q1) and q2 + s (p2 - q2); false when parallel.
bool ClosestLinePoints(const Math::PointD& p1, const Math::PointD& q1, const Math::PointD& p2, const Math::PointD& q2,
    double& t, double& s)
{
    const Math::VectorD u = Direction(p1, q1);
    const Math::VectorD v = Direction(p2, q2);
    const Math::VectorD w = Direction(q1, q2);
    const double a = u.Dot(u), b = u.Dot(v), c = v.Dot(v), d = u.Dot(w), e = v.Dot(w);
    // This is a * c times the squared sine of the angle between the lines, so the check below
    // rejects angles under about 1e-6 radians. For the segments (0,0,0)-(2,0,0) and
    // (1,-1,0)-(1,1,0) den is 16, and t and s are both 0.5.
    const double den = a * c - b * b;
    if (den <= 1e-12 * a * c || a == 0.0 || c == 0.0)
        return false;
    t = (b * e - c * d) / den;
    s = (a * e - b * d) / den;
    return true;
}

} // namespace

bool MeshBoolean::Has(const ContactMap& map, std::uint32_t a, std::uint32_t b)
{
    const auto found = map.find(a);
    return found != map.end() && found->second.count(b) != 0;
}

Math::PlaneD MeshBoolean::GetFacePlane(std::uint32_t face) const
{
    const BooleanFace& f = m_faces[face];
    Math::PlaneD plane;
    // The corners go in the same order as in GetFaceLoop, so loop and normal keep a fixed
    // relation.
    plane.SetByPoints(Position(f.Vertex(2)), Position(f.Vertex(1)), Position(f.Vertex(0)));
    return plane;
}

std::vector<std::uint32_t> MeshBoolean::GetFaceLoop(std::uint32_t face) const
{
    const BooleanFace& f = m_faces[face];
    return { f.Vertex(2), f.Vertex(1), f.Vertex(0) };
}

void MeshBoolean::FindVertexEdgeContacts()
{
    for (const auto& [a, b] : m_crossingCandidates)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Both directions are needed, since a corner of either face may lie on a side of
                // the other. Neighbouring pairs repeat the same edge and vertex, which the check
                // filters out.
                CheckVertexOnEdge(m_faces[a].edges[i], m_faces[b].Vertex(j));
                CheckVertexOnEdge(m_faces[b].edges[i], m_faces[a].Vertex(j));
            }
}

void MeshBoolean::FindEdgeEdgeCrossings()
{
    for (const auto& [a, b] : m_crossingCandidates)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                CheckEdgeEdgeCrossing(m_faces[a].edges[i], m_faces[b].edges[j]);
}

void MeshBoolean::FindEdgeFaceCrossings()
{
    for (const auto& [a, b] : m_crossingCandidates) {
        const Math::PlaneD planeA = GetFacePlane(a);
        const Math::PlaneD planeB = GetFacePlane(b);
        for (int i = 0; i < 3; ++i) {
            CheckEdgeFaceCrossing(a, planeA, m_faces[b].edges[i]);
            CheckEdgeFaceCrossing(b, planeB, m_faces[a].edges[i]);
        }
    }
}

void MeshBoolean::CheckVertexOnEdge(std::uint32_t edge, std::uint32_t v)
{
    const auto p = static_cast<std::uint32_t>(m_edges[edge].vertices.first);
    const auto q = static_cast<std::uint32_t>(m_edges[edge].vertices.second);
    if (v == p || v == q || AreVerticesCoincident(p, v) || AreVerticesCoincident(q, v) || IsVertexOnEdge(edge, v))
        return;
    const Math::PointD& x = Position(v);
    for (const std::uint32_t end : { p, q })
        if (Position(end).Distance(x) < m_tolerance) {
            // Both entries name the edge's end as the surviving vertex. CollectEdgePoints replaces
            // a corner by this value, so the faces of both operands end up using the same vertex.
            m_coincidentVertices[end][v] = end;
            m_coincidentVertices[v][end] = end;
            return;
        }
    Math::VectorD d = Direction(Position(p), Position(q));
    const double length = d.Normalize();
    if (length == 0.0)
        return;
    const Math::VectorD w = Direction(x, Position(q));
    const double along = w.Dot(d);
    // Removing the part along the edge leaves the perpendicular offset. With q = (0,0,0), p =
    // (10,0,0), x = (4,0.0005,0) and a tolerance of 0.001, along is 4 and the offset 0.0005, so x
    // is on the edge.
    const Math::VectorD off = w - d * along;
    if (off.Length() >= m_tolerance)
        return;
    // Strictly between the ends, by more than the tolerance.
    if (along >= m_tolerance && along <= length - m_tolerance)
        m_verticesOnEdges[edge][v] = v;
}

void MeshBoolean::CheckEdgeEdgeCrossing(std::uint32_t e, std::uint32_t f)
{
    if (e == f)
        return;
    const auto p = static_cast<std::uint32_t>(m_edges[e].vertices.first);
    const auto q = static_cast<std::uint32_t>(m_edges[e].vertices.second);
    const auto r = static_cast<std::uint32_t>(m_edges[f].vertices.first);
    const auto s = static_cast<std::uint32_t>(m_edges[f].vertices.second);
    if (p == r || p == s || q == r || q == s)
        return;
    // Edges that meet at a common or coincident end already share a vertex there; a crossing would
    // add a second one.
    if (AreVerticesCoincident(p, r) || AreVerticesCoincident(p, s) || AreVerticesCoincident(q, r)
        || AreVerticesCoincident(q, s))
        return;
    if (IsVertexOnEdge(e, r) || IsVertexOnEdge(e, s) || IsVertexOnEdge(f, p) || IsVertexOnEdge(f, q)
        || HasEdgeCrossing(e, f))
        return;
    double t = 0.0;
    double u = 0.0;
    if (!ClosestLinePoints(Position(p), Position(q), Position(r), Position(s), t, u))
        return;
    // The closest points belong to the infinite lines; outside 0 to 1 they lie beyond the end of a
    // segment.
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
        return;
    const Math::PointD a = Position(q) + Direction(Position(p), Position(q)) * t;
    const Math::PointD b = Position(s) + Direction(Position(r), Position(s)) * u;
    if (a.Distance(b) >= m_tolerance)
        return;
    const std::uint32_t vertex = FindOrAddVertex(Math::PointD((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2));
    // Stored from both sides, so a face of either operand finds the new vertex by looking up its
    // own edge.
    m_edgeCrossings[e][f] = vertex;
    m_edgeCrossings[f][e] = vertex;
}

void MeshBoolean::CheckVertexInFace(std::uint32_t face, const Math::PlaneD& plane, std::uint32_t v)
{
    const BooleanFace& f = m_faces[face];
    for (int k = 0; k < 3; ++k)
        if (f.Vertex(k) == v)
            return;
    if (plane.ClassifyPoint(Position(v), m_tolerance) != 1)
        return;
    // A vertex on the face's outline is already known as a border contact and must not be listed
    // as an inner point too.
    for (int k = 0; k < 3; ++k)
        if (AreVerticesCoincident(f.Vertex(k), v) || IsVertexOnEdge(f.edges[k], v))
            return;
    if (Has(m_verticesInFaces, face, v))
        return;
    // IsPointInPolygon moves its argument onto the plane, so it gets a copy; the contact keeps v
    // itself.
    Math::PointD x = Position(v);
    if (IsPointInPolygon(x, GetFaceLoop(face), plane))
        m_verticesInFaces[face][v] = v;
}

void MeshBoolean::CheckEdgeFaceCrossing(std::uint32_t face, const Math::PlaneD& plane, std::uint32_t e)
{
    const BooleanFace& f = m_faces[face];
    for (int k = 0; k < 3; ++k)
        if (f.edges[k] == e)
            return;
    const auto p = static_cast<std::uint32_t>(m_edges[e].vertices.first);
    const auto q = static_cast<std::uint32_t>(m_edges[e].vertices.second);
    // The ends are tested before any of the returns below, because an edge that merely ends in the
    // face is no crossing but its end is still a contact.
    CheckVertexInFace(face, plane, p);
    CheckVertexInFace(face, plane, q);
    for (int k = 0; k < 3; ++k)
        if (HasEdgeCrossing(e, f.edges[k]) || IsVertexOnEdge(e, f.Vertex(k)))
            return;
    // Also when the edge passes through a corner that coincides with one of its ends.
    const int sideP = plane.ClassifyPoint(Position(p), m_tolerance);
    const int sideQ = plane.ClassifyPoint(Position(q), m_tolerance);
    // The ends must be on strictly opposite sides, 0 and 2. An end on the plane gives 1 and was
    // dealt with as a vertex above.
    if (!((sideP == 0 && sideQ == 2) || (sideP == 2 && sideQ == 0)))
        return;
    Math::PointD x = plane.IntersectLine(Position(p), Position(q));
    const Math::PointD crossing = x;
    if (!IsPointInPolygon(x, GetFaceLoop(face), plane))
        return;
    // A crossing at one of the face's corners is that corner, already found as a vertex on the edge.
    for (int k = 0; k < 3; ++k)
        if (Position(f.Vertex(k)).Distance(crossing) < m_tolerance)
            return;
    const std::uint32_t vertex = FindOrAddVertex(crossing);
    // The first map serves the face's inner points, the second the points along the edge, so the
    // faces on both sides of the cut receive the same vertex.
    m_faceEdgeCrossings[face][e] = vertex;
    m_edgeFaceCrossings[e][face] = vertex;
}

// Adds up the signed angles under which x sees the sides. Inside they make a full turn, such as
// three times 120 degrees at the centre of an equilateral triangle; outside they cancel to about
// 0. On return x is the projected point, whatever the result.
bool MeshBoolean::IsPointInPolygon(Math::PointD& x, const std::vector<std::uint32_t>& loop,
    const Math::PlaneD& plane) const
{
    x = plane.ProjectPoint(x);
    double sum = 0.0;
    const std::size_t n = loop.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Math::PointD a = plane.ProjectPoint(Position(loop[i]));
        const Math::PointD b = plane.ProjectPoint(Position(loop[(i + 1) % n]));
        Math::PlaneD side;
        // The plane through the side, upright on the polygon, tells on which side of it x lies and
        // so gives the angle its sign.
        side.SetByPoints(a, b, b + plane.normal);
        Math::VectorD u = Direction(a, x);
        Math::VectorD w = Direction(b, x);
        u.Normalize();
        w.Normalize();
        double c = u.Dot(w);
        // Rounding can push the cosine slightly past 1 or -1, where acos would return NaN.
        const double angle = c > 1.0 ? 0.0 : (c < -1.0 ? Math::kPi : std::acos(c));
        sum += side.IsPointOnOrAbove(x, m_tolerance) ? angle : -angle;
    }
    // Either sign is accepted, so the loop may run in either direction around the normal.
    return std::fabs(2.0 * Math::kPi - sum) < 0.01 || std::fabs(sum + 2.0 * Math::kPi) < 0.01;
}

} // namespace Zelk::Geometry
