/*
 * Times how long FillShapes takes to fill one closed contour of a clip plane with faces.
 * MakeContour builds the plane and the corner vertices before timing starts. FillContour then
 * copies that plane, empties the face list and fills it again in each iteration, for a round and a
 * wavy contour of growing corner counts.
 */
#include "zelk/math/ClipPlane.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertex.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace Zelk::Math;

namespace {

// A closed contour in z = 0, clockwise seen from +z, so it is an outer cap shape.
// waves = 0 gives a circle (every corner nearly straight: the strict pass fails throughout).
void MakeContour(int count, int waves, ClipPlane& clip, std::vector<Zelk::Geometry::WorkingVertex>& vertices)
{
    clip.SetPoints(Point(0, 0, 0), Point(0, 1, 0), Point(1, 0, 0));
    ClipPlane::Shape shape;
    for (int i = 0; i < count; ++i) {
        const double angle = -2.0 * kPi * i / count;
        // With 40 waves the radius swings between 18 and 22; with waves = 0 the sine is 0 and it
        // stays 20.
        const double radius = 20.0 + 2.0 * std::sin(waves * angle);
        vertices.emplace_back(Point(float(radius * std::cos(angle)), float(radius * std::sin(angle)), 0.0f));
        shape.emplace_back(i, false, kNoClipPlane);
    }
    clip.externalShapes.push_back(shape);
}

void FillContour(benchmark::State& state, int waves)
{
    const int count = int(state.range(0));
    ClipPlane prototype;
    std::vector<Zelk::Geometry::WorkingVertex> vertices;
    MakeContour(count, waves, prototype, vertices);
    std::vector<Zelk::Geometry::WorkingFace> faces;
    faces.reserve(2 * std::size_t(count));
    for (auto _ : state) {
        // Each run fills a fresh copy, so nothing FillShapes changes in the plane reaches the next
        // run. The copy is part of the measured time.
        ClipPlane clip = prototype;
        faces.clear();
        clip.FillShapes(vertices, faces);
        benchmark::DoNotOptimize(faces.data());
    }
    state.counters["faces"] = double(faces.size());
}

void BM_FillCircleContour(benchmark::State& state) { FillContour(state, 0); }
void BM_FillWavyContour(benchmark::State& state) { FillContour(state, 40); }

} // namespace

BENCHMARK(BM_FillCircleContour)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWavyContour)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
