// Union of two crossing spheres of about 200,000 faces each, with the crossing search on one thread
// and on all cores.
#include "tests/geometry/BooleanMeshes.h"
#include "zelk/geometry/MeshBoolean.h"
#include "zelk/math/MathConstants.h"

#include <benchmark/benchmark.h>

namespace {

using BooleanMeshes::Mesh;
using Zelk::Math::PointD;

const Mesh& SphereA()
{
    static const Mesh mesh = BooleanMeshes::MakeSphere(PointD(0, 0, 0), 10.0, 400, 250);
    return mesh;
}

const Mesh& SphereB()
{
    static const Mesh mesh = BooleanMeshes::MakeSphere(PointD(6.1, 2.3, 1.7), 9.0, 400, 250);
    return mesh;
}

// state.range(0): threads of the crossing search, 0 for twice the ideal count.
void BM_UnionOfTwoSpheres(benchmark::State& state)
{
    const Mesh& a = SphereA();
    const Mesh& b = SphereB();
    for (auto _ : state) {
        Zelk::Geometry::MeshBoolean boolean(Zelk::Math::kEpsilonF);
        boolean.SetThreadCount(static_cast<int>(state.range(0)));
        boolean.SetOperand(0, a.positions, a.faces);
        boolean.SetOperand(1, b.positions, b.faces);
        const bool ok = boolean.Run(Zelk::Geometry::MeshBoolean::Union, nullptr);
        benchmark::DoNotOptimize(ok);
        state.counters["faces"] = static_cast<double>(boolean.GetResultFaceCount());
        state.counters["closed"] = boolean.IsResultClosed() ? 1.0 : 0.0;
    }
    state.counters["input faces"] = static_cast<double>(a.faces.size() + b.faces.size());
}

} // namespace

BENCHMARK(BM_UnionOfTwoSpheres)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
