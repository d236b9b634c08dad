// The point lists of crossed faces: border points split into a loop and border edges, inside edges
// along which the other operand cuts the face, and the faces of the other operand touching a face.
#include "zelk/geometry/MeshBoolean.h"

#include "zelk/utils/Log.h"

#include <algorithm>
#include <limits>

namespace Zelk::Geometry {

namespace {

// Turns the recorded contacts into per-face data: a split border, inside edges along the cut,
// leftover single points and lists of coplanar faces. Inner points must be added before
// PrepareFaceBorders, which sorts the lists and creates entries for faces with border contacts.
// PrepareFaceInsideEdges needs those finished borders, as well as the vertex index from
// IndexContactVertices and the edge index from PrepareFacesOfEdges. An entry in m_faceData marks a
// face as crossed, and several methods branch on it.
void SortUnique(std::vector<std::uint32_t>& values)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// Distance of x from the segment a-b.
double SegmentDistance(const Math::PointD& x, const Math::PointD& a, const Math::PointD& b)
{
    const Math::VectorD d(b.x - a.x, b.y - a.y, b.z - a.z);
    const Math::VectorD w(x.x - a.x, x.y - a.y, x.z - a.z);
    const double len2 = d.Dot(d);
    // A segment of zero length counts as the point a, and clamping makes positions beyond an end
    // measure to that end.
    double t = len2 > 0.0 ? w.Dot(d) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return x.Distance(a + d * t);
}

} // namespace

void MeshBoolean::AddCrossingPointsToFaceData()
{
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        if (m_faces[f].removed)
            continue;
        // Both maps hold the vertex to use as the value, so they can be read alike whether the
        // contact is an existing vertex or a new one. Looking up before touching m_faceData avoids
        // creating entries for faces without contacts.
        for (const ContactMap* map : { &m_verticesInFaces, &m_faceEdgeCrossings }) {
            const auto found = map->find(f);
            if (found == map->end())
                continue;
            BooleanFaceData& data = m_faceData[f];
            for (const auto& entry : found->second)
                data.points.push_back(entry.second);
        }
    }
}

// Reverses the two contact maps, so that a face can ask where its own corners lie on the other
// operand. The result is a snapshot and has to be rebuilt when the contact maps change.
void MeshBoolean::IndexContactVertices()
{
    m_edgesHoldingVertex.clear();
    m_facesHoldingVertex.clear();
    for (const auto& [edge, vertices] : m_verticesOnEdges)
        for (const auto& entry : vertices)
            m_edgesHoldingVertex[entry.first].push_back(edge);
    for (const auto& [face, vertices] : m_verticesInFaces)
        for (const auto& entry : vertices)
            m_facesHoldingVertex[entry.first].push_back(face);
}

void MeshBoolean::CollectCoplanarFacesOfTouchedFaces()
{
    // A face that is not cut but whose corners lie on the other surface (on its edges, in its faces
    // or on its vertices) may lie on that surface; the classification needs its coplanar faces.
    std::vector<std::uint32_t> touching;
    std::map<std::uint32_t, bool> coplanar;
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        const BooleanFace& face = m_faces[f];
        // Faces with data get their coplanar list in PrepareFaceInsideEdges. The border entries
        // must therefore exist by now, or such a face would have its partners appended twice.
        if (face.removed || m_faceData.count(f))
            continue;
        bool touched = false;
        for (int k = 0; k < 3 && !touched; ++k) {
            const std::uint32_t v = face.Vertex(k);
            touched = m_edgesHoldingVertex.count(v) || m_facesHoldingVertex.count(v) || m_coincidentVertices.count(v);
        }
        if (!touched)
            continue;
        // Both containers are cleared by the call, which lets them be reused from face to face.
        CollectTouchingFaces(f, touching, coplanar);
        for (const auto& [q, flat] : coplanar)
            if (flat)
                m_coplanarFaces[f].push_back(q);
    }
}

