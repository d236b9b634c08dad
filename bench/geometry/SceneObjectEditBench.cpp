#include "bench/support/BenchShapes.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"

#include <benchmark/benchmark.h>


using Zelk::Geometry::GeometryObject;

namespace {

// A gently rippled sheet of 2 n^2 triangles with 0.2 mm squares: most edges are short, most
// vertices flat.
void FillRippledSheet(GeometryObject& object, unsigned n)
{
    ZelkBench::SheetShape shape;
    shape.step = 0.2f;
    shape.ripple = 0.5f, shape.waveX = 0.3f, shape.waveY = 0.2f;
    shape.faceFlags = 1;
    ZelkBench::FillSheet(object, n, shape);
}

void BM_OptimizeTriangles(benchmark::State& state)
{
    const auto n = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = new GeometryObject(nullptr, false);
        FillRippledSheet(*object, n);
        state.ResumeTiming();
        object->OptimizeTriangles(0.3f, 5.0f, nullptr);
        benchmark::DoNotOptimize(object->GetFaceCount());
        state.PauseTiming();
        state.counters["faces after"] = object->GetFaceCount();
        if (object->Release())
            delete object;
        state.ResumeTiming();
    }
    state.counters["faces before"] = 2.0 * n * n;
}

void BM_EndEditing(benchmark::State& state)
{
    const auto n = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = new GeometryObject(nullptr, false);
        FillRippledSheet(*object, n);
        object->CreateMeshLibMesh();
        // Arg 1: an edit that removed a face, so the arrays are made anew; 0: same counts, arrays kept.
        if (state.range(1) != 0) {
            MeshLib::Mesh& mesh = *object->GetMeshLibMesh();
            mesh.RemovePolygon(mesh.GetPolygonList().front());
        }
        state.ResumeTiming();
        object->EndEditing_v2();
        benchmark::DoNotOptimize(object->GetFaceCount());
        state.PauseTiming();
        if (object->Release())
            delete object;
        state.ResumeTiming();
    }
    state.counters["faces"] = 2.0 * n * n;
}

} // namespace

// 1000 x 1000 squares: 2M faces.
BENCHMARK(BM_OptimizeTriangles)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
// 708 x 708 squares: 1M faces.
BENCHMARK(BM_EndEditing)->Args({ 708, 0 })->Args({ 708, 1 })->Unit(benchmark::kMillisecond)->Iterations(1);
