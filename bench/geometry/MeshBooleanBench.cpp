// Union of two crossing spheres of about 200,000 faces each, with the crossing search on one thread
// and on the usable cores (counted from the CPU affinity), beside CGAL's corefinement union of the
// same two meshes where installed. Each row reports the result's faces, closedness and volume, and
// its own peak resident memory.
#include "bench/support/ProcessMemory.h"
#include "tests/geometry/BooleanMeshes.h"
#include "zelk/geometry/MeshBoolean.h"
#include "zelk/math/MathConstants.h"
#include "zelk/utils/ProcessUtils.h"

#include <benchmark/benchmark.h>

#ifdef ZELK_BENCH_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Surface_mesh.h>
#endif

#include <memory>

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

void ReportPeak(benchmark::State& state)
{
    state.counters["peak MB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / 1e6;
}

// state.range(0): threads of the crossing search, 0 for twice the usable cores.
void BM_UnionOfTwoSpheres(benchmark::State& state)
{
    const Mesh& a = SphereA();
    const Mesh& b = SphereB();
    BenchSupport::ResetPeakBytes();
    std::unique_ptr<Zelk::Geometry::MeshBoolean> boolean;
    for (auto _ : state) {
        boolean = std::make_unique<Zelk::Geometry::MeshBoolean>(Zelk::Math::kEpsilonF);
        boolean->SetThreadCount(static_cast<int>(state.range(0)));
        boolean->SetOperand(0, a.positions, a.faces);
        boolean->SetOperand(1, b.positions, b.faces);
        if (!boolean->Run(Zelk::Geometry::MeshBoolean::Union, nullptr))
            state.SkipWithError("union failed");
    }
    ReportPeak(state);
    state.counters["faces"] = static_cast<double>(boolean->GetResultFaceCount());
    state.counters["closed"] = boolean->IsResultClosed() ? 1.0 : 0.0;
    state.counters["volume"] = boolean->GetResultVolume();
    state.counters["input faces"] = static_cast<double>(a.faces.size() + b.faces.size());
    state.counters["cores"] = static_cast<double>(Zelk::Utils::GetUsableCoreCount());
}

#ifdef ZELK_BENCH_CGAL
// The yardstick: CGAL's corefinement union (exact predicates, double constructions) of the same two
// closed meshes, from their vertex and face arrays; building the surface meshes is timed too, as
// the boolean above copies its operands in.
void BM_CgalUnionOfTwoSpheres(benchmark::State& state)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using SurfaceMesh = CGAL::Surface_mesh<Kernel::Point_3>;
    const auto build = [](const Mesh& mesh) {
        SurfaceMesh out;
        std::vector<SurfaceMesh::Vertex_index> index;
        index.reserve(mesh.positions.size());
        for (const PointD& p : mesh.positions)
            index.push_back(out.add_vertex(Kernel::Point_3(p.x, p.y, p.z)));
        for (const auto& f : mesh.faces)
            out.add_face(index[f.indices[0]], index[f.indices[1]], index[f.indices[2]]);
        return out;
    };
    BenchSupport::ResetPeakBytes();
    SurfaceMesh result;
    for (auto _ : state) {
        SurfaceMesh a = build(SphereA());
        SurfaceMesh b = build(SphereB());
        result.clear();
        if (!CGAL::Polygon_mesh_processing::corefine_and_compute_union(a, b, result))
            state.SkipWithError("CGAL union failed");
    }
    ReportPeak(state);
    state.counters["faces"] = static_cast<double>(result.number_of_faces());
    state.counters["closed"] = CGAL::is_closed(result) ? 1.0 : 0.0;
    state.counters["volume"] = CGAL::to_double(CGAL::Polygon_mesh_processing::volume(result));
}
BENCHMARK(BM_CgalUnionOfTwoSpheres)->Unit(benchmark::kMillisecond)->Iterations(1);
#endif

} // namespace

BENCHMARK(BM_UnionOfTwoSpheres)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
