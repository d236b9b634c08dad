#include "zelk/meshlib/MeshMeasures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Plane.h"
#include "zelk/meshlib/Triangulate.h"

#include <glm/geometric.hpp>

namespace MeshLib {

namespace {

// Duplicate hits where a ray passes through a shared edge or corner lie this close together.
constexpr double kSameHitDistance = 0.001;
// Relative allowance of the inside test, so that a ray through an edge is taken by the triangles
// on both sides (and merged as a duplicate) instead of slipping between them.
constexpr double kInsideAllowance = 1e-9;

// Calls visit(p0, p1, p2) for each triangle of the polygon; polygons of more than three corners
// are split by ear clipping.
template <typename Visit>
void ForEachTriangle(Polygon* polygon, Visit&& visit)
{
    if (polygon->GetVertexCount() == 3) {
        visit(polygon->GetVertex(0)->GetPosition(), polygon->GetVertex(1)->GetPosition(),
              polygon->GetVertex(2)->GetPosition());
        return;
    }
    for (const PointerPath<Vertex>& triangle : Triangulate(polygon))
        visit(triangle[0]->GetPosition(), triangle[1]->GetPosition(), triangle[2]->GetPosition());
}

// Whether a point of the triangle's plane lies inside the triangle or on its boundary.
bool IsInsideTriangle(const glm::dvec3& x, const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2)
{
    const glm::dvec3 e1 = p1 - p0;
    const glm::dvec3 e2 = p2 - p0;
    const glm::dvec3 r = x - p0;
    const double d11 = glm::dot(e1, e1);
    const double d12 = glm::dot(e1, e2);
    const double d22 = glm::dot(e2, e2);
    const double r1 = glm::dot(r, e1);
    const double r2 = glm::dot(r, e2);
    const double denominator = d11 * d22 - d12 * d12;
    if (!(denominator > 0.0))
        return false;
    const double u = (d22 * r1 - d12 * r2) / denominator;
    const double v = (d11 * r2 - d12 * r1) / denominator;
    return u >= -kInsideAllowance && v >= -kInsideAllowance && u + v <= 1.0 + kInsideAllowance;
}

} // namespace

glm::dvec3 GetMeanNormal(const Mesh* mesh)
{
    glm::dvec3 sum(0.0);
    if (mesh) {
        for (const Polygon* polygon : mesh->GetPolygonList())
            sum += polygon->GetNormal();
    }
    return sum / glm::length(sum);
}

glm::dvec4 GetMeanOriginalColor(const Mesh* mesh)
{
    glm::dvec4 sum(0.0);
    std::size_t count = 0;
    if (mesh) {
        for (const Vertex* vertex : mesh->GetVertexList()) {
            if (!vertex->IsOriginal())
                continue;
            const Color& color = vertex->GetColor(1);
            sum += glm::dvec4(color.red, color.green, color.blue, color.alpha);
            ++count;
        }
    }
    return count ? sum / static_cast<double>(count) : sum;
}

glm::dvec3 GetLoopCentroid(const PointerLoop<Vertex>& loop)
{
    glm::dvec3 sum(0.0);
    double total = 0.0;
    if (loop.IsEmpty())
        return sum / total;
    Vertex* first = loop.begin()->first;
    Vertex* p = first;
    Vertex* q = loop.Next(p);
    // Bounded by the element count so that broken links cannot loop for ever.
    for (std::size_t step = 0; q && step < loop.Size(); ++step) {
        const double length = glm::distance(p->GetPosition(), q->GetPosition());
        sum += length * (p->GetPosition() + q->GetPosition()) * 0.5;
        total += length;
        if (q == first)
            break;
        p = q;
        q = loop.Next(q);
    }
    return sum / total;
}

glm::dvec3 GetAreaCentroid(Mesh* mesh)
{
    glm::dvec3 sum(0.0);
    double total = 0.0;
    if (mesh) {
        for (Polygon* polygon : mesh->GetPolygonList()) {
            sum += polygon->GetArea() * polygon->GetCentroid();
            total += polygon->GetArea();
        }
    }
    return sum / total;
}

glm::dvec4 GetSurfaceCentroid(const Mesh* mesh)
{
    if (!mesh || mesh->GetPolygonCount() == 0)
        return glm::dvec4(0.0);
    glm::dvec3 sum(0.0);
    double total = 0.0;
    for (Polygon* polygon : mesh->GetPolygonList()) {
        ForEachTriangle(polygon, [&](const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2) {
            const double doubleArea = glm::length(glm::cross(p1 - p0, p2 - p0));
            sum += doubleArea * (p0 + p1 + p2) / 3.0;
            total += doubleArea;
        });
    }
    return glm::dvec4(sum / total, total);
}

std::vector<RayHit> GetRayHits(const Mesh* mesh, const glm::dvec3& origin, const glm::dvec3& direction)
{
    std::vector<RayHit> hits;
    if (!mesh)
        return hits;
    for (Polygon* polygon : mesh->GetPolygonList()) {
        ForEachTriangle(polygon, [&](const glm::dvec3& p0, const glm::dvec3& p1, const glm::dvec3& p2) {
            const Plane plane(p0, p1, p2);
            const std::optional<glm::dvec3> x = plane.IntersectRay(origin, direction);
            if (!x || !IsInsideTriangle(*x, p0, p1, p2))
                return;
            for (const RayHit& hit : hits) {
                if (glm::distance(hit.point, *x) < kSameHitDistance)
                    return;
            }
            hits.push_back(RayHit{*x, plane.GetNormal(), polygon});
        });
    }
    return hits;
}

std::optional<RayHit> GetNearestRayHit(const Mesh* mesh, const glm::dvec3& origin, const glm::dvec3& direction,
                                       bool frontFacesOnly)
{
    const std::vector<RayHit> hits = GetRayHits(mesh, origin, direction);
    if (hits.empty())
        return std::nullopt;
    // The direction's length is the range of the query. Distances along the ray are taken in
    // double precision; the plane's equation is only single precision.
    double best = glm::length(direction);
    const glm::dvec3 unit = direction / best;
    std::optional<RayHit> nearest;
    for (const RayHit& hit : hits) {
        const double distance = glm::dot(hit.point - origin, unit);
        if (distance < 0.0 || distance > best)
            continue;
        if (frontFacesOnly && glm::dot(hit.normal, direction) > 0.0)
            continue;
        best = distance;
        nearest = hit;
    }
    return nearest;
}

} // namespace MeshLib
