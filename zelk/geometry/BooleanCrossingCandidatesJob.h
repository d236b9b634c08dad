#pragma once

#include "zelk/geometry/MeshBoolean.h"

#include <QRunnable>

namespace Zelk::Math {
class BoundingBoxD;
}

namespace Zelk::Geometry {

// One piece of the crossing-candidate search of a mesh boolean: the face pairs between one subtree
// of an operand's box tree and the other operand's tree whose triangles are not cleanly separated by
// either triangle's plane. Collects privately, then merges into the boolean once. The pool deletes it.
class BooleanCrossingCandidatesJob : public QRunnable {
public:
    BooleanCrossingCandidatesJob(MeshBoolean* owner, const Math::BoundingBoxD* node, const Math::BoundingBoxD* other,
        bool nodeIsOperandB);

    void run() override;
    void CollectCandidates(const Math::BoundingBoxD& node, const Math::BoundingBoxD& other);
    // True when the two triangles may cross: their boxes meet and neither lies strictly on one side
    // of the other's plane.
    static bool MayFacesCross(const std::vector<WorkingVertexD>& vertices, const BooleanFace& first,
        const MeshBoolean::FaceBound& firstBound, const BooleanFace& second, const MeshBoolean::FaceBound& secondBound,
        double tolerance);

private:
    void SortByLowestX(const std::vector<int>& faces, std::vector<std::uint32_t>& order) const;
    void TestPair(std::uint32_t f1, std::uint32_t f2);

    MeshBoolean* m_owner;
    const std::vector<WorkingVertexD>& m_vertices;
    const std::vector<BooleanFace>& m_faces;
    const std::vector<MeshBoolean::FaceBound>& m_bounds;
    const Math::BoundingBoxD* m_node;
    const Math::BoundingBoxD* m_other;
    double m_tolerance;
    bool m_nodeIsOperandB;
    std::vector<MeshBoolean::FacePair> m_localCandidates;
    std::vector<std::uint32_t> m_nodeOrder;
    std::vector<std::uint32_t> m_otherOrder;
};

} // namespace Zelk::Geometry
