/*
 * Times the summing of force vectors and, apart from it, two ways of finding an application point.
 * The sum runs over a fake scene filled with seeded random vectors, so its inputs are the same in
 * every run. The grid search and the direct form get identical arguments, which makes their times
 * comparable.
 */
#include "zelk/math/GavartVectors.h"

#include "tests/math/GavartFakeScene.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <utility>

using namespace Zelk::Math;

namespace {

using BenchScene = ZelkTest::GavartFakeScene;

// A sum of the given number of random force vectors, recalculated as when one of them moves.
void BM_SumCalculation(benchmark::State& state)
{
    BenchScene scene;
    GavartVectors calculation(QStringLiteral("bench"), &scene);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-15.0f, 15.0f);
    // Each code is both the key of a vector in the scene and an entry in the inputs, so the two
    // must be filled together.
    for (unsigned code = 1; code <= unsigned(state.range(0)); ++code) {
        const Point start(coordinate(rng), coordinate(rng), coordinate(rng));
        // The factor 0.3 applies to the offset only, so each component of a vector lies within 4.5
        // of zero.
        scene.objects[code] = { start, start + Point(coordinate(rng), coordinate(rng), coordinate(rng)) * 0.3f };
        calculation.inputs.push_back(code);
    }
    for (auto _ : state) {
        calculation.Calculate();
        benchmark::DoNotOptimize(calculation.applicationPoint);
    }
}

// The 240^3 grid search the direct form replaces, for comparison.
void BM_ApplicationPointGridSearch(benchmark::State& state)
{
    const Vector r(1.0f, 2.0f, 5.0f);
    // As a cross product with r, m is perpendicular to r: here (-16, -2, 4), whose dot product
    // with (1, 2, 5) is -16 - 4 + 20 = 0.
    const Vector m = Vector(1.0f, -2.0f, 3.0f).Cross(r);
    for (auto _ : state)
        benchmark::DoNotOptimize(GavartVectors::FindApplicationPointByGridSearch(m, r, Point(1, 1, 1)));
}

void BM_ApplicationPointDirect(benchmark::State& state)
{
    const Vector r(1.0f, 2.0f, 5.0f);
    const Vector m = Vector(1.0f, -2.0f, 3.0f).Cross(r);
    for (auto _ : state)
        benchmark::DoNotOptimize(GavartVectors::FindApplicationPoint(m, r, Point(1, 1, 1)));
}

} // namespace

BENCHMARK(BM_SumCalculation)->Arg(2)->Arg(10)->Arg(100);
BENCHMARK(BM_ApplicationPointGridSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplicationPointDirect);
