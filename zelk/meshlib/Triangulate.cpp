#include "zelk/meshlib/Triangulate.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace MeshLib {

namespace {

inline double TriangleArea(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c)
{
    return 0.5 * glm::length(glm::cross(b - a, c - a));
}

void MarkEars(const PointerLoop<Vertex>& loop, const glm::dvec3& normal)
{
    for (const auto& entry : loop)
        entry.first->SetSelected(IsEar(entry.first, loop, normal));
}

} // namespace

bool IsEar(Vertex* vertex, const PointerLoop<Vertex>& loop, const glm::dvec3& normal)
{
    Vertex* previous = loop.Previous(vertex);
    Vertex* next = loop.Next(vertex);
    if (!previous || !next)
        return false;
    const glm::dvec3& p = previous->GetPosition();
    const glm::dvec3& v = vertex->GetPosition();
    const glm::dvec3& n = next->GetPosition();
    const glm::dvec3 origin = (p + v + n) / 3.0;
    const glm::dvec3 cross = glm::cross(v - p, n - p);
    const glm::dvec3 earNormal = cross * (1.0 / glm::length(cross));
    if (glm::dot(earNormal, normal) < 0.0)
        return false;
    // The small allowance makes vertices on an edge of the triangle count as inside. Below edges of
    // about a third of a unit it shrinks with the triangle, so that in a polygon a hundredth of a
    // unit across it does not take every other corner for inside (and leave no ear).
    const double longest = std::max({glm::dot(v - p, v - p), glm::dot(n - v, n - v), glm::dot(p - n, p - n)});
    const double limit = TriangleArea(p, v, n) + std::min(0.0001, 1e-3 * longest);
    for (const auto& entry : loop) {
        const Vertex* other = entry.first;
        if (other == previous || other == vertex || other == next)
            continue;
        const glm::dvec3& w = other->GetPosition();
        const glm::dvec3 q = w - glm::dot(w - origin, earNormal) * earNormal;
        if (TriangleArea(v, n, q) + TriangleArea(n, p, q) + TriangleArea(p, v, q) < limit)
            return false;
    }
    return true;
}

std::vector<PointerPath<Vertex>> Triangulate(Polygon* polygon)
{
    if (!polygon)
        return {};
    return Triangulate(polygon, polygon->GetNormal());
}

std::vector<PointerPath<Vertex>> Triangulate(Polygon* polygon, const glm::dvec3& normal)
{
    std::vector<PointerPath<Vertex>> triangles;
    if (!polygon || polygon->GetVertexCount() < 3)
        return triangles;
    if (polygon->GetVertexCount() == 3) {
        triangles.push_back(polygon->GetVertices());
        return triangles;
    }
    // A polygon that winds against the normal would lose its convex corners to the reflex test and
    // clip its reflex corners as inverted triangles; it gets none.
    glm::dvec3 areaVector(0.0);
    const CornerList& corners = polygon->GetVertexList();
    for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
        const glm::dvec3& origin = corners[0]->GetPosition();
        areaVector += glm::cross(corners[k]->GetPosition() - origin, corners[k + 1]->GetPosition() - origin);
    }
    if (glm::dot(areaVector, normal) < 0.0) {
        MESHLIB_LOG_ERROR("Could not fully triangulate the polygon,", corners.size(), "vertices remaining");
        return triangles;
    }
    PointerLoop<Vertex> loop(std::vector<Vertex*>(corners.begin(), corners.end()));
    triangles.reserve(polygon->GetVertexCount() - 2);
    MarkEars(loop, normal);

    Vertex* candidate = polygon->GetVertex(0);
    std::size_t misses = 0;
    bool clipped = false;
    while (loop.Size() > 2) {
        if (candidate->IsSelected()) {
            Vertex* before = loop.Previous(candidate);
            Vertex* after = loop.Next(candidate);
            triangles.push_back(PointerPath<Vertex>{before, candidate, after});
            loop.Remove(candidate);
            before->SetSelected(IsEar(before, loop, normal));
            after->SetSelected(IsEar(after, loop, normal));
            clipped = true;
            candidate = after;
            misses = 0;
        } else {
            ++misses;
        }
        candidate = loop.Next(candidate);
        if (misses <= loop.Size())
            continue;
        if (!clipped)
            break;
        // Clipping changed the neighbourhoods of corners further away; look at all of them again.
        MarkEars(loop, normal);
        clipped = false;
        misses = 0;
    }
    if (loop.Size() > 2)
        MESHLIB_LOG_ERROR("Could not fully triangulate the polygon,", loop.Size(), "vertices remaining");
    return triangles;
}

} // namespace MeshLib
