#include "zelk/geometry/GeometryObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

// A wavy sheet of 708 x 708 quads: just over a million smooth faces.
std::unique_ptr<GeometryObject> MakeObject()
{
    constexpr unsigned n = 708;
    auto object = std::make_unique<GeometryObject>(nullptr, false);
    object->CreateVertices((n + 1) * (n + 1));
    auto* v = object->GetVertices();
    for (unsigned j = 0; j <= n; ++j) {
        for (unsigned i = 0; i <= n; ++i) {
            const float x = 0.1f * static_cast<float>(i), y = 0.1f * static_cast<float>(j);
            v[j * (n + 1) + i].position = Point(x, y, std::sin(x) * std::cos(y));
        }
    }
    object->CreateFaces(2 * n * n);
    auto* f = object->GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < n; ++j) {
        for (unsigned i = 0; i < n; ++i) {
            const unsigned a = j * (n + 1) + i;
            f[k].indices[0] = a;
            f[k].indices[1] = a + 1;
            f[k].indices[2] = a + n + 2;
            f[k++].flags = 1;
            f[k].indices[0] = a;
            f[k].indices[1] = a + n + 2;
            f[k].indices[2] = a + n + 1;
            f[k++].flags = 1;
        }
    }
    return object;
}

GeometryObject& Shared()
{
    static std::unique_ptr<GeometryObject> object = MakeObject();
    return *object;
}

void BoundBoxLimits(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.CalculateBoundBoxLimits();
        benchmark::DoNotOptimize(object.GetBoundBox().max);
    }
}
BENCHMARK(BoundBoxLimits)->Unit(benchmark::kMillisecond);

void CellTree(benchmark::State& state)
{
    GeometryObject& object = Shared();
    object.CalculateBoundBoxLimits();
    for (auto _ : state) {
        object.SetBoundBoxCalculated(false);
        object.CalculateBoundBox();
    }
}
BENCHMARK(CellTree)->Unit(benchmark::kMillisecond);

void Normals(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.CalculateNormals();
        benchmark::DoNotOptimize(object.GetVertices()[0].normal);
    }
}
BENCHMARK(Normals)->Unit(benchmark::kMillisecond);

void ToIndexedMesh(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.SetMeshBuilt(false);
        object.CreateMesh(false);
    }
}
BENCHMARK(ToIndexedMesh)->Unit(benchmark::kMillisecond);

void ToPolygonMesh(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.SetMeshLibMeshBuilt(false);
        object.CreateMeshLibMesh();
    }
}
BENCHMARK(ToPolygonMesh)->Unit(benchmark::kMillisecond)->Iterations(2);

void Weld(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto object = MakeObject();
        state.ResumeTiming();
        object->WeldVertices();
    }
}
BENCHMARK(Weld)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
