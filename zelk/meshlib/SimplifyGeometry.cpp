/*
 * Thins a mesh by collapsing edges where the surface area around the vanishing vertex hardly
 * changes. Each step picks a target for a vertex by distance and by the area test, then takes the
 * polygons around it out and puts them back on the target. The selected flag doubles as the step's
 * memory: it is set before a merge, carried over to the rebuilt polygons, and makes their other
 * vertices wait for the next step.
 */
#include "zelk/meshlib/SimplifyGeometry.h"

#include "zelk/meshlib/Logging.h"
#include "zelk/meshlib/LoggingScope.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/VertexNeighbours.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace MeshLib {

namespace {

// A fraction of the area before the merge, so the doubled areas need no halving.
constexpr double kMaxAreaChange = 0.01;

// Twice the area of the polygon's corners (the length of the fan sum of cross products), with
// the corner `from` either moved to `moved` or, when moved is null, left out. No allocation: this
// runs for every candidate edge.
double DoubleArea(const Polygon* polygon, const Vertex* from, const glm::dvec3* moved)
{
    const CornerList& corners = polygon->GetVertexList();
    const glm::dvec3* origin = nullptr;
    const glm::dvec3* previous = nullptr;
    glm::dvec3 sum(0.0);
    for (const Vertex* corner : corners) {
        const glm::dvec3* p = &corner->GetPosition();
        if (corner == from) {
            if (!moved)
                continue;
            p = moved;
        }
        // The first corner kept is the fan's origin and the second only starts a side, so fewer
        // than three corners give 0. A unit square sums to 2, and to 1 with one corner left out.
        if (!origin) {
            origin = p;
        } else {
            if (previous)
                sum += glm::cross(*previous - *origin, *p - *origin);
            previous = p;
        }
    }
    return glm::length(sum);
}

bool InSameMesh(const Vertex* from, const Vertex* to)
{
    return from && to && from->GetMesh() && from->GetMesh()->ContainsVertex(from) &&
           from->GetMesh()->ContainsVertex(to);
}

struct PolygonAttributes {
    Color color;
    bool flat;
    bool selected;
};

} // namespace

bool CanMergeVertices(const Vertex* from, const Vertex* to)
{
    if (!InSameMesh(from, to))
        return false;
    // Areas are summed over all the polygons before comparing, so a gain in one can offset a loss
    // in another. A change from 4.0 to 4.03 (0.0075) passes, one to 4.05 (0.0125) does not.
    double before = 0.0;
    double after = 0.0;
    for (const Polygon* polygon : from->GetPolygonList()) {
        before += DoubleArea(polygon, nullptr, nullptr);
        if (polygon->Contains(to))
            after += DoubleArea(polygon, from, nullptr);
        else
            after += DoubleArea(polygon, from, &to->GetPosition());
    }
    // Also refuses a vertex without polygons and a NaN area, and keeps the division below defined.
    if (!(before > 0.0))
        return false;
    return std::abs(after - before) / before < kMaxAreaChange;
}

bool MergeVertices(Vertex* from, Vertex* to)
{
    if (!InSameMesh(from, to))
        return false;
    Mesh* mesh = from->GetMesh();
    struct Rebuild {
        std::vector<Vertex*> corners;
        PolygonAttributes attributes;
    };
    // Corner lists and attributes are copied out here because the polygons they come from are
    // removed before the rebuild.
    std::vector<Rebuild> moved;
    std::vector<Rebuild> shortened;
    for (const Polygon* polygon : from->GetPolygonList()) {
        Rebuild rebuild;
        rebuild.attributes = {polygon->GetColor(), polygon->IsFlat(), polygon->IsSelected()};
        const bool holdsBoth = polygon->Contains(to);
        // Corner order is kept, so the facing is too. With `to` elsewhere, (from, a, b) becomes
        // (to, a, b); (from, to, a, b) shrinks to (to, a, b), and (from, to, a) to two corners,
        // which add() drops.
        for (Vertex* corner : polygon->GetVertexList()) {
            if (corner != from)
                rebuild.corners.push_back(corner);
            else if (!holdsBoth)
                rebuild.corners.push_back(to);
        }
        (holdsBoth ? shortened : moved).push_back(std::move(rebuild));
    }
    // Every old polygon goes before any is rebuilt: a rebuilt polygon shares its outer edge with
    // the polygon across the collapsed edge, which would otherwise still hold it and refuse it.
    const std::vector<Polygon*> old = from->GetPolygonList().ToVector();
    for (Polygon* polygon : old)
        mesh->RemovePolygon(polygon);
    const auto add = [mesh](const Rebuild& rebuild) {
        if (rebuild.corners.size() < 3)
            return;
        if (Polygon* polygon = mesh->AddPolygon(rebuild.corners, false)) {
            polygon->SetFlat(rebuild.attributes.flat);
            polygon->SetSelected(rebuild.attributes.selected);
            polygon->SetColor(rebuild.attributes.color);
        }
    };
    // Polygons that kept their corner count go in first, so in a clash over an edge it is the
    // shortened one that finds it taken.
    for (const Rebuild& rebuild : moved)
        add(rebuild);
    for (const Rebuild& rebuild : shortened)
        add(rebuild);
    // No polygon holds `from` any more: the old ones are gone and no rebuilt corner list names it.
    return mesh->RemoveVertex(from);
}

bool SimplifyGeometry(Mesh* mesh, double maxEdgeLength, int maxSteps)
{
    LogDebug("SimplifyGeometry()");
    LoggingScope scope;
    if (!mesh)
        return true;
    for (int step = 1; step <= maxSteps; ++step) {
        LogDebug("Step", step, '/', maxSteps);
        // Clearing at the start of each step frees the vertices the last step held back; if this
        // step then merges nothing, no polygon stays selected.
        for (Polygon* polygon : mesh->GetPolygonList())
            polygon->SetSelected(false);
        std::size_t merges = 0;
        // A copy, since merging removes vertices from the mesh during the loop.
        const std::vector<Vertex*> vertices = mesh->GetVertices();
        for (Vertex* v : vertices) {
            const PolygonList polygons = v->GetPolygonList();
            bool nextToMerge = false;
            for (const Polygon* polygon : polygons)
                nextToMerge = nextToMerge || polygon->IsSelected();
            if (nextToMerge)
                continue;
            // The farthest acceptable neighbour; starting from 0 never picks one at the same place.
            Vertex* chosen = nullptr;
            double farthest = 0.0;
            ForEachNeighbour(v, [&](Vertex* candidate) {
                const double d = glm::distance(v->GetPosition(), candidate->GetPosition());
                // The cheap distance tests run before the area test. With a limit of 0.6 and
                // neighbours at 0.2, 0.5 and 0.9, the one at 0.5 wins if its area test passes; at
                // equal distances the first visited stays.
                if (d > farthest && d <= maxEdgeLength && CanMergeVertices(v, candidate)) {
                    farthest = d;
                    chosen = candidate;
                }
            });
            if (!chosen)
                continue;
            // Must come before the merge: MergeVertices copies the flag to the rebuilt polygons,
            // and `polygons` is no longer valid once it has changed the mesh.
            for (Polygon* polygon : polygons)
                polygon->SetSelected(true);
            MergeVertices(v, chosen);
            ++merges;
        }
        // Without a merge the geometry is unchanged, so further steps would find nothing either.
        if (merges == 0) {
            LogDebug("No changes applied in this step");
            break;
        }
        LogDebug("Vertices merged:", merges);
    }
    return true;
}

} // namespace MeshLib
