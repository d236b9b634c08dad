/*
 * Fills a hole by cutting corners: the loop is split into cycles, the first cycle becomes a
 * shrinking list of rim vertices, and each round offers the mesh the triangle at the smallest
 * corner angle.
 */
#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/FillMinAngles.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <limits>

namespace MeshLib {

namespace {

// The corner angle at b between the rim edges to a and c, in degrees; NaN when degenerate.
double CornerAngle(const Vertex* a, const Vertex* b, const Vertex* c)
{
    const glm::vec3 u(b->GetPosition() - a->GetPosition());
    const glm::vec3 w(b->GetPosition() - c->GetPosition());
    // Both vectors point towards b, so a straight run gives 180 degrees and a sharp spike nearly
    // 0.
    const float cosine = glm::dot(u, w) / (glm::length(u) * glm::length(w));
    return static_cast<double>(std::acos(cosine)) * Zelk::Math::kRadiansToDegrees;
}

} // namespace

std::vector<PointerPath<Vertex>> SplitIntoPaths(const PointerLoop<Vertex>& loop)
{
    std::vector<PointerPath<Vertex>> paths;
    const PointerSet<Vertex> vertices = loop.ToSet();
    PointerSet<Vertex> visited;
    for (Vertex* start : vertices) {
        if (visited.Contains(start))
            continue;
        visited.insert(start);
        // Running from start to its predecessor covers the cycle once, and marking it visited
        // keeps its other vertices from starting it again.
        PointerPath<Vertex> path = loop.Path(start, loop.Previous(start));
        visited.insert(path.begin(), path.end());
        if (path.size() >= 3)
            paths.push_back(std::move(path));
    }
    return paths;
}

PointerSet<Polygon> FillMinAngles(Mesh* mesh, const PointerLoop<Vertex>* loop, bool flat)
{
    PointerSet<Polygon> created;
    if (!loop)
        return created;
    const std::vector<PointerPath<Vertex>> paths = SplitIntoPaths(*loop);
    if (paths.size() > 1)
        MESHLIB_LOG_ERROR("Many paths:", paths.size());
    if (paths.empty())
        return created;

    std::vector<Vertex*> rim = paths.front();
    for (;;) {
        const std::size_t n = rim.size();
        if (n < 4) {
            if (Polygon* polygon = mesh->AddPolygon(rim, flat))
                created.insert(polygon);
            return created;
        }
        double smallest = std::numeric_limits<double>::max();
        // n is no valid index and means that no corner was found.
        std::size_t best = n;
        for (std::size_t i = 0; i < n; ++i) {
            const double angle = CornerAngle(rim[i], rim[(i + 1) % n], rim[(i + 2) % n]);
            // NaN fails this comparison, so degenerate corners are passed over; among equal angles
            // the earliest wins.
            if (angle < smallest) {
                smallest = angle;
                best = i;
            }
        }
        if (best == n) {
            MESHLIB_LOG_ERROR("FillMinAngles cannot find proper index");
            return created;
        }
        // best is the vertex before the corner: with n = 5 and best = 4, tip is 0 and the triangle
        // is rim 4, 0, 1.
        const std::size_t tip = (best + 1) % n;
        if (Polygon* polygon = mesh->AddPolygon({rim[best], rim[tip], rim[(best + 2) % n]}, flat))
            created.insert(polygon);
        // The tip goes even if the mesh refused the triangle, so the rim shrinks every round and
        // the loop ends.
        rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(tip));
    }
}

} // namespace MeshLib
