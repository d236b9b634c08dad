// Classification of the faces of both operands against the other operand after the cuts: faces
// lying on the other surface, seeds at the intersection curve, regions up to the curve, and ray
// parity for regions the curve does not reach.
#include "zelk/geometry/MeshBoolean.h"

#include "zelk/utils/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// Settles how the live faces of each operand lie relative to the other one and stores the answer
// in belonging: 10 behind its surface, 11 in front of it, 12 or 13 for faces lying on it.
// ClassifyCoplanarFaces has to come first, because PrepareFaceBelongingFlag takes a nonzero
// belonging as settled and builds its regions from the faces still at 0. Pieces along the curve
// then vote for their region, and ClassifyByRayParity answers where the votes give no majority.
// The edge-to-face index must match the current faces, since both regions and votes walk it.
Math::VectorD Direction(const Math::PointD& to, const Math::PointD& from)
{
    return Math::VectorD(to.x - from.x, to.y - from.y, to.z - from.z);
}

Math::VectorD RightHandNormal(const Math::PointD& a, const Math::PointD& b, const Math::PointD& c)
{
    Math::VectorD n = Direction(b, a).Cross(Direction(c, a));
    n.Normalize();
    return n;
}

// Ray from o along d against triangle a, b, c: 1 hit, 0 miss, -1 too close to an edge to tell.
int RayHitsTriangle(const Math::PointD& o, const Math::VectorD& d, const Math::PointD& a, const Math::PointD& b,
    const Math::PointD& c)
{
    // Solves o + t d = a + u e1 + v e2 by Cramer's rule: u and v are weights within the triangle,
    // t is the position along the ray in units of d.
    const Math::VectorD e1 = Direction(b, a);
    const Math::VectorD e2 = Direction(c, a);
    const Math::VectorD p = d.Cross(e2);
    const double det = e1.Dot(p);
    const double scale = e1.Length() * e2.Length();
    // The limit is relative to the side lengths, so it does not depend on the model's scale. A ray
    // parallel to the plane and a triangle without area both end here as a miss, before the
    // division by det.
    if (std::fabs(det) <= 1e-12 * scale)
        return 0;
    const double inv = 1.0 / det;
    const Math::VectorD s = Direction(o, a);
    const double u = s.Dot(p) * inv;
    const Math::VectorD q = s.Cross(e1);
    const double v = d.Dot(q) * inv;
    const double t = e2.Dot(q) * inv;
    constexpr double kEdge = 1e-9;
    if (u < -kEdge || v < -kEdge || u + v > 1.0 + kEdge || t < 0.0)
        return 0;
    // A hit on a shared edge could count for both neighbours or for neither and spoil the parity,
    // so the caller is told to try another direction. With u = 0.3, v = 0 gives -1 and v = 0.3
    // gives 1.
    if (u < kEdge || v < kEdge || u + v > 1.0 - kEdge)
        return -1;
    return 1;
}

// Barycentric containment of x, taken in the triangle's plane; points on its sides count as inside.
bool IsPointInTriangle(const Math::PointD& x, const Math::PointD& a, const Math::PointD& b, const Math::PointD& c)
{
    const Math::VectorD n = Direction(b, a).Cross(Direction(c, a));
    const double nn = n.Dot(n);
    if (nn == 0.0)
        return false;
    const Math::PointD* corners[3] = { &a, &b, &c };
    for (int k = 0; k < 3; ++k) {
        const Math::PointD& p = *corners[k];
        const Math::PointD& q = *corners[(k + 1) % 3];
        // This is the weight of the corner opposite side p-q, negative beyond that side. For
        // corners (0,0,0), (1,0,0), (0,1,0) and x = (0.25,0.25,0) the three values are 0.25, 0.5
        // and 0.25, so x is inside.
        if (Direction(q, p).Cross(Direction(x, p)).Dot(n) / nn < -1e-9)
            return false;
    }
    return true;
}

} // namespace

