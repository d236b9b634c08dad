#include "zelk/geometry/SmoothOpenBorders.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/mesh/Mesh.h"

#include <cstdint>
#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr int kBorderRings = 5;
constexpr int kSmoothPasses = 5;
constexpr float kSmoothFactor = 0.2f;

// The vertices the smoothing moves: the first corner of every border edge, then the vertices
// within kBorderRings edge rings of them, each once, ring by ring.
std::vector<int> CollectBorderBand(const Mesh::Mesh& mesh)
{
    std::vector<int> band;
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(mesh.GetVertexArraySize()), 0);
    for (const Mesh::HalfEdge& edge : mesh.GetBorderEdges()) {
        if (taken[static_cast<std::size_t>(edge.from)])
            continue;
        taken[static_cast<std::size_t>(edge.from)] = 1;
        band.push_back(edge.from);
    }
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

} // namespace

bool SmoothOpenBorders(GeometryObject& object)
{
    if (object.IsMeshBuilt() || object.GetVertexCount() == 0)
        return false;
    object.CreateMesh(false);
    const Mesh::Mesh* mesh = object.GetMesh();
    if (!mesh)
        return false;
    const std::vector<int> band = CollectBorderBand(*mesh);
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
    std::vector<Math::Point> moved(band.size());
    for (int pass = 0; pass < kSmoothPasses; ++pass) {
        for (std::size_t i = 1; i + 1 < band.size(); ++i) {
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
