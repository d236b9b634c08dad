/*
 * Times multiplying and inverting matrices and transforming a large array of points. All three
 * start from MakeMatrix, which combines a shift, two turns and an uneven scale, so the matrices
 * are neither the identity nor plain rotations.
 */
#include "zelk/math/Matrix.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Zelk::Math;

namespace {

Matrix MakeMatrix(float angle)
{
    Matrix m;
    m.Translate(1, 2, 3);
    m.RotateZ(angle);
    m.RotateX(angle * 0.5f);
    m.Scale(1.1f, 0.9f, 1.0f);
    return m;
}

void BM_MatrixMultiply(benchmark::State& state)
{
    Matrix a = MakeMatrix(10), b = MakeMatrix(20);
    for (auto _ : state) {
        a.Multiply(b);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_MatrixMultiply);

void BM_MatrixInvert(benchmark::State& state)
{
    const Matrix source = MakeMatrix(33);
    for (auto _ : state) {
        // Invert works in place, so each run starts from a copy of the same source; without it
        // every second run would invert the inverse.
        Matrix m = source;
        benchmark::DoNotOptimize(m.Invert());
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MatrixInvert);

void BM_TransformPoints(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    std::vector<Point> points;
    points.reserve(count);
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> d(-50, 50);
    for (std::size_t i = 0; i < count; ++i)
        points.emplace_back(d(rng), d(rng), d(rng));
    const Matrix m = MakeMatrix(45);
    for (auto _ : state) {
        for (Point& p : points)
            p.Transform(m);
        // Nothing reads the points afterwards; this makes the compiler treat memory as used, so
        // that the stores into them are kept.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}
BENCHMARK(BM_TransformPoints)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
