#include "bench/support/BenchShapes.h"
#include "bench/support/ProcessMemory.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"

#include <benchmark/benchmark.h>

#ifdef ZELK_BENCH_MESHOPTIMIZER
#include <meshoptimizer.h>
#endif

#include <chrono>
#include <cstdio>
#include <vector>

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

// A new peak from what is resident now.
void ResetPeak()
{
    if (std::FILE* file = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", file);
        std::fclose(file);
    }
}

// OptimizeTriangles and, where installed, meshoptimizer's simplifier to the same face count on the
// same sheet, in one run: seconds and the peak each adds over the sheet it starts from.
void BM_OptimizeTrianglesBesideMeshoptimizer(benchmark::State& state)
{
    const auto n = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = new GeometryObject(nullptr, false);
        FillRippledSheet(*object, n);
        std::vector<float> positions;
        std::vector<unsigned> indices;
        positions.reserve(3 * std::size_t(object->GetVertexCount()));
        for (unsigned v = 0; v < object->GetVertexCount(); ++v) {
            const auto& p = object->GetVertices()[v].position;
            positions.insert(positions.end(), { p.x, p.y, p.z });
        }
        indices.reserve(3 * std::size_t(object->GetFaceCount()));
        for (unsigned f = 0; f < object->GetFaceCount(); ++f)
            indices.insert(indices.end(), object->GetFaces()[f].indices, object->GetFaces()[f].indices + 3);
        ResetPeak();
        long long before = BenchSupport::ReadStatusBytes("VmRSS");
        auto start = std::chrono::steady_clock::now();
        object->OptimizeTriangles(0.3f, 5.0f, nullptr);
        const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["ours s"] = ours;
        state.counters["ours peak MB"] = double(BenchSupport::ReadStatusBytes("VmHWM") - before) / 1e6;
        const std::size_t facesAfter = object->GetFaceCount();
        state.counters["faces after"] = double(facesAfter);
#ifdef ZELK_BENCH_MESHOPTIMIZER
        std::vector<unsigned> simplified(indices.size());
        ResetPeak();
        before = BenchSupport::ReadStatusBytes("VmRSS");
        start = std::chrono::steady_clock::now();
        const std::size_t kept = meshopt_simplify(simplified.data(), indices.data(), indices.size(), positions.data(),
            positions.size() / 3, 3 * sizeof(float), 3 * facesAfter, 1.0f);
        const double reference = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["meshoptimizer s"] = reference;
        state.counters["meshoptimizer peak MB"] = double(BenchSupport::ReadStatusBytes("VmHWM") - before) / 1e6;
        state.counters["meshoptimizer faces"] = double(kept / 3);
        state.counters["ours/meshoptimizer"] = ours / reference;
#endif
        if (object->Release())
            delete object;
        state.ResumeTiming();
    }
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
BENCHMARK(BM_OptimizeTrianglesBesideMeshoptimizer)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
// 708 x 708 squares: 1M faces.
BENCHMARK(BM_EndEditing)->Args({ 708, 0 })->Args({ 708, 1 })->Unit(benchmark::kMillisecond)->Iterations(1);
