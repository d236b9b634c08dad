#include "zelk/geometry/SmoothOpenBorders.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/mesh/Mesh.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr int kBorderRings = 5;
constexpr int kSmoothPasses = 5;
constexpr float kSmoothFactor = 0.2f;
constexpr double kSmoothReach = 1.0;

// The vertices the smoothing moves: the first corner of every border edge, then the vertices
// within kBorderRings edge rings of them, each once, ring by ring; firstRing counts the border's own.
std::vector<int> CollectBorderBand(const Mesh::Mesh& mesh, std::size_t& firstRing)
{
    std::vector<int> band;
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(mesh.GetVertexArraySize()), 0);
    for (const Mesh::HalfEdge& edge : mesh.GetBorderEdges()) {
        if (taken[static_cast<std::size_t>(edge.from)])
            continue;
        taken[static_cast<std::size_t>(edge.from)] = 1;
        band.push_back(edge.from);
    }
    firstRing = band.size();
    std::size_t ringStart = 0;
    for (int ring = 0; ring < kBorderRings && ringStart < band.size(); ++ring) {
        const std::size_t ringEnd = band.size();
        for (std::size_t i = ringStart; i < ringEnd; ++i) {
            for (int n : mesh.GetNeighbourVertices(band[i])) {
                if (taken[static_cast<std::size_t>(n)])
                    continue;
                taken[static_cast<std::size_t>(n)] = 1;
                band.push_back(n);
            }
        }
        ringStart = ringEnd;
    }
    return band;
}

// Each band vertex's distance from the border along the mesh edges through the band; the first
// firstRing vertices of the band are the border's own.
std::vector<double> DistancesFromBorder(const std::vector<int>& band, std::size_t firstRing, const std::vector<int>& start,
    const std::vector<int>& neighbours, const RenderableVertex* vertices)
{
    std::vector<double> along(band.size(), std::numeric_limits<double>::infinity());
    std::unordered_map<int, std::size_t> slot;
    for (std::size_t i = 0; i < band.size(); ++i)
        slot[band[i]] = i;
    using Item = std::pair<double, std::size_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (std::size_t i = 0; i < firstRing; ++i) {
        along[i] = 0.0;
        open.push({ 0.0, i });
    }
    while (!open.empty()) {
        const auto [d, i] = open.top();
        open.pop();
        if (d > along[i])
            continue;
        for (int k = start[i]; k < start[i + 1]; ++k) {
            const auto found = slot.find(neighbours[static_cast<std::size_t>(k)]);
            if (found == slot.end())
                continue;
            const Math::Point step = vertices[band[found->second]].position - vertices[band[i]].position;
            const double through = d + std::sqrt(double(step.x) * step.x + double(step.y) * step.y + double(step.z) * step.z);
            if (through < along[found->second]) {
                along[found->second] = through;
                open.push({ through, found->second });
            }
        }
    }
    return along;
}

} // namespace

bool SmoothOpenBorders(GeometryObject& object, const std::function<bool(const Math::Point&)>& held)
{
    if (object.IsMeshBuilt() || object.GetVertexCount() == 0)
        return false;
    object.CreateMesh(false);
    const Mesh::Mesh* mesh = object.GetMesh();
    if (!mesh)
        return false;
    std::size_t firstRing = 0;
    const std::vector<int> band = CollectBorderBand(*mesh, firstRing);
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
    start.push_back(static_cast<int>(neighbours.size()));
    object.ClearMesh();

    // The mesh numbers its vertices as the object's arrays do.
    RenderableVertex* vertices = object.GetVertices();
    // Where a ring's edges are long (a crown's steep side) the rings reach far up the crown, and
    // smoothing there would pull the scanned surface in: only the vertices near the border move.
    const std::vector<double> along = DistancesFromBorder(band, firstRing, start, neighbours, vertices);
    std::vector<std::uint8_t> stays(band.size(), 0);
    for (std::size_t i = 0; held && i < firstRing; ++i)
        stays[i] = held(vertices[band[i]].position) ? 1 : 0;
    std::vector<Math::Point> moved(band.size());
    for (int pass = 0; pass < kSmoothPasses; ++pass) {
        for (std::size_t i = 1; i + 1 < band.size(); ++i) {
            if (along[i] > kSmoothReach || stays[i]) {
                moved[i] = vertices[band[i]].position;
                continue;
            }
            const Math::Point old = vertices[band[i]].position;
            Math::Point sum = old;
            for (int k = start[i]; k < start[i + 1]; ++k)
                sum += vertices[neighbours[static_cast<std::size_t>(k)]].position;
            const Math::Point mean = sum / static_cast<float>(1 + start[i + 1] - start[i]);
            moved[i] = old + (mean - old) * kSmoothFactor;
        }
        for (std::size_t i = 1; i + 1 < band.size(); ++i)
            vertices[band[i]].position = moved[i];
    }
    object.UpdateAfterMeshChange();
    return true;
}

} // namespace Zelk::Geometry
