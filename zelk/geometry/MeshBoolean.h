#pragma once

#include "zelk/geometry/BooleanFace.h"
#include "zelk/utils/EdgeIndexTable.h"
#include "zelk/utils/VertexConnections.h"
#include "zelk/math/Edge.h"
#include "zelk/math/PlaneD.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/MemoryPool.h"

#include <QMutex>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QThreadPool;

namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

// Union and difference of two closed triangle meshes given in one coordinate frame. Finds where the
// surfaces meet, cuts the crossed triangles along the curve, classifies every triangle against the
// other mesh and keeps what the operation asks for. One object serves one run.
class MeshBoolean {
public:
    enum Operation { Union = 0, Difference = 1, DifferenceDroppingUnreached = 2 };
    using ContactMap = std::map<std::uint32_t, std::map<std::uint32_t, std::uint32_t>>;
    using FacePair = std::pair<std::uint32_t, std::uint32_t>;
    // A face's unit plane (normal along (v1 - v0) x (v2 - v0)) and its box, made once for the
    // candidate search.
    struct FaceBound {
        double normal[3];
        double offset;
        double min[3];
        double max[3];
    };

    explicit MeshBoolean(double tolerance);
    ~MeshBoolean();
    MeshBoolean(const MeshBoolean&) = delete;
    MeshBoolean& operator=(const MeshBoolean&) = delete;

    // Operand 0 is A, 1 is B; positions already in the common frame.
    void SetOperand(int which, std::vector<Math::PointD> positions, std::vector<RenderableFace> faces);
    // Threads of the candidate search; 0 (the default) means twice the ideal thread count.
    void SetThreadCount(int count) { m_threadCount = count; }

    // False when a phase failed (logged); then GetResultFaces gives nothing. progress may be null.
    bool Run(int operation, Utils::Progress* progress);

    // Kept faces with state 10, in the working vertex numbering, wound like operand A was given.
    std::vector<WorkingFace> GetResultFaces() const;
    std::vector<WorkingVertexD>& GetVertices() { return m_vertices; }
    const std::vector<BooleanFace>& GetFaces() const { return m_faces; }
    unsigned GetResultFaceCount() const;
    // Signed: negative when operand A was wound clockwise seen from outside.
    double GetResultVolume() const;
    // Every directed edge of the kept faces is met once in the opposite direction.
    bool IsResultClosed() const;
    // The same for an operand as given (after degenerate faces are dropped).
    bool IsOperandClosed(int which) const { return m_operandClosed[which != 0 ? 1 : 0]; }
    const std::vector<FacePair>& GetCrossingCandidates() const { return m_crossingCandidates; }
    unsigned GetDegenerateFaceCount() const { return m_degenerateFaceCount; }
    double GetTolerance() const { return m_tolerance; }

    // Shared with the candidate jobs.
    const std::vector<WorkingVertexD>& GetVertexTable() const { return m_vertices; }
    const std::vector<BooleanFace>& GetFaceTable() const { return m_faces; }
    const std::vector<FaceBound>& GetFaceBounds() const { return m_faceBounds; }
    void MergeCandidates(const std::vector<FacePair>& pairs);

    // Angle-sum containment of x (moved onto the plane) in the closed loop of vertices.
    bool IsPointInPolygon(Math::PointD& x, const std::vector<std::uint32_t>& loop, const Math::PlaneD& plane) const;
    // Cosine of the turn at x from a towards b, or -2 minus it on the right of a seen along the normal.
    double GetTurnScore(const Math::PointD& a, const Math::PointD& x, const Math::PointD& b,
        const Math::PlaneD& plane) const;
    static void RemoveLoopSpikes(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& loop);

private:
    struct Input {
        std::vector<Math::PointD> positions;
        std::vector<RenderableFace> faces;
    };

    const Math::PointD& Position(std::uint32_t v) const { return m_vertices[v].vertex.position; }
    void StepProgress();
    static bool IsClosed(const std::vector<std::uint32_t>& triangles);
    bool IsOperandClosedByEdges(const BooleanOperandRange& range) const;

