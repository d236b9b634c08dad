/*
 * Times two geometry operations a million times per iteration: clipping triangles against a plane
 * and testing pairs of moved boxes for overlap. Inputs come from fixed seeds and are made before
 * the timed loops. Each loop adds up its results and hands the total to DoNotOptimize, so that the
 * calls cannot be dropped as unused.
 */
#include "zelk/math/BoundingBox.h"
#include "zelk/math/EdgeVertexMap.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Zelk::Math;

namespace {

constexpr int kCount = 1000000;

std::vector<IndexedTriangle> MakeTriangles()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-10.0f, 10.0f);
    std::vector<IndexedTriangle> triangles;
    triangles.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        const Point base(coordinate(random), coordinate(random), coordinate(random));
        // Each triangle gets three vertex numbers of its own, such as 0, 1, 2 and then 3, 4, 5, so
        // no two triangles share an edge in the map. The largest number is 2,999,999.
        triangles.emplace_back(base, base + Point(0.3f, 0.1f, 0.4f), base + Point(-0.2f, 0.5f, -0.3f), 3 * i,
            3 * i + 1, 3 * i + 2);
    }
    return triangles;
}

// A million small triangles scattered around a plane; about one in twenty is cut.
void BM_ClipOneMillionTriangles(benchmark::State& state)
{
    const std::vector<IndexedTriangle> triangles = MakeTriangles();
    Plane plane;
    plane.SetByPointAndNormal(Point(0.5f, 0.25f, 0.0f), Vector(0.2f, 0.1f, 1.0f));
    for (auto _ : state) {
        // The map is made anew in each iteration so that cut edges from the previous one are not
        // found again; making it is part of the measured time.
        EdgeVertexMap map(3 * kCount);
        std::size_t kept = 0;
        for (const IndexedTriangle& t : triangles)
            kept += plane.ClipTriangle(t, map).size();
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ClipOneMillionTriangles)->Unit(benchmark::kMillisecond);

// A million pairs of unit boxes, each moved by its own turned matrix; a mix of overlaps and misses.
void BM_IntersectOneMillionBoxPairs(benchmark::State& state)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<float> offset(-2.0f, 2.0f);
    std::uniform_real_distribution<float> angle(0.0f, 90.0f);
    constexpr int kMatrices = 1024;
    std::vector<Matrix> matrices(kMatrices);
    for (Matrix& m : matrices) {
        m.Translate(offset(random), offset(random), offset(random));
        m.RotateZ(angle(random));
        m.RotateX(angle(random));
    }
    const BoundingBox box(Point(0, 0, 0), Point(1, 1, 1), 0);
    for (auto _ : state) {
        int overlaps = 0;
        for (int i = 0; i < kCount; ++i) {
            const Matrix& a = matrices[i % kMatrices];
            // The second index is scattered by 7 * i + 3: i = 200 pairs matrix 200 with 1403 %
            // 1024 = 379. The two indices never coincide, because their difference 6 * i + 3 is
            // odd and 1024 is even.
            const Matrix& b = matrices[(i * 7 + 3) % kMatrices];
            overlaps += box.Intersects(a, box, b) ? 1 : 0;
        }
        benchmark::DoNotOptimize(overlaps);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_IntersectOneMillionBoxPairs)->Unit(benchmark::kMillisecond);

} // namespace
