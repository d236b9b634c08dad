/*
 * Softens the rim of an open mesh by repeated averaging. A temporary mesh model supplies the
 * border and the neighbour lists, which are copied out so that the model can be dropped before any
 * vertex moves. The passes then work on the object's own vertex array alone, and the object is
 * updated once at the end.
 */
#include "zelk/geometry/SmoothOpenBorders.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/mesh/Mesh.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr int kSmoothPasses = 5;
constexpr float kSmoothFactor = 0.2f;
constexpr double kSmoothReach = 1.0;

double Length(const Math::Point& d)
{
    return std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
}

// The vertices the smoothing moves: the first corner of every border edge (firstRing of them), then
// every vertex within kSmoothReach of them along the mesh's edges, nearest first. However long the
// edges are (a crown's steep side) the band keeps to that distance from the border.
std::vector<int> CollectBorderBand(const Mesh::Mesh& mesh, const RenderableVertex* vertices, std::size_t& firstRing)
{
    std::vector<int> band;
    std::vector<double> along(static_cast<std::size_t>(mesh.GetVertexArraySize()), std::numeric_limits<double>::infinity());
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (const Mesh::HalfEdge& edge : mesh.GetBorderEdges()) {
        // Distance 0 marks a vertex already listed, so one that starts several border edges enters
        // the band once.
        if (along[static_cast<std::size_t>(edge.from)] == 0.0)
            continue;
        along[static_cast<std::size_t>(edge.from)] = 0.0;
        band.push_back(edge.from);
    }
    firstRing = band.size();
    for (int v : band)
        open.push({ 0.0, v });
    while (!open.empty()) {
        const auto [d, v] = open.top();
        open.pop();
        // A vertex is queued again whenever a shorter way is found; the older, longer entry is
        // skipped here, which keeps it from being listed twice.
        if (d > along[static_cast<std::size_t>(v)])
            continue;
        if (d > 0.0)
            band.push_back(v);
        for (int n : mesh.GetNeighbourVertices(v)) {
            const double through = d + Length(vertices[n].position - vertices[v].position);
            if (through <= kSmoothReach && through < along[static_cast<std::size_t>(n)]) {
                along[static_cast<std::size_t>(n)] = through;
                open.push({ through, n });
            }
        }
    }
    return band;
}

} // namespace

bool SmoothOpenBorders(GeometryObject& object, const std::function<bool(const Math::Point&)>& held)
{
    // A mesh model that already exists is left alone, because this function clears the one it
    // builds.
    if (object.IsMeshBuilt() || object.GetVertexCount() == 0)
        return false;
    object.CreateMesh(false);
    const Mesh::Mesh* mesh = object.GetMesh();
    if (!mesh)
        return false;
    // The mesh numbers its vertices as the object's arrays do.
    RenderableVertex* vertices = object.GetVertices();
    std::size_t firstRing = 0;
    const std::vector<int> band = CollectBorderBand(*mesh, vertices, firstRing);
    // The first and last entries stay put, so fewer than three leave nothing to move.
    if (band.size() < 3) {
        object.ClearMesh();
        return false;
    }
    // The neighbour lists once, flat; the mesh is not needed after this.
    std::vector<int> start;
    std::vector<int> neighbours;
    start.reserve(band.size() + 1);
    for (int v : band) {
        start.push_back(static_cast<int>(neighbours.size()));
        for (int n : mesh->GetNeighbourVertices(v))
            neighbours.push_back(n);
    }
    // The closing entry lets start[i + 1] serve the last vertex too: neighbour counts 3 and 2 give
    // 0, 3, 5.
    start.push_back(static_cast<int>(neighbours.size()));
    object.ClearMesh();

    std::vector<std::uint8_t> stays(band.size(), 0);
    // Asked once, before the first pass, so held judges the original positions; without a
    // predicate nothing is held.
    for (std::size_t i = 0; held && i < firstRing; ++i)
        stays[i] = held(vertices[band[i]].position) ? 1 : 0;
    std::vector<Math::Point> moved(band.size());
    for (int pass = 0; pass < kSmoothPasses; ++pass) {
        for (std::size_t i = 1; i + 1 < band.size(); ++i) {
            if (stays[i]) {
                moved[i] = vertices[band[i]].position;
                continue;
            }
            const Math::Point old = vertices[band[i]].position;
            Math::Point sum = old;
            for (int k = start[i]; k < start[i + 1]; ++k)
                sum += vertices[neighbours[static_cast<std::size_t>(k)]].position;
            // The vertex counts itself, so the divisor is at least 1. On one axis, a vertex at 0
            // with neighbours at 3 and 6 has mean 3 and moves to 0.6.
            const Math::Point mean = sum / static_cast<float>(1 + start[i + 1] - start[i]);
            moved[i] = old + (mean - old) * kSmoothFactor;
        }
        // Written back only after the whole pass, so the result of a pass does not depend on the
        // band's order.
        for (std::size_t i = 1; i + 1 < band.size(); ++i)
            vertices[band[i]].position = moved[i];
    }
    object.UpdateAfterMeshChange();
    return true;
}

} // namespace Zelk::Geometry