    // Working mesh (MeshBoolean.cpp).
    bool BuildWorkingMesh();
    void CheckDegenerateFaces();
    void CheckDegenerateEdges();
    bool PrepareVerticesBelongingToFacesAndEdgesData();
    bool AddVerticesBelongingToFaceAndEdgesData(std::uint32_t face, std::uint32_t side);
    std::uint32_t AddEdge(std::uint32_t a, std::uint32_t b);
    bool AddFace(std::uint32_t parent, std::uint32_t first, std::uint32_t second, std::uint32_t third);
    std::uint32_t FindOrAddVertex(const Math::PointD& p);
    void ResetBelongingFlags();
    void ApplyOperation();

    // Box trees and candidates (MeshBooleanCandidates.cpp).
    void PrepareBoxTree(BooleanOperandRange& range);
    void SplitBox(Math::BoundingBoxD& box, double cellSize, int& number, int depth);
    // The box's faces over a grid of count cells of the given size from its corner, each cell widened
    // by the tolerance.
    void DistributeFaces(Math::BoundingBoxD& box, const int count[3], const double cell[3], int& number);
    void StartCrossingCandidatesJobs();

    // Contacts (MeshBooleanCrossings.cpp).
    void FindVertexEdgeContacts();
    void FindEdgeEdgeCrossings();
    void FindEdgeFaceCrossings();
    void CheckVertexOnEdge(std::uint32_t edge, std::uint32_t v);
    void CheckEdgeEdgeCrossing(std::uint32_t e, std::uint32_t f);
    void CheckEdgeFaceCrossing(std::uint32_t face, const Math::PlaneD& plane, std::uint32_t e);
    void CheckVertexInFace(std::uint32_t face, const Math::PlaneD& plane, std::uint32_t v);
    static bool Has(const ContactMap& map, std::uint32_t a, std::uint32_t b);
    bool AreVerticesCoincident(std::uint32_t a, std::uint32_t b) const { return Has(m_coincidentVertices, a, b); }
    bool IsVertexOnEdge(std::uint32_t e, std::uint32_t v) const { return Has(m_verticesOnEdges, e, v); }
    bool HasEdgeCrossing(std::uint32_t e, std::uint32_t f) const { return Has(m_edgeCrossings, e, f); }
    Math::PlaneD GetFacePlane(std::uint32_t face) const; // through vertices 2, 1, 0: right-hand normal
    std::vector<std::uint32_t> GetFaceLoop(std::uint32_t face) const;

    // Face data (MeshBooleanFaceData.cpp).
    void AddCrossingPointsToFaceData();
    void IndexContactVertices();
    void CollectCoplanarFacesOfTouchedFaces();
    void PrepareFaceBorders();
    void CollectEdgePoints(std::uint32_t edge, std::uint32_t from, std::uint32_t to,
        std::vector<std::uint32_t>& points, bool& found);
    void ConnectEdgePoints(std::uint32_t face, std::vector<std::uint32_t> points);
    void PrepareFacesOfEdges();
    struct FaceRun {
        const std::uint32_t* first;
        const std::uint32_t* last;
        const std::uint32_t* begin() const { return first; }
        const std::uint32_t* end() const { return last; }
    };
    FaceRun GetEdgeFaces(std::uint32_t e) const
    {
        return { m_edgeFaceList.data() + m_edgeFaceStart[e], m_edgeFaceList.data() + m_edgeFaceStart[e + 1] };
    }
    std::uint32_t GetEdgeFacesSize() const
    {
        return m_edgeFaceStart.empty() ? 0u : static_cast<std::uint32_t>(m_edgeFaceStart.size() - 1);
    }
    void PrepareFaceInsideEdges();
    void CollectTouchingFaces(std::uint32_t face, std::vector<std::uint32_t>& out,
        std::map<std::uint32_t, bool>& coplanar) const;
    void AddParentFacesForVertex(std::uint32_t w, std::vector<std::uint32_t>& out, bool operandB) const;
    void AddFacesOfEdge(std::uint32_t g, std::vector<std::uint32_t>& out, bool operandB) const;
    bool AreFacesCoplanar(std::uint32_t a, std::uint32_t b) const;
    bool FaceUsesVertex(std::uint32_t f, std::uint32_t v) const;
    bool HasFaceEdge(std::uint32_t f, std::uint32_t u, std::uint32_t w) const;

