#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/PointD.h"
#include "zelk/meshlib/CheapestPath.h"

#include <vector>

namespace Zelk::Contours {

class ClickTube;
class ContourScene;
struct ContourMesh;

// The shortest-path search data of one scene object: one search record per vertex and the vertex
// neighbour lists, built once per object and job; the records are reset and the region marked
// before every contour segment. The object is found through the scene by its type code, so the
// data never holds a pointer into a mesh that may change between segments.
class GeometryObjectHelperData {
public:
    using VertexRecord = MeshLib::CheapestPathRecord;

    GeometryObjectHelperData(ContourScene* scene, int typeCode);

    ContourScene* GetScene() const { return m_scene; }
    int GetTypeCode() const { return m_typeCode; }
    // False when the scene has no usable object of the type code.
    bool GetMesh(ContourMesh& mesh, bool withConcavity) const;

    // The cost per unit of length of a path step onto a vertex, from the vertex's concavity value
    // (0.5 flat, up to 6 on a concave crease, down to 0 on a convex ridge): the value mirrored about
    // the flat 0.5, so a crease is cheap and a ridge dear, a path keeps to the gum line round a
    // crown instead of cutting across its side.
    static double PathWeight(double concavity);
    // A path weight under this is a crease (a flat surface weighs 0.5): a crown's foot, and the
    // valley where two crowns' feet meet.
    static constexpr double kCreaseWeight = 0.3;
    // The path weight of every vertex of the mesh (which must have its concavity), made once for
    // the object's concavity values and kept while they stay.
    const std::vector<double>& GetPathWeights(const ContourMesh& mesh);

    // One list per vertex of the vertices sharing a face with it, in the order first met over the
    // faces; done by the constructor. False without an object.
    bool BuildNeighbourLists();
    const MeshLib::VertexNeighbours& GetNeighbours() const { return m_neighbours; }
    // The length of the edge to each neighbour, entry by entry.
    const std::vector<double>& GetNeighbourDistances() const { return m_distances; }

    // Every record reset (not settled, out of the region, no previous, distance 100000); the
    // corners of the region faces marked in the region. False without an object or memory.
    bool ClearShortestPathVertexData(const std::vector<unsigned>& regionFaces);
    // Every record reset and in the region: the whole object is searched.
    bool MarkWholeObject();
    std::vector<VertexRecord>& GetRecords() { return m_records; }
    const std::vector<VertexRecord>& GetRecords() const { return m_records; }

    // Region vertices more than 1.5 on the far side of the plane through the segment S-E and the
    // axis point B leave the region, so a path between two reference points keeps to one side.
    void ExcludeBelowSegmentPlane(const Math::Point& a, const Math::Point& b, const Math::Point& s, const Math::Point& e);
    // Region vertices inside the elliptic cylinder between the reference points leave the region,
    // keeping the path off the middle of the tooth. Nothing when either half-width is 0 or less.
    void ExcludeMeasurementZone(const Math::Point& a, const Math::Point& b, const Math::Point& r0, const Math::Point& r1,
        const Math::Point& r2, const Math::Point& r3);

    // Region vertices outside the tube leave the region: a path between two clicks keeps to it.
    void KeepToTube(const ClickTube& tube);

private:
    ContourScene* m_scene;
    int m_typeCode;
    std::vector<VertexRecord> m_records;
    MeshLib::VertexNeighbours m_neighbours;
    std::vector<double> m_distances;
    std::vector<double> m_pathWeights;
    const double* m_pathWeightSource = nullptr;
};

} // namespace Zelk::Contours