void MeshBoolean::PrepareFaceBorders()
{
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        if (m_faces[f].removed)
            continue;
        std::vector<std::uint32_t> lists[3];
        // A face with inner points counts as crossed even if its sides have no contact. The flag
        // is passed through all three sides and is only ever raised.
        bool found = m_faceData.count(f) != 0;
        for (int k = 0; k < 3; ++k)
            CollectEdgePoints(m_faces[f].edges[k], m_faces[f].Vertex(k), m_faces[f].Vertex((k + 1) % 3), lists[k], found);
        if (!found)
            continue;
        // This access creates the entry, so it must come after the check; otherwise an untouched
        // face would be taken for a crossed one.
        BooleanFaceData& data = m_faceData[f];
        for (const auto& list : lists)
            data.points.insert(data.points.end(), list.begin(), list.end());
        // The sides are joined in corner order, because the loop relies on each side starting at
        // the vertex where the previous one ended.
        for (const auto& list : lists)
            ConnectEdgePoints(f, list);
        // Corners arrive from two sides and would be listed twice. FaceUsesVertex also does a
        // binary search on this list and needs it sorted.
        SortUnique(data.points);
    }
}

// Puts the start first and the end last, with the contacts between them in map order, not in order
// along the edge; ConnectEdgePoints sorts that out. A corner that coincides with a vertex of the
// other operand is replaced by the recorded one, and if there are several, by the first after a
// log message.
void MeshBoolean::CollectEdgePoints(std::uint32_t edge, std::uint32_t from, std::uint32_t to,
    std::vector<std::uint32_t>& points, bool& found)
{
    const auto addEnd = [&](std::uint32_t end, const char* message) {
        const auto coincident = m_coincidentVertices.find(end);
        if (coincident == m_coincidentVertices.end()) {
            points.push_back(end);
            return;
        }
        if (coincident->second.size() != 1)
            Utils::Log("%s", message);
        points.push_back(coincident->second.begin()->second);
        found = true;
    };
    addEnd(from, "More than one vertex vertex crossings");
    for (const ContactMap* map : { &m_verticesOnEdges, &m_edgeCrossings, &m_edgeFaceCrossings }) {
        const auto entry = map->find(edge);
        if (entry == map->end())
            continue;
        for (const auto& value : entry->second) {
            points.push_back(value.second);
            found = true;
        }
    }
    addEnd(to, "More than one vertex vertex crossings (2)");
}

// Walks from the first point to the nearest remaining one, which on a straight side gives the
// order along it: from 0 with 7, 3 and 10 left, the walk goes 3, 7, 10. The list is taken by value
// because the walk uses it up.
void MeshBoolean::ConnectEdgePoints(std::uint32_t face, std::vector<std::uint32_t> points)
{
    if (points.size() < 2) {
        Utils::Log("Something go wrong with single edge vertices");
        return;
    }
    BooleanFaceData& data = m_faceData[face];
    std::uint32_t current = points.front();
    points.erase(points.begin());
    while (!points.empty()) {
        std::size_t best = 0;
        double bestDistance = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double d = Position(points[i]).Distance(Position(current));
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        const std::uint32_t nearest = points[best];
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(best));
        // The same vertex may be listed twice; skipping it avoids an edge from a vertex to itself.
        if (nearest == current)
            continue;
        data.borderEdges.push_back(AddEdge(current, nearest));
        // Only the first edge adds both its ends, and the start is not repeated at the close. A
        // triangle 1, 2, 3 with vertex 9 on its first side gives the loop 1, 9, 2, 3 and the
        // border edges 1-9, 9-2, 2-3 and 3-1.
        if (data.borderLoop.empty()) {
            data.borderLoop.push_back(current);
            data.borderLoop.push_back(nearest);
        } else if (nearest != data.borderLoop.front()) {
            data.borderLoop.push_back(nearest);
        }
        current = nearest;
    }
}

