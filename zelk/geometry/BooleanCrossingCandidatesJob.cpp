/*
 * Finds pairs of faces from two box trees that may cross. The recursion descends the first tree to
 * its leaves, then the second, and drops branches whose boxes are apart. At two leaves the faces
 * are sorted and swept along x, and each pair that passes the box and plane tests goes into a list
 * of the job's own. run hands that list to the owner in one call at the end, and the owner's
 * tables are only read before that.
 */
#include "zelk/geometry/BooleanCrossingCandidatesJob.h"

#include "zelk/math/BoundingBoxD.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

// Boxes that merely touch count as overlapping, so faces meeting exactly at a box border are kept.
bool BoxesOverlap(const Math::BoundingBoxD& a, const Math::BoundingBoxD& b)
{
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y
        && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

} // namespace

BooleanCrossingCandidatesJob::BooleanCrossingCandidatesJob(MeshBoolean* owner, const Math::BoundingBoxD* node,
    const Math::BoundingBoxD* other, bool nodeIsOperandB)
    : m_owner(owner)
    , m_vertices(owner->GetVertexTable())
    , m_faces(owner->GetFaceTable())
    , m_bounds(owner->GetFaceBounds())
    , m_node(node)
    , m_other(other)
    , m_tolerance(owner->GetTolerance())
    , m_nodeIsOperandB(nodeIsOperandB)
{
    setAutoDelete(true);
}

void BooleanCrossingCandidatesJob::run()
{
    CollectCandidates(*m_node, *m_other);
    m_owner->MergeCandidates(m_localCandidates);
}

bool BooleanCrossingCandidatesJob::MayFacesCross(const std::vector<WorkingVertexD>& vertices,
    const BooleanFace& first, const MeshBoolean::FaceBound& firstBound, const BooleanFace& second,
    const MeshBoolean::FaceBound& secondBound, double tolerance)
{
    for (int a = 0; a < 3; ++a)
        if (firstBound.min[a] > secondBound.max[a] + tolerance || secondBound.min[a] > firstBound.max[a] + tolerance)
            return false;
    // Sorts a vertex into 0 below the plane, 1 on it within the tolerance, or 2 above it. With a
    // tolerance of 0.01, distances of -0.5, 0.005 and 3 give 0, 1 and 2.
    const auto side = [&vertices, tolerance](const MeshBoolean::FaceBound& plane, std::uint32_t v) {
        const Math::PointD& p = vertices[v].vertex.position;
        const double s = plane.normal[0] * p.x + plane.normal[1] * p.y + plane.normal[2] * p.z + plane.offset;
        return s < -tolerance ? 0 : (s > tolerance ? 2 : 1);
    };
    const int f0 = side(secondBound, first.Vertex(0));
    const int f1 = side(secondBound, first.Vertex(1));
    const int f2 = side(secondBound, first.Vertex(2));
    // Only three vertices on the same open side rule the pair out. Sides 0, 0, 1 touch the plane
    // and stay, and so do 1, 1, 1, which are coplanar faces.
    if (f0 == f1 && f1 == f2 && f0 != 1)
        return false;
    const int s0 = side(firstBound, second.Vertex(0));
    const int s1 = side(firstBound, second.Vertex(1));
    const int s2 = side(firstBound, second.Vertex(2));
    return !(s0 == s1 && s1 == s2 && s0 != 1);
}

void BooleanCrossingCandidatesJob::CollectCandidates(const Math::BoundingBoxD& node, const Math::BoundingBoxD& other)
{
    if (!BoxesOverlap(node, other))
        return;
    if (!node.children.empty()) {
        for (const Math::BoundingBoxD& child : node.children)
            CollectCandidates(child, other);
        return;
    }
    if (!other.children.empty()) {
        for (const Math::BoundingBoxD& child : other.children)
            CollectCandidates(node, child);
        return;
    }
    // Sweep along x over both leaves' faces sorted by their lowest x: a pair is tested once, when the
    // later-starting face is met while the other's x range is still open.
    SortByLowestX(node.faces, m_nodeOrder);
    SortByLowestX(other.faces, m_otherOrder);
    const std::size_t n1 = m_nodeOrder.size();
    const std::size_t n2 = m_otherOrder.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n1 && j < n2) {
        const MeshBoolean::FaceBound& a = m_bounds[m_nodeOrder[i]];
        const MeshBoolean::FaceBound& b = m_bounds[m_otherOrder[j]];
        // The face that starts first is tested against the others from the current position on,
        // then retired. With no tolerance, a face from x = 0 to 2 meets faces starting at 1 and
        // 1.5 and stops at one starting at 3; the sort makes that early stop valid.
        if (a.min[0] <= b.min[0]) {
            for (std::size_t k = j; k < n2 && m_bounds[m_otherOrder[k]].min[0] <= a.max[0] + m_tolerance; ++k)
                TestPair(m_nodeOrder[i], m_otherOrder[k]);
            ++i;
        } else {
            for (std::size_t k = i; k < n1 && m_bounds[m_nodeOrder[k]].min[0] <= b.max[0] + m_tolerance; ++k)
                TestPair(m_nodeOrder[k], m_otherOrder[j]);
            ++j;
        }
    }
}

// The order vectors are members that keep their capacity from one leaf pair to the next. Removed
// faces are left out here, so the sweep does not check for them.
void BooleanCrossingCandidatesJob::SortByLowestX(const std::vector<int>& faces, std::vector<std::uint32_t>& order) const
{
    order.clear();
    for (int f : faces)
        if (!m_faces[static_cast<std::size_t>(f)].removed)
            order.push_back(static_cast<std::uint32_t>(f));
    std::sort(order.begin(), order.end(),
        [this](std::uint32_t p, std::uint32_t q) { return m_bounds[p].min[0] < m_bounds[q].min[0]; });
}

void BooleanCrossingCandidatesJob::TestPair(std::uint32_t f1, std::uint32_t f2)
{
    if (!MayFacesCross(m_vertices, m_faces[f1], m_bounds[f1], m_faces[f2], m_bounds[f2], m_tolerance))
        return;
    // Keeps the face of operand B second in the pair, whichever operand's tree was split into
    // jobs.
    if (m_nodeIsOperandB)
        m_localCandidates.emplace_back(f2, f1);
    else
        m_localCandidates.emplace_back(f1, f2);
}

} // namespace Zelk::Geometry
