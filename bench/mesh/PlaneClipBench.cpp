// Clipping a jaw-scan-sized mesh: a 1M-triangle rippled sheet whose cut crosses about 10k edges,
// so the sharing of new rim vertices is measured at a realistic rim size.
#include "tests/mesh/MeshFixtures.h"
#include "zelk/mesh/CutPlane.h"
#include "zelk/mesh/PlaneClip.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

const Mesh& RippledSheet()
{
    static const Mesh sheet = [] {
        Mesh mesh = MeshFixtures::MakeGrid(1000, 501, 0.1f, true);
        for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
            Point& p = mesh.GetVertex(v)->position;
            p.z = std::sin(6.2831853f * p.x / 12.0f) + 0.1f * std::sin(0.7f * p.y);
        }
        return mesh;
    }();
    return sheet;
}

int CountCrossedEdges(const Mesh& mesh, const CutPlane& plane)
{
    int crossed = 0;
    for (const HalfEdge& e : mesh.GetEdges()) {
        const bool a = plane.Evaluate(mesh.GetVertexPosition(e.from)) >= -0.0001;
        const bool b = plane.Evaluate(mesh.GetVertexPosition(e.to)) >= -0.0001;
        // Each inner edge appears once per side.
        crossed += a != b && (e.twin == -1 || e.from < e.to);
    }
    return crossed;
}

void BM_ClipOneMillionTriangles(benchmark::State& state)
{
    const Mesh& sheet = RippledSheet();
    const CutPlane plane = CutPlane::FromPointAndNormal(Point(0, 0, 0.05f), Vector(0.02f, 0, 1));
    for (auto _ : state) {
        state.PauseTiming();
        Mesh mesh = sheet;
        state.ResumeTiming();
        ClipByPlane(mesh, plane);
        benchmark::DoNotOptimize(mesh.GetVertexCount());
        state.PauseTiming();
        mesh.Clear();
        state.ResumeTiming();
    }
    state.counters["triangles"] = sheet.GetTriangleCount();
    state.counters["crossedEdges"] = CountCrossedEdges(sheet, plane);
}
BENCHMARK(BM_ClipOneMillionTriangles)->Unit(benchmark::kMillisecond);

} // namespace