// Builds a compact index: the faces of edge e occupy m_edgeFaceList from m_edgeFaceStart[e] up to
// m_edgeFaceStart[e + 1]. Counts of 2, 1 and 3 become starts 0, 2, 3, 6, so edge 1 owns slot 2.
// Removed faces are left out, and the index goes stale once faces or edges change.
void MeshBoolean::PrepareFacesOfEdges()
{
    m_edgeFaceStart.assign(m_edges.size() + 1, 0);
    for (const BooleanFace& face : m_faces)
        if (!face.removed)
            for (std::uint32_t e : face.edges)
                ++m_edgeFaceStart[e + 1];
    for (std::size_t e = 1; e < m_edgeFaceStart.size(); ++e)
        m_edgeFaceStart[e] += m_edgeFaceStart[e - 1];
    m_edgeFaceList.resize(m_edgeFaceStart.back());
    // A copy of the starts serves as the write position per edge, so the starts themselves stay
    // intact.
    std::vector<std::uint32_t> fill(m_edgeFaceStart.begin(), m_edgeFaceStart.end() - 1);
    for (std::uint32_t f = 0; f < m_faces.size(); ++f)
        if (!m_faces[f].removed)
            for (std::uint32_t e : m_faces[f].edges)
                m_edgeFaceList[fill[e]++] = f;
}

// Two points of a face that both belong to the same touching face lie on the cut between the two,
// so the segment joining them becomes an inside edge.
void MeshBoolean::PrepareFaceInsideEdges()
{
    std::vector<std::uint32_t> touching;
    std::map<std::uint32_t, bool> coplanar;
    for (auto& [f, data] : m_faceData) {
        if (m_faces[f].removed)
            continue;
        CollectTouchingFaces(f, touching, coplanar);
        for (const auto& [q, flat] : coplanar)
            if (flat)
                m_coplanarFaces[f].push_back(q);
        std::vector<std::vector<std::uint32_t>> facesOfPoint(data.points.size());
        for (std::size_t i = 0; i < data.points.size(); ++i)
            for (std::uint32_t q : touching)
                if (FaceUsesVertex(q, data.points[i]))
                    facesOfPoint[i].push_back(q);
        const BooleanFace& face = m_faces[f];
        for (std::size_t j = 0; j < data.points.size(); ++j)
            for (std::size_t k = j + 1; k < data.points.size(); ++k) {
                const std::uint32_t d = data.points[j];
                const std::uint32_t e = data.points[k];
                if (d == e)
                    continue;
                for (std::uint32_t q : facesOfPoint[j]) {
                    if (std::find(facesOfPoint[k].begin(), facesOfPoint[k].end(), q) == facesOfPoint[k].end())
                        continue;
                    // Against a coplanar face, any two shared points would pass, so the segment
                    // must be a border edge of that face. Otherwise the two planes meet in one
                    // line, and it is enough that the segment is not yet a border edge here.
                    const bool qualifies = coplanar[q] ? HasFaceEdge(q, d, e) : !HasFaceEdge(f, d, e);
                    if (!qualifies)
                        continue;
                    // A segment along one of the face's own sides is border, not inside.
                    const Math::PointD& pd = Position(d);
                    const Math::PointD& pe = Position(e);
                    const Math::PointD mid((pd.x + pe.x) / 2, (pd.y + pe.y) / 2, (pd.z + pe.z) / 2);
                    // The border test above misses segments spanning several border edges. With
                    // border edges 1-9 and 9-2 on one side, 1-2 is not among them, yet its middle
                    // lies on that side.
                    bool onSide = false;
                    for (int s = 0; s < 3 && !onSide; ++s)
                        onSide = SegmentDistance(mid, Position(face.Vertex(s)), Position(face.Vertex((s + 1) % 3)))
                            < m_tolerance;
                    if (!onSide)
                        data.insideEdges.push_back(AddEdge(d, e));
                    // One qualifying face settles the pair, so further faces sharing both points
                    // need not be checked.
                    break;
                }
            }
        SortUnique(data.insideEdges);
    }
    // What remains in points afterwards are those not used by any edge of the face. This has to
    // wait until the first loop is done with all faces, since FaceUsesVertex and AreFacesCoplanar
    // read the full lists of other faces there.
    for (auto& [f, data] : m_faceData) {
        if (m_faces[f].removed)
            continue;
        for (const auto* list : { &data.insideEdges, &data.borderEdges })
            for (std::uint32_t e : *list)
                for (const std::int32_t end : { m_edges[e].vertices.first, m_edges[e].vertices.second }) {
                    if (data.points.empty())
                        break;
                    const auto it = std::find(data.points.begin(), data.points.end(), static_cast<std::uint32_t>(end));
                    if (it != data.points.end())
                        data.points.erase(it);
                }
    }
}