// The centre stands for the whole face. A face that matches no coplanar partner keeps its
// belonging and is left to the regions.
void MeshBoolean::ClassifyCoplanarFaces()
{
    for (std::uint32_t f = 0; f < m_faces.size(); ++f) {
        BooleanFace& face = m_faces[f];
        if (face.removed)
            continue;
        // Coplanar partners are stored under the face as it was before cutting, so a piece has to
        // look them up through its parent.
        const auto parent = m_parentFaces.find(f);
        const std::uint32_t source = parent != m_parentFaces.end() ? parent->second : f;
        const auto coplanar = m_coplanarFaces.find(source);
        if (coplanar == m_coplanarFaces.end())
            continue;
        const Math::PointD& a = Position(face.Vertex(0));
        const Math::PointD& b = Position(face.Vertex(1));
        const Math::PointD& c = Position(face.Vertex(2));
        const Math::PointD centre((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3);
        const Math::VectorD normal = RightHandNormal(a, b, c);
        for (std::uint32_t q : coplanar->second) {
            const BooleanFace& other = m_faces[q];
            const Math::PlaneD plane = GetFacePlane(q);
            // A result of 1 means on the plane within the tolerance. That alone is not enough, as
            // a coplanar face may lie beside this one; the projected centre must also fall inside
            // it.
            if (plane.ClassifyPoint(centre, m_tolerance) != 1)
                continue;
            if (!IsPointInTriangle(plane.ProjectPoint(centre), Position(other.Vertex(0)), Position(other.Vertex(1)),
                    Position(other.Vertex(2))))
                continue;
            // Both normals use the same corner order. The plane from GetFacePlane is built from
            // the reversed order and is not used for the comparison. Normals (0,0,1) and (0,0,-1)
            // give a product of -1 and so 13.
            const Math::VectorD otherNormal
                = RightHandNormal(Position(other.Vertex(0)), Position(other.Vertex(1)), Position(other.Vertex(2)));
            face.belonging = normal.Dot(otherNormal) > 0.0 ? 12 : 13;
            break;
        }
    }
}

// An odd number of hits means inside (10), an even number outside (11), which presumes that the
// operand's triangles form a closed surface. The result is 0 if all directions come too close to
// an edge; an empty triangle list gives 11 with zero hits.
int MeshBoolean::ClassifyByRayParity(const Math::PointD& p, bool againstOperandB) const
{
    const std::vector<std::uint32_t>& triangles = m_operandTriangles[againstOperandB ? 1 : 0];
    static const Math::VectorD kDirections[] = { Math::VectorD(0.5773, 0.5774, 0.5775), Math::VectorD(-0.3141, 0.8129, 0.4903),
        Math::VectorD(0.7071, -0.1234, -0.6963), Math::VectorD(-0.2718, -0.6180, 0.7380),
        Math::VectorD(0.1111, 0.9876, -0.1100) };
    for (const Math::VectorD& d : kDirections) {
        int hits = 0;
        bool unclear = false;
        for (std::size_t i = 0; i + 2 < triangles.size() && !unclear; i += 3) {
            const int hit = RayHitsTriangle(p, d, Position(triangles[i]), Position(triangles[i + 1]), Position(triangles[i + 2]));
            if (hit < 0)
                unclear = true;
            hits += hit > 0 ? 1 : 0;
        }
        if (!unclear)
            return hits % 2 == 1 ? 10 : 11;
    }
    return 0;
}

// The side can change only where the surfaces meet, so one answer per region serves all its faces,
// and few rays are needed.
void MeshBoolean::PrepareFaceBelongingFlag()
{
    const auto faceCount = static_cast<std::uint32_t>(m_faces.size());
    // Curve edges: live faces of both operands meet there.
    std::vector<bool> crossing(m_edges.size(), false);
    std::vector<std::uint32_t> crossingEdges;
    for (std::uint32_t e = 0; e < GetEdgeFacesSize(); ++e) {
        bool a = false;
        bool b = false;
        for (std::uint32_t f : GetEdgeFaces(e)) {
            if (m_faces[f].removed)
                continue;
            (m_faces[f].fromOperandB ? b : a) = true;
        }
        if (a && b) {
            crossing[e] = true;
            crossingEdges.push_back(e);
        }
    }

    // Regions: faces of one operand joined across edges that are not on the curve. Faces lying on
    // the other surface are classified already and stay out of the regions.
    constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<std::uint32_t> region(faceCount, kNone);
    std::vector<std::uint32_t> regionSeed;
    std::vector<std::uint32_t> stack;
    for (std::uint32_t s = 0; s < faceCount; ++s) {
        if (m_faces[s].removed || region[s] != kNone || m_faces[s].belonging != 0)
            continue;
        const auto id = static_cast<std::uint32_t>(regionSeed.size());
        regionSeed.push_back(s);
        // A face is marked before it goes on the stack, here and below, so one reachable over
        // several edges is pushed once.
        region[s] = id;
        stack.assign(1, s);
        while (!stack.empty()) {
            const std::uint32_t f = stack.back();
            stack.pop_back();
            for (std::uint32_t e : m_faces[f].edges) {
                if (crossing[e])
                    continue;
                for (std::uint32_t g : GetEdgeFaces(e)) {
                    const BooleanFace& other = m_faces[g];
                    if (other.removed || region[g] != kNone || other.belonging != 0
                        || other.fromOperandB != m_faces[s].fromOperandB)
                        continue;
                    region[g] = id;
                    stack.push_back(g);
                }
            }
        }
    }

    // Seeds: at a curve edge, the free vertex of a piece against the plane of the other operand's
    // face there, when all of the other operand's faces at the edge agree.
    std::vector<std::array<int, 2>> votes(regionSeed.size(), { 0, 0 });
    for (std::uint32_t e : crossingEdges) {
        const auto d = static_cast<std::uint32_t>(m_edges[e].vertices.first);
        const auto w = static_cast<std::uint32_t>(m_edges[e].vertices.second);
        for (std::uint32_t h : GetEdgeFaces(e)) {
            const BooleanFace& piece = m_faces[h];
            if (piece.removed || region[h] == kNone)
                continue;
            // If the piece has no third distinct corner, this stays at an end of the curve edge.
            std::uint32_t free = d;
            for (int k = 0; k < 3; ++k)
                if (piece.Vertex(k) != d && piece.Vertex(k) != w)
                    free = piece.Vertex(k);
            // Here -1 means no face of the other operand seen yet and 0 means undecided; neither
            // is counted. At a sharp edge the vertex may be behind one face and in front of the
            // other: sides 10 and 11 then give 0 rather than a guess.
            int vote = -1;
            for (std::uint32_t g : GetEdgeFaces(e)) {
                const BooleanFace& other = m_faces[g];
                if (other.removed || other.fromOperandB == piece.fromOperandB)
                    continue;
                const auto parent = m_parentFaces.find(g);
                // The plane comes from the uncut parent, whose corners lie further apart than
                // those of a narrow piece and give a steadier normal.
                const BooleanFace& source = m_faces[parent != m_parentFaces.end() ? parent->second : g];
                const Math::PointD& origin = Position(source.Vertex(0));
                const Math::VectorD n
                    = RightHandNormal(origin, Position(source.Vertex(1)), Position(source.Vertex(2)));
                const double distance = Direction(Position(free), origin).Dot(n);
                const int side = distance < -m_tolerance ? 10 : (distance > m_tolerance ? 11 : 0);
                if (side == 0 || (vote != -1 && vote != side)) {
                    vote = 0;
                    break;
                }
                vote = side;
            }
            if (vote > 0)
                ++votes[region[h]][vote == 10 ? 0 : 1];
        }
    }

    // The largest face of each region, for the ray.
    std::vector<std::uint32_t> largest(regionSeed);
    // Starting at -1 lets even a face of zero area replace the seed. The value compared is twice
    // the area, which does not alter the order.
    std::vector<double> largestArea(regionSeed.size(), -1.0);
    for (std::uint32_t f = 0; f < faceCount; ++f) {
        if (region[f] == kNone)
            continue;
        const BooleanFace& face = m_faces[f];
        const double area = Direction(Position(face.Vertex(1)), Position(face.Vertex(0)))
                                .Cross(Direction(Position(face.Vertex(2)), Position(face.Vertex(0))))
                                .Length();
        if (area > largestArea[region[f]]) {
            largestArea[region[f]] = area;
            largest[region[f]] = f;
        }
    }
    int disagreements = 0;
    for (std::uint32_t id = 0; id < regionSeed.size(); ++id) {
        int value = 0;
        // The majority decides and a tie falls through to the ray: votes of 3 to 1 give 10, votes
        // of 2 to 2 give 0. Mixed votes are counted for the log message in both cases.
        if (votes[id][0] > votes[id][1])
            value = 10;
        else if (votes[id][1] > votes[id][0])
            value = 11;
        if (votes[id][0] != 0 && votes[id][1] != 0)
            ++disagreements;
        if (value == 0) {
            // The curve does not reach this region (or says nothing clear): ask a ray from the
            // middle of its largest face.
            const BooleanFace& face = m_faces[largest[id]];
            const Math::PointD& a = Position(face.Vertex(0));
            const Math::PointD& b = Position(face.Vertex(1));
            const Math::PointD& c = Position(face.Vertex(2));
            value = ClassifyByRayParity(Math::PointD((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3),
                !face.fromOperandB);
        }
        // From here on regionSeed holds the region's result instead of its first face; largest
        // already has its own copy of the face numbers.
        regionSeed[id] = static_cast<std::uint32_t>(value);
    }
    if (disagreements != 0)
        Utils::Log("Values not ok");
    for (std::uint32_t f = 0; f < faceCount; ++f)
        if (region[f] != kNone)
            m_faces[f].belonging = static_cast<int>(regionSeed[region[f]]);
}

} // namespace Zelk::Geometry