    // Areas (MeshBooleanAreas.cpp).
    bool PrepareFaceDataForTriangulation();
    void SortInsideEdges(std::uint32_t face);
    bool PrepareFaceAreas(std::uint32_t face);
    bool PrepareFaceGetNextAreaEdge(const Math::PlaneD& plane, BooleanFaceData& data, std::uint32_t previous,
        std::uint32_t current, std::uint32_t& next) const;
    void AddInsideChainToAreaGraph(BooleanFaceData& data, std::uint32_t a);
    bool ConnectInsideEdgesIntoLists(std::vector<std::uint32_t>& edges,
        std::vector<std::vector<std::uint32_t>>& loops) const;
    bool MergeFaceAreasAndInsideAreas(BooleanFaceData& data, std::vector<std::vector<std::uint32_t>>& loops,
        const Math::PlaneD& plane) const;
    bool BridgeInsideArea(std::vector<std::uint32_t>& area, const std::vector<std::uint32_t>& loop,
        const Math::PlaneD& plane) const;
    bool IsAreaAlongNormal(const std::vector<std::uint32_t>& loop, Math::VectorD n) const;
    bool MergeFaceAreasAndInsideVertices(BooleanFaceData& data, const Math::PlaneD& plane) const;
    bool BridgeInsideVertex(std::vector<std::uint32_t>& area, std::uint32_t v, const Math::PlaneD& plane) const;
    bool IsBridgeBlocked(const Math::PointD& from, const Math::PointD& to, const std::vector<std::uint32_t>& list,
        std::uint32_t b, std::uint32_t m, const Math::PlaneD& plane, bool closed) const;

    // Retriangulation (MeshBooleanTriangulate.cpp).
    bool PrepareFaceDataTriangulate();
    bool Triangulate2D(const std::vector<std::uint32_t>& loop, std::uint32_t parent, const Math::PlaneD& plane);

    // Classification (MeshBooleanClassify.cpp).
    void PrepareFaceBelongingFlag();
    void ClassifyCoplanarFaces();
    int ClassifyByRayParity(const Math::PointD& p, bool againstOperandB) const;

    double m_tolerance;
    int m_threadCount = 0;
    int m_operation = Union;
    Utils::Progress* m_progress = nullptr;
    int m_progressStep = 0;
    Input m_input[2];
    bool m_flipped[2] = { false, false };
    bool m_operandClosed[2] = { false, false };

    BooleanOperandRange m_operandRange[2];
    std::vector<FacePair> m_crossingCandidates; // sorted: A's face, then B's
    std::vector<FaceBound> m_faceBounds;
    std::vector<WorkingVertexD> m_vertices;
    std::vector<BooleanFace> m_faces;
    std::vector<Edge> m_edges;
    // Live faces of each edge, flat: those of edge e from m_edgeFaceStart[e] to m_edgeFaceStart[e + 1].
    std::vector<std::uint32_t> m_edgeFaceStart;
    std::vector<std::uint32_t> m_edgeFaceList;
    Utils::MemoryPool m_memoryPool;
    std::deque<VertexConnections> m_vertexConnections;
    Utils::EdgeIndexTable m_edgeIndexMap;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_addedVertexGrid;
    ContactMap m_coincidentVertices;
    ContactMap m_verticesOnEdges;
    ContactMap m_edgeCrossings;
    ContactMap m_verticesInFaces;
    ContactMap m_faceEdgeCrossings;
    ContactMap m_edgeFaceCrossings;
    std::unordered_map<std::uint32_t, std::uint32_t> m_parentFaces;
    std::map<std::uint32_t, BooleanFaceData> m_faceData;
    std::map<std::uint32_t, std::vector<std::uint32_t>> m_coplanarFaces; // touched face -> coplanar faces
    // Operand vertices lying on an edge or in a face of the other operand: vertex -> those edges, faces.
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_edgesHoldingVertex;
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> m_facesHoldingVertex;
    std::vector<std::uint32_t> m_operandTriangles[2]; // corner triples of each operand before the cuts
    unsigned m_degenerateFaceCount = 0;
    std::uint32_t m_inputVertexCount = 0;
    std::uint32_t m_inputFaceCount = 0;
    std::unique_ptr<QThreadPool> m_threadPool;
    QMutex m_mutex;
};

} // namespace Zelk::Geometry
