// "Smooth faces above plane": the flat-region search over sheets of 250k, 500k and 1M faces. The
// sheet is flat, so one region grows over every face: the search's worst case. The time should grow
// linearly with the faces.
#include "bench/support/BenchShapes.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void SmoothFacesAbovePlane(benchmark::State& state)
{
    // 2 n^2 faces of 2 mm^2 each, so that every face may start a region.
    const auto n = static_cast<unsigned>(std::lround(std::sqrt(static_cast<double>(state.range(0)) / 2.0)));
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::GeometryObject* object = ZelkBench::AddObject(scene, 0x2000);
    ZelkBench::SheetShape shape;
    shape.step = 2.0f;
    ZelkBench::FillSheet(*object, n, shape);
    object->UpdateAfterMeshChange();
    for (auto _ : state) {
        object->AssignSmoothShading();
        benchmark::DoNotOptimize(object->GetFaces());
    }
    state.counters["faces"] = static_cast<double>(object->GetFaceCount());
    state.SetComplexityN(static_cast<benchmark::IterationCount>(object->GetFaceCount()));
}
BENCHMARK(SmoothFacesAbovePlane)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
