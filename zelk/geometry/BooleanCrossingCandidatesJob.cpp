#include "zelk/geometry/BooleanCrossingCandidatesJob.h"

#include "zelk/math/BoundingBoxD.h"
#include "zelk/math/PlaneD.h"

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
    const BooleanFace& first, const BooleanFace& second, double tolerance)
{
    const auto position = [&vertices](const BooleanFace& f, int k) -> const Math::PointD& {
        return vertices[f.Vertex(k)].vertex.position;
    };
    Math::PlaneD firstPlane;
    Math::PlaneD secondPlane;
    firstPlane.SetByPoints(position(first, 0), position(first, 1), position(first, 2));
    secondPlane.SetByPoints(position(second, 0), position(second, 1), position(second, 2));
    int sides[6];
    for (int k = 0; k < 3; ++k) {
        sides[k] = secondPlane.ClassifyPoint(position(first, k), tolerance);
        sides[3 + k] = firstPlane.ClassifyPoint(position(second, k), tolerance);
    }
    const auto oneSide = [](const int* s) { return s[0] == s[1] && s[1] == s[2] && s[0] != 1; };
    return !oneSide(sides) && !oneSide(sides + 3);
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
            if (second.removed || !MayFacesCross(m_vertices, first, second, m_tolerance))
                continue;
            const auto a = static_cast<std::uint32_t>(m_nodeIsOperandB ? f2 : f1);
            const auto b = static_cast<std::uint32_t>(m_nodeIsOperandB ? f1 : f2);
            m_localCandidates.emplace_back(a, b);
        }
    }
}

} // namespace Zelk::Geometry
