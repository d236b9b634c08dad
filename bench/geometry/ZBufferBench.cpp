// A million triangles rasterised into a 1000 x 1000 depth buffer on one core, in both depth modes:
// the figure is triangles per second. The triangles are those of a wavy height field over the
// whole buffer, in the order a mesh keeps them (neighbours close in memory).
#include "zelk/geometry/ZBuffer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_ZBufferRaster(benchmark::State& state)
{
    constexpr int kSize = 1000;
    // 708 x 708 quads of two triangles: just over a million.
    constexpr int kQuads = 708;
    constexpr float kStep = float(kSize) / float(kQuads);
    const auto height = [](float x, float y) { return 10.0f * std::sin(x * 0.05f) * std::cos(y * 0.03f); };
    std::vector<Zelk::Math::Point> corners;
    corners.reserve(6 * std::size_t(kQuads) * kQuads);
    for (int j = 0; j < kQuads; ++j)
        for (int i = 0; i < kQuads; ++i) {
            const float x0 = i * kStep, x1 = (i + 1) * kStep, y0 = j * kStep, y1 = (j + 1) * kStep;
            const Zelk::Math::Point a(x0, y0, height(x0, y0)), b(x1, y0, height(x1, y0)), c(x1, y1, height(x1, y1)),
                d(x0, y1, height(x0, y1));
            corners.insert(corners.end(), { a, b, c, a, c, d });
        }
    const std::size_t triangles = corners.size() / 3;
    Zelk::Geometry::ZBuffer buffer;
    if (!buffer.Allocate(kSize, kSize, true)) {
        state.SkipWithError("no memory for the buffer");
        return;
    }
    const bool nearer = state.range(0) != 0;
    for (auto _ : state) {
        buffer.Clear(nearer ? 100.0f : -100.0f, nearer ? -100.0f : 100.0f);
        for (std::size_t i = 0; i < corners.size(); i += 3)
            buffer.DrawTriangle(corners[i], corners[i + 1], corners[i + 2], nearer, 1.0f);
        benchmark::DoNotOptimize(buffer.depths.data());
    }
    state.counters["triangles"] =
        benchmark::Counter(double(triangles) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ZBufferRaster)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
