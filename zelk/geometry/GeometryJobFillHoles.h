#pragma once

#include "zelk/geometry/GeometryJob.h"
#include "zelk/math/Edge.h"
#include "zelk/math/Plane.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"

#include <cstdint>
#include <list>
#include <set>
#include <vector>

namespace Zelk::Geometry {

class GeometryObject;
class VertexConnections;

// One node of the surface laid over the largest opening.
struct SurfaceGridPoint {
    bool inside = false;
    bool rowHeightFound = false;
    bool columnHeightFound = false;
    Math::Point averaged;
    Math::Point position;
    Math::Point rowHeight;
    Math::Point columnHeight;
    float columnWeight = 1.0f;
    float rowWeight = 1.0f;
    std::uint32_t vertexIndex = 0;
    std::set<std::uint32_t> loopVertices;
};

// Where a loop edge crosses a row or column plane of the surface grid.
struct SurfaceClipPoint {
    Math::Point crossing;
    Math::Vector direction;
    bool found = false;
    float bestDistance = 10000.0f;
    int row = 0;
    int column = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

// Closes an open scan: copies its mesh, trims the ragged border, spans the largest opening with a
// generated surface between the picked points, closes the remaining loops with an advancing front,
// smooths the new part and builds a new object. The input object is only read.
class GeometryJobFillHoles : public GeometryJob {
public:
    using Connections = std::vector<VertexConnections>;
    using EdgeLoop = std::list<Edge>;
    using EdgeLoops = std::list<EdgeLoop>;

    static constexpr std::uint32_t kUnsetFace = 0xFFFFFFFFu;
    static constexpr int kMeshFace = 10;
    static constexpr int kSupportFace = 11;

    explicit GeometryJobFillHoles(Geometry* scene);
    ~GeometryJobFillHoles() override;

    // The object is not owned and never changed.
    void SetObject(GeometryObject* input) { m_input = input; }
    // Face indices of the input object, in picking order; kUnsetFace leaves a pick unset.
    void SetPickedFaces(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    // The result, now the caller's; null before a run or when nothing was built.
    GeometryObject* TakeResultObject();

    // Working mesh services, public so the fill steps can be checked on their own.
    bool BuildConnectionsFromInput(Connections& connections, const RenderableFace* faces, unsigned count) const;
    bool BuildConnections(Connections& connections) const;
    void AddFaceConnections(Connections& connections, std::uint32_t face) const;
    void FindSingleEdges(const Connections& connections, std::vector<Edge>& edges) const;
    static void FindClosedShapes(std::vector<Edge>& edges, EdgeLoops& shapes);
    std::vector<std::uint32_t> GetEdgeFaces(const Connections& connections, std::uint32_t a, std::uint32_t b) const;
    bool FindOtherFaceOnEdge(const Connections& connections, std::uint32_t face, std::uint32_t a, std::uint32_t b,
        std::uint32_t& other) const;
    void CalculateFaceNormal(std::uint32_t face);

    // Advancing front.
    void FillEdgesClosedShape(EdgeLoop& shape);
    double CalculateCornerAngle(const Edge& first, const Edge& second) const;
    Math::Vector CalculateFrontNormal(const EdgeLoop& shape, EdgeLoop::const_iterator edge) const;
    static double AngleCodeToDegrees(double code);

    std::vector<WorkingVertex>& GetWorkingVertices() { return m_vertices; }
    std::vector<WorkingFace>& GetWorkingFaces() { return m_faces; }
    void SetPickPlane(const Math::Plane& plane) { m_pickPlane = plane; }
    int GetMissedPoints() const { return m_missedPoints; }

protected:
    bool Execute() override;

private:
    struct Corner {
        EdgeLoop::iterator edge;
        double code;
    };
    using Corners = std::vector<Corner>;

    bool IsBorderEdge(const Connections& connections, std::uint32_t a, std::uint32_t b) const;
    // Calls visit(vertex, neighbour, face) for each edge of a live face that no other live face shares.
    template <typename Visit>
    void ForEachBorderEdge(const Connections& connections, Visit visit) const;
    // Removes the faces of border edges for which doomed(vertex, neighbour, face) holds, pass after
    // pass, as the border moves; gives back how many.
    template <typename IsDoomed>
    int RemoveBorderFaces(const Connections& connections, IsDoomed doomed);
    void TrimBorder(Connections& connections, std::vector<Edge>& edges, float distance);
    void RemoveSmallEdgesAndFaces(const Connections& connections);
    void RemoveSharpFaces(const Connections& connections);
    void SmoothVertices(int iterations);
    // Sets the mark of every vertex up to count that lies closer than distance to a start vertex of
    // the edges to value.
    void MarkNearEdgeStarts(const std::vector<Edge>& edges, float distance, std::uint32_t count, bool value);
    void FillClosedShapes(EdgeLoops& shapes, bool split);
    void CloseRemainingLoops(Connections& connections);
    std::uint32_t AddVertex(const Math::Point& position);
    std::uint32_t AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, int kind, bool removed);
    const Math::Point& Position(std::uint32_t vertex) const { return m_vertices[vertex].vertex.position; }
    const Math::Vector& FaceNormal(const Edge& edge) const;
    Math::Point Centroid(std::uint32_t face) const;
    GeometryObject* BuildResult();

    // Advancing front helpers.
    Math::Vector CalculateSplitDirection(const Edge& edge, const Math::Point& p, const Math::Point& q,
        const Math::Point& r, double code, double halfAngle, Math::Plane& plane) const;
    bool IsBelowCapPlane(const Math::Point& point) const;
    bool IsTriangleAllowed(const EdgeLoop& shape, const Edge& edge, const Math::Point& point, bool full) const;
    void UpdateCornerAngle(EdgeLoop& shape, EdgeLoop::iterator edge, Corners& corners) const;
    void UpdatePreviousCornerAngle(EdgeLoop& shape, EdgeLoop::iterator edge, Corners& corners) const;
    void RemoveCorner(EdgeLoop::iterator edge, Corners& corners) const;

    // Split, bridge and surface grid of the largest opening.
    void SplitLargestShape(EdgeLoops& shapes, std::size_t largest);
    void AddShapeBridge(EdgeLoop& loop);
    void AddSupportFace(Edge& edge);
    void CreateSurfaceGrid(EdgeLoop& loop, const Math::Plane& mid, const Math::Plane& front);
    void PrepareSurfacePointsForRow(const EdgeLoop& loop, const Math::Plane& across, const Math::Plane& row, int index);
    void PrepareSurfacePointsForCol(const EdgeLoop& loop, const Math::Plane& column, const Math::Plane& across,
        int index);
    void PrepareSurfacePoints(const EdgeLoop& loop, const Math::Plane& across, const Math::Plane& line, int index,
        bool rows);
    void ConnectShapes(Connections& connections, EdgeLoop& loop, EdgeLoop& outline, const Math::Plane& mid);
    void FillShapeStrip(Connections& connections, std::vector<std::uint32_t> polygon);

    GeometryObject* m_result = nullptr;
    GeometryObject* m_input = nullptr;
    std::vector<WorkingVertex> m_vertices;
    std::vector<WorkingFace> m_faces;
    Math::Plane m_pickPlane;
    Math::Vector m_pickDirection;
    std::vector<std::vector<SurfaceGridPoint>> m_gridRows;
    int m_missedPoints = 0;
    Math::Plane m_capPlane;
    std::uint32_t m_inputVertexCount = 0;
    std::uint32_t m_pickedFaces[3] = { kUnsetFace, kUnsetFace, kUnsetFace };
};

} // namespace Zelk::Geometry
