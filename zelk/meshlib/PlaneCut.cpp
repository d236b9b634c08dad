/*
 * Trims a mesh to one side of a plane, or lists the segments where a plane crosses it. The trim
 * first marks the corners by side, then collects the doomed polygons and the clipped outlines, and
 * changes the mesh only after that. Outlines are held as positions, not vertices, because the
 * clean-up between removal and rebuilding may delete the vertices they came from. The opening left
 * by the cut is not closed.
 */
#include "zelk/meshlib/PlaneCut.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshCleaning.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/Triangulate.h"

#include <glm/geometric.hpp>

namespace MeshLib {

namespace {

constexpr double kSideTolerance = 0.0001;
// Clipped points closer than this to an existing vertex reuse it, so neighbouring clipped polygons
// share their corners along the cut.
constexpr double kWeldDistance = 0.001;

// What is needed to rebuild a clipped polygon after the original has been removed.
struct ClippedPart {
    std::vector<glm::dvec3> points;
    PolygonProperties properties;
};

} // namespace

void CutByPlane(Mesh* mesh, const Plane& plane, bool selectedOnly)
{
    std::vector<Polygon*> considered;
    for (Polygon* polygon : mesh->GetPolygonList()) {
        if (!selectedOnly || polygon->IsSelected())
            considered.push_back(polygon);
    }
    for (Polygon* polygon : considered) {
        for (Vertex* corner : polygon->GetVertexList())
            corner->SetMark(plane.Side(corner->GetPosition(), kSideTolerance));
    }

    std::vector<Polygon*> doomed;
    std::vector<ClippedPart> parts;
    const glm::dvec3& origin = plane.GetOrigin();
    const glm::dvec3& normal = plane.GetNormal();
    for (Polygon* polygon : considered) {
        int negative = 0;
        int positive = 0;
        for (Vertex* corner : polygon->GetVertexList()) {
            negative += corner->GetMark() < 0;
            positive += corner->GetMark() > 0;
        }
        // Polygons that only touch the plane from below stay untouched; one with all corners on
        // the plane has no negative corner and goes.
        if (positive == 0 && negative > 0)
            continue;
        doomed.push_back(polygon);
        if (positive == 0 || negative == 0)
            continue;
        ClippedPart part;
        part.properties = polygon->GetProperties();
        const std::size_t n = polygon->GetVertexCount();
        // Walks the outline, keeping corners below or on the plane and adding a point where an
        // edge changes side. Marks (-1, -1, 1) give corner 0, corner 1 and the crossings of edges
        // 1-2 and 2-0: a quad.
        for (std::size_t k = 0; k < n; ++k) {
            const Vertex* a = polygon->GetVertex(static_cast<unsigned>(k));
            const Vertex* b = polygon->GetVertex(static_cast<unsigned>((k + 1) % n));
            if (a->GetMark() <= 0)
                part.points.push_back(a->GetPosition());
            // The product is negative only for strictly opposite sides, so a corner on the plane
            // is not added a second time as a crossing, and d is never parallel to the plane.
            if (a->GetMark() * b->GetMark() < 0) {
                const glm::dvec3 p = a->GetPosition();
                const glm::dvec3 d = b->GetPosition() - p;
                const double t = glm::dot(origin - p, normal) / glm::dot(d, normal);
                part.points.push_back(p + t * d);
            }
        }
        parts.push_back(std::move(part));
    }

    for (Polygon* polygon : doomed)
        mesh->RemovePolygon(polygon);
    RemoveUnusedVertices(mesh);

    for (const ClippedPart& part : parts) {
        std::vector<Vertex*> corners;
        for (const glm::dvec3& point : part.points) {
            Vertex* vertex = mesh->FindNearestVertex(point, kWeldDistance);
            if (!vertex)
                vertex = mesh->AddVertex(point);
            // Welding can map successive points to one vertex; such repeats are dropped here, and
            // below where the outline closes.
            if (corners.empty() || corners.back() != vertex)
                corners.push_back(vertex);
        }
        if (corners.size() > 1 && corners.back() == corners.front())
            corners.pop_back();
        if (corners.size() < 3)
            continue;
        Polygon* polygon = mesh->AddPolygon(corners, false);
        if (!polygon)
            continue;
        polygon->SetProperties(part.properties);
        if (polygon->GetVertexCount() == 3)
            continue;
        const std::vector<PointerPath<Vertex>> triangles = Triangulate(polygon);
        const bool flat = polygon->IsFlat();
        // The whole outline has to go before its triangles are added, as they run along the same
        // directed edges.
        mesh->RemovePolygon(polygon);
        for (const PointerPath<Vertex>& triangle : triangles) {
            if (Polygon* piece = mesh->AddPolygon(triangle, flat))
                piece->SetProperties(part.properties);
        }
    }
}

// Polygons that are not triangles add no segment; IntersectPolygon logs an error line for each.
std::vector<CrossEdge> IntersectMesh(const Mesh* mesh, const Plane& plane)
{
    std::vector<CrossEdge> crossings;
    for (Polygon* polygon : mesh->GetPolygonList()) {
        if (std::optional<CrossEdge> crossing = plane.IntersectPolygon(polygon))
            crossings.push_back(*crossing);
    }
    return crossings;
}

} // namespace MeshLib
