/*
 * Times Triangulate on a single flat star, built once before the loop and handed over again in
 * each pass.
 */
#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Triangulate.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A star-shaped 1000-gon with alternating radii, so half of its corners are reflex.
void BM_TriangulateStar(benchmark::State& state)
{
    const int corners = static_cast<int>(state.range(0));
    MeshLib::Mesh mesh;
    std::vector<MeshLib::Vertex*> outline;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2.0 * Zelk::Math::kPi * i / corners;
        // The count must be even for the radii to alternate across the closing edge. Odd corners
        // at 9 lie inside the line between their neighbours at 10, which makes them reflex.
        const double radius = i % 2 == 0 ? 10.0 : 9.0;
        outline.push_back(mesh.AddVertex(radius * std::cos(angle), radius * std::sin(angle), 0.0));
    }
    MeshLib::Polygon* polygon = mesh.AddPolygon(outline, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(MeshLib::Triangulate(polygon).size());
}

} // namespace

BENCHMARK(BM_TriangulateStar)->Arg(1000)->Unit(benchmark::kMillisecond);
