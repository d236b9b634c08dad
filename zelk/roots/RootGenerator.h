#pragma once

#include "zelk/meshlib/PointerLoop.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace MeshLib {
class Mesh;
class Vertex;
} // namespace MeshLib

namespace Zelk::Roots {

// What a root is grown from: the tooth's index (0 to 31), its jaw, and from its bracket record
// the two long-axis points and the four reference points.
struct RootToothAxis {
    unsigned toothIndex = 0;
    bool upperJaw = true;
    glm::dvec3 longAxis[2] {};
    glm::dvec3 references[4] {};
};

// Gives one segmented crown a root: a template root placed on the tooth's long axis, bridged to
// the crown's open border, the rest filled and the seam smoothed, every new vertex coloured with
// the crown's mean colour. Lives for one call; the scene makes one per mouse move of a dragged
// long-axis point.
class RootGenerator {
public:
    // mesh: the tooth's working mesh, rebuilt by Create; original: the tooth's unedited mesh,
    // from which whatever an earlier run added is dropped. Neither is owned nor may be null.
    RootGenerator(const RootToothAxis& tooth, MeshLib::Mesh* mesh, MeshLib::Mesh* original);

    // Restores the crown from the original and grows the root on it. True when the working mesh
    // was rebuilt and the tooth should take it over; false (with a debug line) when a run is
    // already going or the crown has no open border, the mesh then being the bare crown.
    bool Create();

    // The template root of the tooth turned into its frame, its crown cut off 2 beyond p (away
    // from q), its width scaled across the axis to the crown's border and centred on it. Empty,
    // with a log line, when the template is empty or its cut leaves no open border.
    std::unique_ptr<MeshLib::Mesh> BuildRootMesh(const glm::dvec3& p, const glm::dvec3& q) const;
    // Smooths the crown's border and, where it crosses the plane across the axis exactly four
    // times, zips the two notches between the crossings.
    void CloseBoundaryNotches();
    // Columns of nine points from each root border vertex toward the crown border where the plane
    // of the axis and the vertex meets it, strips between the columns, the gaps filled and the
    // seam smoothed.
    void BridgeRootToCrown(const MeshLib::PointerLoop<MeshLib::Vertex>& crown,
        const MeshLib::PointerLoop<MeshLib::Vertex>& root, const glm::dvec3& p0, const glm::dvec3& axis);
    // Sparse triangles from every fifteenth crown border edge to the nearest vertex of the last
    // ring; the hole filling closes the gaps between them.
    void StitchBridgeToCrown(const MeshLib::PointerLoop<MeshLib::Vertex>& crown,
        const std::vector<MeshLib::Vertex*>& lastRing);

    const glm::dvec3& GetLongAxisPoint(int index) const { return m_axis[index == 0 ? 0 : 1]; }

    // The loop's first vertex (the one of lowest index), so that runs on equal meshes walk alike,
    // and its vertices from there in loop order.
    static MeshLib::Vertex* GetFirst(const MeshLib::PointerLoop<MeshLib::Vertex>& loop);
    static std::vector<MeshLib::Vertex*> GetPath(const MeshLib::PointerLoop<MeshLib::Vertex>& loop);

private:
    // The crown's border, found once while the crown is unchanged.
    const MeshLib::PointerLoop<MeshLib::Vertex>& GetCrownLoop() const;

    RootToothAxis m_tooth;
    MeshLib::Mesh* m_mesh;
    MeshLib::Mesh* m_original;
    glm::dvec3 m_axis[2];
    bool m_busy = false;
    mutable MeshLib::PointerLoop<MeshLib::Vertex> m_crownLoop;
    mutable bool m_crownLoopKnown = false;
};

} // namespace Zelk::Roots
