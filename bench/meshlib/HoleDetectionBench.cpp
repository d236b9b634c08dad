/*
 * Times the search for hole loops in a flat triangulated sheet of about a million faces. The sheet
 * is built once before the timed loop and only read in it, so the figure covers GetHoles and the
 * release of its result.
 */
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshSelect.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A sheet of about `faces` triangles with a regular pattern of single-face holes, some of them
// touching at a vertex.
std::unique_ptr<MeshLib::Mesh> MakePunchedSheet(std::size_t faces)
{
    auto mesh = std::make_unique<MeshLib::Mesh>();
    std::size_t side = 2;
    // Ends at the smallest side whose two triangles per cell reach the request: 1,000,000 faces
    // give side 708, or 1,002,528 triangles before punching.
    while (2 * side * side < faces)
        ++side;
    std::vector<MeshLib::Vertex*> grid;
    grid.reserve((side + 1) * (side + 1));
    for (std::size_t i = 0; i <= side; ++i) {
        for (std::size_t j = 0; j <= side; ++j)
            grid.push_back(mesh->AddVertex(static_cast<double>(i), static_cast<double>(j), 0.0));
    }
    const auto at = [&](std::size_t i, std::size_t j) { return grid[i * (side + 1) + j]; };
    for (std::size_t i = 0; i < side; ++i) {
        for (std::size_t j = 0; j < side; ++j) {
            // Cell (5, 5) loses its first triangle and cell (6, 6) its second. Both gaps have grid
            // vertex (6, 6) as a corner and share no edge, so two boundary loops meet there.
            const bool hole = i % 10 == 5 && j % 10 == 5;
            const bool touching = i % 10 == 6 && j % 10 == 6;
            if (!hole)
                mesh->AddPolygon({at(i, j), at(i + 1, j), at(i + 1, j + 1)}, false);
            if (!touching)
                mesh->AddPolygon({at(i, j), at(i + 1, j + 1), at(i, j + 1)}, false);
        }
    }
    return mesh;
}

void BM_GetHoles(benchmark::State& state)
{
    const std::unique_ptr<MeshLib::Mesh> mesh = MakePunchedSheet(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::vector<MeshLib::PointerLoop<MeshLib::Vertex>> holes = MeshLib::GetHoles(mesh.get());
        benchmark::DoNotOptimize(holes.size());
    }
    state.counters["faces"] = static_cast<double>(mesh->GetPolygonCount());
}

} // namespace

BENCHMARK(BM_GetHoles)->Arg(1000000)->Unit(benchmark::kMillisecond);