// Gathers faces of the other operand through every kind of contact, on the sides, in the interior
// and at the corners. The inner keys say what was met: a vertex or an edge is followed to its
// faces, a face is taken directly.
void MeshBoolean::CollectTouchingFaces(std::uint32_t face, std::vector<std::uint32_t>& out,
    std::map<std::uint32_t, bool>& coplanar) const
{
    out.clear();
    coplanar.clear();
    const BooleanFace& f = m_faces[face];
    const bool o = f.fromOperandB;
    for (int k = 0; k < 3; ++k) {
        const auto found = m_coincidentVertices.find(f.Vertex(k));
        if (found != m_coincidentVertices.end())
            for (const auto& entry : found->second)
                AddParentFacesForVertex(entry.first, out, o);
    }
    for (int k = 0; k < 3; ++k) {
        const auto found = m_verticesOnEdges.find(f.edges[k]);
        if (found != m_verticesOnEdges.end())
            for (const auto& entry : found->second)
                AddParentFacesForVertex(entry.first, out, o);
    }
    for (int k = 0; k < 3; ++k) {
        const auto found = m_edgeCrossings.find(f.edges[k]);
        if (found != m_edgeCrossings.end())
            for (const auto& entry : found->second)
                AddFacesOfEdge(entry.first, out, o);
    }
    for (int k = 0; k < 3; ++k) {
        const auto found = m_edgeFaceCrossings.find(f.edges[k]);
        if (found != m_edgeFaceCrossings.end())
            for (const auto& entry : found->second)
                if (m_faces[entry.first].fromOperandB != o)
                    out.push_back(entry.first);
    }
    {
        const auto found = m_faceEdgeCrossings.find(face);
        if (found != m_faceEdgeCrossings.end())
            for (const auto& entry : found->second)
                AddFacesOfEdge(entry.first, out, o);
    }
    {
        const auto found = m_verticesInFaces.find(face);
        if (found != m_verticesInFaces.end())
            for (const auto& entry : found->second)
                AddParentFacesForVertex(entry.first, out, o);
    }
    // This face's own corners lying on an edge or in a face of the other operand.
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t v = f.Vertex(k);
        const auto edges = m_edgesHoldingVertex.find(v);
        if (edges != m_edgesHoldingVertex.end())
            for (std::uint32_t g : edges->second)
                AddFacesOfEdge(g, out, o);
        const auto faces = m_facesHoldingVertex.find(v);
        if (faces != m_facesHoldingVertex.end())
            for (std::uint32_t h : faces->second)
                if (!m_faces[h].removed && m_faces[h].fromOperandB != o)
                    out.push_back(h);
    }
    // One face is often reached through several contacts; removing repeats first means the
    // coplanarity test runs once per face.
    SortUnique(out);
    for (std::uint32_t h : out)
        coplanar[h] = AreFacesCoplanar(face, h);
}

