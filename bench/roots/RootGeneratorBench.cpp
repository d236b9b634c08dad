// root_create: RootGenerator::Create, which runs on every mouse move of a dragged long-axis point,
// on a crown of about 20k faces with the 16,640-triangle template of an upper first molar; the
// axis point moves a little between runs. Run: bench-bin/zelk_roots_bench
#include "RootTestCrown.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/roots/RootGenerator.h"
#include "zelk/roots/RootTemplates.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void root_create(benchmark::State& state)
{
    constexpr unsigned kMolar = 5;
    const glm::dvec3 base(0, 0, 0), axis(0, 0, 1);
    std::unique_ptr<MeshLib::Mesh> original = RootTest::MakeCrown(base, axis, 100, 100);
    MeshLib::Mesh mesh;
    Zelk::Roots::RootToothAxis tooth = RootTest::MakeAxis(kMolar, base, axis);
    // The template is built once per program, before the first move.
    Zelk::Roots::RootTemplates::GetTemplateTriangleCount(Zelk::Roots::RootTemplates::GetTemplateFileName(kMolar));
    int move = 0;
    for (auto _ : state) {
        tooth.longAxis[0].x = 0.05 * (move++ % 10);
        Zelk::Roots::RootGenerator generator(tooth, &mesh, original.get());
        if (!generator.Create()) {
            state.SkipWithError("no root was grown");
            return;
        }
    }
    state.counters["crown_faces"] = static_cast<double>(original->GetPolygonCount());
    state.counters["template_triangles"] = static_cast<double>(
        Zelk::Roots::RootTemplates::GetTemplateTriangleCount(Zelk::Roots::RootTemplates::GetTemplateFileName(kMolar)));
    state.counters["result_faces"] = static_cast<double>(mesh.GetPolygonCount());
}
BENCHMARK(root_create)->Unit(benchmark::kMillisecond);

} // namespace
