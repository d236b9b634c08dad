// One fit of the lower model's triangle onto the upper one (3600 turns of three corners):
// `bench-bin/byx_triangle_fit_bench`. Target: below 1 ms.
#include "programs/Byx/TriangleFit.h"

#include <benchmark/benchmark.h>

namespace {

void FitTriangles(benchmark::State& state)
{
    using Byx::PointXYZ;
    const std::array<PointXYZ, 4> upper = {PointXYZ{}, PointXYZ{100.f, 40.f, 0.f}, PointXYZ{180.f, 60.f, 0.f},
        PointXYZ{130.f, 150.f, 0.f}};
    const std::array<PointXYZ, 4> lower = {PointXYZ{}, PointXYZ{120.f, 30.f, 0.f}, PointXYZ{195.f, 70.f, 0.f},
        PointXYZ{135.f, 152.f, 0.f}};
    for (auto _ : state)
        benchmark::DoNotOptimize(Byx::TriangleFit::Fit(upper, lower));
}
BENCHMARK(FitTriangles)->Unit(benchmark::kMicrosecond);

} // namespace
