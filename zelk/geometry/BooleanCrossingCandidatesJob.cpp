#include "zelk/geometry/BooleanCrossingCandidatesJob.h"

#include "zelk/math/BoundingBoxD.h"

namespace Zelk::Geometry {

namespace {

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
    const auto side = [&vertices, tolerance](const MeshBoolean::FaceBound& plane, std::uint32_t v) {
        const Math::PointD& p = vertices[v].vertex.position;
        const double s = plane.normal[0] * p.x + plane.normal[1] * p.y + plane.normal[2] * p.z + plane.offset;
        return s < -tolerance ? 0 : (s > tolerance ? 2 : 1);
    };
    const int f0 = side(secondBound, first.Vertex(0));
    const int f1 = side(secondBound, first.Vertex(1));
    const int f2 = side(secondBound, first.Vertex(2));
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
    for (int f1 : node.faces) {
        const BooleanFace& first = m_faces[static_cast<std::size_t>(f1)];
        if (first.removed)
            continue;
        for (int f2 : other.faces) {
            const BooleanFace& second = m_faces[static_cast<std::size_t>(f2)];
            if (second.removed
                || !MayFacesCross(m_vertices, first, m_bounds[static_cast<std::size_t>(f1)], second,
                    m_bounds[static_cast<std::size_t>(f2)], m_tolerance))
                continue;
            const auto a = static_cast<std::uint32_t>(m_nodeIsOperandB ? f2 : f1);
            const auto b = static_cast<std::uint32_t>(m_nodeIsOperandB ? f1 : f2);
            m_localCandidates.emplace_back(a, b);
        }
    }
}

} // namespace Zelk::Geometry