// The flag names the operand of the asking face, whose own faces are skipped. Connections are
// stored in groups of three with the face number in the middle.
void MeshBoolean::AddParentFacesForVertex(std::uint32_t w, std::vector<std::uint32_t>& out, bool operandB) const
{
    if (w >= m_vertexConnections.size()) {
        Utils::Log("Something goes wrong in  GeometryJobBoolean::AddParentFacesForVertex");
        return;
    }
    const VertexConnections& list = m_vertexConnections[w];
    for (unsigned i = 0; i + 2 < list.GetCount(); i += 3) {
        const std::uint32_t face = list[i + 1];
        if (!m_faces[face].removed && m_faces[face].fromOperandB != operandB)
            out.push_back(face);
    }
}

void MeshBoolean::AddFacesOfEdge(std::uint32_t g, std::vector<std::uint32_t>& out, bool operandB) const
{
    // Edges added after the index was built have no entry in it and contribute no faces.
    if (g >= GetEdgeFacesSize())
        return;
    for (std::uint32_t face : GetEdgeFaces(g))
        if (!m_faces[face].removed && m_faces[face].fromOperandB != operandB)
            out.push_back(face);
}

// Three shared vertices are taken as proof of coplanarity; failing that, the corners are measured
// against the planes.
bool MeshBoolean::AreFacesCoplanar(std::uint32_t a, std::uint32_t b) const
{
    const auto pointsOf = [this](std::uint32_t f) {
        std::vector<std::uint32_t> points;
        const auto found = m_faceData.find(f);
        if (found != m_faceData.end()) {
            points = found->second.points;
            // The loop is added so that border vertices count even when they are no longer in the
            // point list. The sorting that follows is what set_intersection requires.
            points.insert(points.end(), found->second.borderLoop.begin(), found->second.borderLoop.end());
        } else {
            points = { m_faces[f].Vertex(0), m_faces[f].Vertex(1), m_faces[f].Vertex(2) };
        }
        SortUnique(points);
        return points;
    };
    const std::vector<std::uint32_t> pa = pointsOf(a);
    const std::vector<std::uint32_t> pb = pointsOf(b);
    std::vector<std::uint32_t> shared;
    std::set_intersection(pa.begin(), pa.end(), pb.begin(), pb.end(), std::back_inserter(shared));
    if (shared.size() >= 3)
        return true;
    const Math::PlaneD planeA = GetFacePlane(a);
    const Math::PlaneD planeB = GetFacePlane(b);
    // Both directions matter when sizes differ. With a tolerance of 0.001, a face of length 1 that
    // rises by 0.0005 passes against a large face's plane, but a corner of the large face 100 away
    // is 0.05 off the small one's plane and fails.
    for (int k = 0; k < 3; ++k)
        if (planeA.ClassifyPoint(Position(m_faces[b].Vertex(k)), m_tolerance) != 1
            || planeB.ClassifyPoint(Position(m_faces[a].Vertex(k)), m_tolerance) != 1)
            return false;
    return true;
}

// For a crossed face the point list decides, not the corners, because a coincident corner has been
// replaced there by the shared vertex.
bool MeshBoolean::FaceUsesVertex(std::uint32_t f, std::uint32_t v) const
{
    if (m_faces[f].removed)
        return false;
    const auto found = m_faceData.find(f);
    if (found != m_faceData.end())
        return std::binary_search(found->second.points.begin(), found->second.points.end(), v);
    return m_faces[f].Vertex(0) == v || m_faces[f].Vertex(1) == v || m_faces[f].Vertex(2) == v;
}

// Compares with the split border in either direction. A face without data gives false even for its
// own sides, so a coplanar face that is not crossed adds no inside edges to its partner.
bool MeshBoolean::HasFaceEdge(std::uint32_t f, std::uint32_t u, std::uint32_t w) const
{
    const auto found = m_faceData.find(f);
    if (found == m_faceData.end())
        return false;
    for (std::uint32_t e : found->second.borderEdges) {
        const auto a = static_cast<std::uint32_t>(m_edges[e].vertices.first);
        const auto b = static_cast<std::uint32_t>(m_edges[e].vertices.second);
        if ((a == u && b == w) || (a == w && b == u))
            return true;
    }
    return false;
}

} // namespace Zelk::Geometry
