#include "zelk/meshlib/Mesh.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Corners of a triangle soup on a wavy sheet, three per triangle and in facet order as an STL file
// lists them, rounded to single precision like STL coordinates.
std::vector<glm::dvec3> MakeSoup(std::size_t corners)
{
    const std::size_t side = static_cast<std::size_t>(std::sqrt(corners / 6.0)) + 1;
    std::vector<glm::dvec3> soup;
    soup.reserve(6 * side * side);
    const auto point = [](std::size_t i, std::size_t j) {
        const double x = 0.2 * i;
        const double y = 0.2 * j;
        return glm::dvec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(std::sin(x) * std::cos(y)));
    };
    for (std::size_t i = 0; i < side && soup.size() < corners; ++i) {
        for (std::size_t j = 0; j < side && soup.size() < corners; ++j) {
            soup.push_back(point(i, j));
            soup.push_back(point(i + 1, j));
            soup.push_back(point(i + 1, j + 1));
            soup.push_back(point(i, j));
            soup.push_back(point(i + 1, j + 1));
            soup.push_back(point(i, j + 1));
        }
    }
    soup.resize(std::min(soup.size(), corners));
    return soup;
}

// Welding by position: the cost of loading an STL into the mesh.
void BM_AddCorners(benchmark::State& state)
{
    const std::vector<glm::dvec3> soup = MakeSoup(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        MeshLib::Mesh mesh;
        for (const glm::dvec3& corner : soup)
            benchmark::DoNotOptimize(mesh.AddVertex(corner));
        benchmark::DoNotOptimize(mesh.GetVertexCount());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Corners and triangles together, as a reader builds the mesh.
void BM_AddCornersAndTriangles(benchmark::State& state)
{
    const std::vector<glm::dvec3> soup = MakeSoup(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        MeshLib::Mesh mesh;
        for (std::size_t k = 0; k + 2 < soup.size(); k += 3) {
            mesh.AddPolygon({mesh.AddVertex(soup[k]), mesh.AddVertex(soup[k + 1]), mesh.AddVertex(soup[k + 2])},
                            false);
        }
        benchmark::DoNotOptimize(mesh.GetPolygonCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FindNearestVertex(benchmark::State& state)
{
    const std::vector<glm::dvec3> soup = MakeSoup(3000000);
    MeshLib::Mesh mesh;
    for (const glm::dvec3& corner : soup)
        mesh.AddVertex(corner);
    const double limit = state.range(0) / 1000.0;
    std::size_t probe = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindNearestVertex(soup[probe] + glm::dvec3(0.01, -0.02, 0.003), limit));
        probe = (probe + 7919) % soup.size();
    }
}

} // namespace

BENCHMARK(BM_AddCorners)->RangeMultiplier(10)->Range(30000, 3000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_AddCornersAndTriangles)->Arg(3000000)->Unit(benchmark::kMillisecond);
// Limits in thousandths: the plane cut's 0.001 and the contouring's 5.0.
BENCHMARK(BM_FindNearestVertex)->Arg(1)->Arg(5000)->Unit(benchmark::kMicrosecond);
