// cone_pass: the crown steps of the cone pass (side fill, corners, rings, band smoothing, cone
// merge) over the 14 crowns cut out of a generated jaw of about 72k faces, one crown after the
// other (arg 0) and one crown per core (arg 1); "identical" is 1 when the parallel pass gives the
// same meshes as the serial one. Run: bench-bin/zelk_contours_bench --benchmark_filter=cone_pass
#include "ConePass.h"
#include "ContourTestScene.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using ContourTest::ConePass;
using ContourTest::Crown;

namespace {

const ContourTest::Jaw& GetConeJaw()
{
    static const ContourTest::Jaw jaw = ContourTest::MakeArchJaw(14, 0.3);
    return jaw;
}

bool SameMeshes(std::vector<Crown>& a, std::vector<Crown>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t c = 0; c < a.size(); ++c) {
        if (a[c].faces.size() != b[c].faces.size() || a[c].vertices.size() != b[c].vertices.size())
            return false;
        for (std::size_t f = 0; f < a[c].faces.size(); ++f)
            if (std::memcmp(a[c].faces[f].face.indices, b[c].faces[f].face.indices, sizeof(a[c].faces[f].face.indices)) != 0)
                return false;
        for (std::size_t v = 0; v < a[c].vertices.size(); ++v)
            if (a[c].vertices[v].vertex.position != b[c].vertices[v].vertex.position)
                return false;
    }
    return true;
}

void cone_pass(benchmark::State& state)
{
    const bool parallel = state.range(0) != 0;
    bool identical = true;
    for (auto _ : state) {
        state.PauseTiming();
        ContourTest::Scene scene, serialScene;
        ContourTest::AddArchContours(scene, GetConeJaw());
        ContourTest::AddArchContours(serialScene, GetConeJaw());
        ConePass pass(scene, GetConeJaw());
        ConePass serial(serialScene, GetConeJaw());
        if (!pass.Clip() || !serial.Clip()) {
            state.SkipWithError("a crown was not clipped");
            return;
        }
        for (ConePass* p : { &pass, &serial }) {
            p->Trim();
            p->FindSides();
        }
        state.ResumeTiming();
        pass.Close(parallel);
        state.PauseTiming();
        serial.Close(false);
        identical = identical && SameMeshes(pass.GetCrowns(), serial.GetCrowns());
        state.ResumeTiming();
    }
    state.counters["crowns"] = 14;
    state.counters["identical"] = identical ? 1 : 0;
}
BENCHMARK(cone_pass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
