#include "zelk/meshlib/BuildCap.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/VertexSets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace MeshLib {

namespace {

constexpr int kLevels = 14;
constexpr int kSmoothingIterations = 150;
constexpr double kSmoothingFactor = 0.5;
constexpr std::uint64_t kSurroundingRings = 4;

// Level j of a column from the ring point toward the apex: sideways at j / 15, height at
// log2(j) / log2(15), which domes the cap. Single precision, as the cap was always built.
glm::dvec3 LevelPoint(const glm::dvec3& ringPoint, const glm::dvec3& apex, int j)
{
    const float f = static_cast<float>(j) / 15.0f;
    const float g =
        j == 0 ? 0.0f : std::clamp(std::log2(static_cast<float>(j)) / std::log2(15.0f), 0.0f, 1.0f);
    const float x = static_cast<float>(ringPoint.x) * (1.0f - f) + static_cast<float>(apex.x) * f;
    const float y = static_cast<float>(ringPoint.y) * (1.0f - f) + static_cast<float>(apex.y) * f;
    const float z = static_cast<float>(ringPoint.z) * (1.0f - g) + static_cast<float>(apex.z) * g;
    return glm::dvec3(x, y, z);
}

} // namespace

PointerSet<Vertex> BuildCap(Mesh* mesh, const PointerPath<Vertex>& ring, const glm::dvec3& apex)
{
    PointerSet<Vertex> result;
    const std::size_t n = ring.size();
    if (!mesh || n == 0)
        return result;
    Vertex* apexVertex = mesh->AddVertex(apex);
    result.insert(apexVertex);
    PointerSet<Vertex> seeds = {apexVertex};

    std::vector<std::array<glm::dvec3, kLevels>> levels(n);
    for (std::size_t e = 0; e < n; ++e) {
        for (int j = 0; j < kLevels; ++j)
            levels[e][j] = LevelPoint(ring[e]->GetPosition(), apex, j);
    }
    // Columns: the ring vertex, the level vertices, the apex.
    constexpr int kColumnSize = kLevels + 2;
    std::vector<std::array<Vertex*, kColumnSize>> columns(n);
    for (std::size_t e = 0; e < n; ++e) {
        columns[e][0] = ring[e];
        for (int j = 0; j < kLevels; ++j) {
            // Rings before e already hold their smoothed values.
            glm::dvec3 sum = levels[e][j];
            sum += levels[(e + 1) % n][j];
            sum += levels[(e + 2) % n][j];
            sum += levels[(e + n - 1) % n][j];
            sum += levels[(e + 2 * n - 2) % n][j];
            levels[e][j] = 0.2 * sum;
            Vertex* vertex = mesh->AddVertex(levels[e][j]);
            result.insert(vertex);
            columns[e][j + 1] = vertex;
        }
        columns[e][kColumnSize - 1] = apexVertex;
    }

    // Bands up to the last level, then a fan from the last level to the apex, so that every level
    // vertex belongs to the surface.
    constexpr int kTop = kColumnSize - 2;
    for (std::size_t e = 0; e < n; ++e) {
        const auto& left = columns[e];
        const auto& right = columns[(e + 1) % n];
        for (int k = 0; k < kTop; ++k) {
            mesh->AddPolygon({left[k], right[k], left[k + 1]}, false);
            mesh->AddPolygon({right[k], right[k + 1], left[k + 1]}, false);
            seeds.insert(left[k]);
        }
        mesh->AddPolygon({left[kTop], right[kTop], apexVertex}, false);
    }

    const PointerSet<Vertex> grown = GrowByRings(mesh, seeds, kSurroundingRings);
    PointerSet<Vertex> free;
    for (Vertex* vertex : grown) {
        const PolygonList polygons = vertex->GetPolygonList();
        if (std::none_of(polygons.begin(), polygons.end(), [](const Polygon* p) { return p->IsMarked(); }))
            free.insert(vertex);
    }
    free.Smooth(kSmoothingIterations, kSmoothingFactor);
    return result;
}

} // namespace MeshLib
