/*
 * Times SimplifyGeometry on a waving sheet, once in one step and once in five. Simplifying changes
 * the mesh, so each pass builds a new sheet and frees it while the clock is stopped.
 */
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/SimplifyGeometry.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A gently waving sheet of cells x cells squares, each split in two: 2 * cells^2 triangles at a
// spacing of 0.2 mm, like a dense intraoral scan.
std::unique_ptr<MeshLib::Mesh> BuildSheet(int cells)
{
    auto mesh = std::make_unique<MeshLib::Mesh>();
    std::vector<MeshLib::Vertex*> grid;
    // For 316 cells this is 317 x 317 = 100489 vertices, and the sheet gets 199712 triangles.
    grid.reserve(static_cast<std::size_t>((cells + 1) * (cells + 1)));
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const double x = 0.2 * i;
            const double y = 0.2 * j;
            grid.push_back(mesh->AddVertex(x, y, 0.5 * std::sin(0.3 * x) * std::cos(0.2 * y)));
        }
    }
    // The index must follow the order of the loops above, rows of cells + 1 vertices: with 316
    // cells, at(0, 1) is entry 317.
    const auto at = [&](int i, int j) { return grid[static_cast<std::size_t>(j * (cells + 1) + i)]; };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            mesh->AddPolygon({at(i, j), at(i + 1, j), at(i + 1, j + 1)}, false);
            mesh->AddPolygon({at(i, j), at(i + 1, j + 1), at(i, j + 1)}, false);
        }
    }
    return mesh;
}

// Simplifying about 200k triangles (cells = 316) in a given number of steps.
void BM_SimplifyGeometry(benchmark::State& state)
{
    const int cells = static_cast<int>(state.range(0));
    const int steps = static_cast<int>(state.range(1));
    std::size_t triangles = 0;
    std::size_t left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MeshLib::Mesh> mesh = BuildSheet(cells);
        triangles = mesh->GetPolygonCount();
        state.ResumeTiming();
        benchmark::DoNotOptimize(MeshLib::SimplifyGeometry(mesh.get(), 0.3, steps));
        state.PauseTiming();
        left = mesh->GetPolygonCount();
        // Freed by hand before the clock restarts; left to the end of the pass, the destructor
        // would be timed.
        mesh.reset();
        state.ResumeTiming();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["left"] = static_cast<double>(left);
    // Items are the triangles put in, not those left, so the rates of both step counts compare
    // directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(triangles));
}

} // namespace

BENCHMARK(BM_SimplifyGeometry)->Args({316, 1})->Args({316, 5})->Unit(benchmark::kMillisecond);
