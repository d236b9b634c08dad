// Aligners of 28 measured teeth: the staging of their movement between the layouts (4000 step pairs
// a tooth, one core), and the tooth distances of 20 aligner steps with the depth drawn under the
// platform's OpenGL (run with xvfb-run for Mesa llvmpipe), with the time of one measured pair.
#include "bench/support/BenchShapes.h"
#include "bench/support/OffscreenGL.h"
#include "bench/support/ProcessMemory.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistorySet.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

constexpr int kSteps = 20;

// 14 upper and 14 lower measured teeth in a row each, neighbours 0.2 mm into each other, every tooth
// moved 1.5 mm and turned by 12 and 5 degrees between the initial and the final layout.
Zelk::Geometry::OwnedScene MakeTeethScene()
{
    auto scene = Zelk::Geometry::MakeScene();
    std::vector<std::pair<GeometryObject*, Matrix>> teeth;
    for (int index = 0; index < 32; ++index) {
        if (index % 16 == 0 || index % 16 == 15)
            continue; // no wisdom teeth
        auto* tooth = new GeometryObject(scene.get(), false, NamedMatricesOf(scene.get()));
        tooth->SetType(
            static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index))));
        ZelkBench::FillTooth(*tooth, 24);
        ItemsOf(*scene).AdoptObject(tooth);
        auto bracket = std::make_unique<ToothBracket>(BracketsOf(scene.get()), index, 0);
        auto& s = bracket->GetSettings();
        s.longAxisPoints[0] = Point(0, 0, -10);
        s.longAxisPoints[1] = Point(0, 0, -0.5f);
        for (int i = 0; i < 4; ++i)
            s.measurementPoints[i]
                = Point(i < 2 ? (i ? -4.0f : 4.0f) : 0.0f, i >= 2 ? (i == 2 ? 4.0f : -4.0f) : 0.0f, 0);
        s.toothMeasured = 1;
        AppliancesOf(*scene).SetToothBracket(index, std::move(bracket));
        Matrix start;
        start.Translate(7.8f * static_cast<float>(index % 16), 0.0f, index >= 16 ? -12.0f : 12.0f);
        tooth->SetMatrix(start);
        teeth.emplace_back(tooth, start);
    }
    NamedMatricesOf(scene.get())->InitializeNamedMatrices(nullptr);
    for (auto& [tooth, start] : teeth) {
        tooth->GetNamedMatrices().SetMatrix(
            NamedMatricesOf(scene.get())->GetInitialMatrixID(), start, nullptr);
        Matrix setup = start;
        setup.Translate(1.5f, -0.5f, 0.3f);
        setup.RotateZ(12.0f);
        setup.RotateX(-5.0f);
        tooth->SetMatrix(setup);
    }
    return scene;
}

void BM_StageAligners(benchmark::State& state)
{
    auto scene = MakeTeethScene();
    Zelk::Geometry::AlignerStagingOptions options;
    int positions = 0;
    for (auto _ : state) {
        Zelk::History::HistorySet set;
        positions = Zelk::Geometry::StageAligners(*scene, options, &set).upperPositions;
    }
    state.counters["teeth"] = 28;
    state.counters["upperPositions"] = positions;
}
BENCHMARK(BM_StageAligners)->Unit(benchmark::kMillisecond);

// Every tooth at its start position at each of the 20 steps of both jaws: 13 pairs a jaw a step.
void BM_AlignerDistances(benchmark::State& state)
{
    ZelkBench::OffscreenGL gl(64, 64);
    if (!gl.IsValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    auto scene = MakeTeethScene();
    std::map<std::int32_t, std::wstring> upper, lower;
    for (int i = 0; i < kSteps; ++i) {
        upper[i] = L"Upper Aligner position - " + std::to_wstring(i);
        lower[i] = L"Lower Aligner position - " + std::to_wstring(i);
    }
    {
        // The fixture's stage names, no undo step.
        Zelk::Geometry::ParameterChange stored(ParametersOf(*scene), nullptr, Zelk::Geometry::kStoreOnly);
        ParametersOf(*scene).SetAlignerMapA(upper);
        ParametersOf(*scene).SetAlignerMapB(lower);
    }
    for (Zelk::Geometry::Moveable* item : ItemsOf(*scene).GetObjects()) {
        auto* tooth = static_cast<GeometryObject*>(item);
        const Matrix start
            = tooth->GetNamedMatrices().GetMatrix(NamedMatricesOf(scene.get())->GetInitialMatrixID());
        for (int i = 0; i < kSteps; ++i)
            tooth->GetMoveableParameters().alignerMatrices[i] = start;
    }
    std::size_t pairs = 0;
    bool failed = false;
    for (auto _ : state) {
        Zelk::Components::AlignersToothDistancesObject worker(scene.get());
        QObject::connect(&worker, &Zelk::Components::AlignersToothDistancesObject::returnError,
            [&failed](const QString&) { failed = true; });
        worker.calculateAlignersDistances();
        pairs = 0;
        for (const auto& row : ParametersOf(*scene).GetParameters().setupDistances.initialRows)
            pairs += row.values.size();
    }
    if (failed || pairs == 0) {
        state.SkipWithError("no pair was measured");
        return;
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    state.counters["peak_MiB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / (1024.0 * 1024.0);
    state.counters["perPair"] = benchmark::Counter(
        static_cast<double>(pairs) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AlignerDistances)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return ZelkBench::RunWithGuiApplication(argc, argv);
}
