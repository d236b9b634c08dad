// The segmentation's last two steps on a generated full dentition (14 crowns a jaw, 28 teeth), one
// phase at a time: clipping the jaws into teeth, closing them with cones, and "Finish", that is the
// teeth's rebuild and the set-up distances, whose depths are drawn under the platform's OpenGL (run
// with xvfb-run for Mesa llvmpipe) between the crowns as segmented and a set-up that closes their
// gaps. Each phase starts from a scene the earlier phases were run on.
#include "bench/support/OffscreenGL.h"
#include "geometry/SegmentationJawFixture.h"
#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistorySet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
namespace Steps = Zelk::Geometry::GeometrySegmentationSteps;

namespace {

enum class Phase { Clipping, Cones, Rebuild, SetupDistances };

int CountTeeth(const Geometry& scene)
{
    int teeth = 0;
    for (Zelk::Geometry::Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            if (Zelk::Geometry::GeometryObjectTypes::IsToothType(object->GetType()) && !object->IsAttachment())
                ++teeth;
    return teeth;
}

void RebuildTeeth(Geometry& scene)
{
    for (Zelk::Geometry::Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            if (Zelk::Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
                object->RebuildMesh();
}

// Runs the phases before `upTo` on the scene; false when one of them failed.
bool RunBefore(Geometry& scene, Phase upTo, std::string& error)
{
    std::wstring failedNames;
    std::vector<unsigned> failedTeeth;
    Zelk::History::HistorySet set;
    if (upTo > Phase::Clipping && !Steps::SegmentTeeth(scene, &set, failedNames, failedTeeth)) {
        error = "clipping failed";
        return false;
    }
    if (upTo > Phase::Cones && !Steps::AddCones(scene, &set, failedNames, failedTeeth)) {
        error = "cones failed";
        return false;
    }
    if (upTo > Phase::Rebuild) {
        Steps::BindSegmentMeasurementsToTeeth(scene, &set);
        RebuildTeeth(scene);
        // The set-up's layouts, which the distances are measured between: the manual set-up closes
        // the gaps, 7.5 mm crowns 6.8 mm apart, so that every neighbour cuts 0.2 mm into the next.
        if (scene.GetNamedMatricesTable().names.empty())
            scene.InitializeNamedMatrices(nullptr);
        for (const SegmentationJaw::Jaw& jaw : SegmentationJaw::FullDentition())
            for (std::size_t c = 0; c < jaw.crowns.size(); ++c) {
                GeometryObject* tooth = scene.GetGeometryObjectOfType(
                    Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(jaw.teeth[c])));
                if (!tooth)
                    continue;
                Zelk::Math::Matrix closed = tooth->GetMatrix();
                closed.Translate(-jaw.crowns[c] * (0.7f / 7.5f), 0.0f, 0.0f);
                tooth->SetMatrix(closed);
            }
    }
    return true;
}

void BM_SegmentationFinish(benchmark::State& state)
{
    const auto phase = static_cast<Phase>(state.range(0));
    ZelkBench::OffscreenGL gl(64, 64);
    if (phase == Phase::SetupDistances && !gl.IsValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    int teeth = 0;
    std::size_t pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Geometry>();
        SegmentationJaw::AddFullDentition(*scene);
        std::string error;
        if (!RunBefore(*scene, phase, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        std::wstring failedNames;
        std::vector<unsigned> failedTeeth;
        Zelk::History::HistorySet set;
        bool failed = false;
        state.ResumeTiming();
        switch (phase) {
        case Phase::Clipping:
            failed = !Steps::SegmentTeeth(*scene, &set, failedNames, failedTeeth);
            break;
        case Phase::Cones:
            failed = !Steps::AddCones(*scene, &set, failedNames, failedTeeth);
            break;
        case Phase::Rebuild:
            Steps::BindSegmentMeasurementsToTeeth(*scene, &set);
            RebuildTeeth(*scene);
            break;
        case Phase::SetupDistances: {
            Zelk::Components::AlignersToothDistancesObject worker(scene.get());
            QObject::connect(&worker, &Zelk::Components::AlignersToothDistancesObject::returnError,
                [&failed](const QString&) { failed = true; });
            worker.calculateSetupDistances();
            break;
        }
        }
        state.PauseTiming();
        if (failed) {
            state.SkipWithError(failedNames.empty() ? "the phase failed"
                                                    : ("failed: " + std::string(failedNames.begin(), failedNames.end())).c_str());
            return;
        }
        teeth = CountTeeth(*scene);
        pairs = 0;
        for (const auto& row : scene->GetParameters().setupDistances.finalRows)
            pairs += row.values.size();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["teeth"] = teeth;
    if (phase == Phase::SetupDistances)
        state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_SegmentationFinish)
    ->ArgName("phase")
    ->Arg(static_cast<int>(Phase::Clipping))
    ->Arg(static_cast<int>(Phase::Cones))
    ->Arg(static_cast<int>(Phase::Rebuild))
    ->Arg(static_cast<int>(Phase::SetupDistances))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return ZelkBench::RunWithGuiApplication(argc, argv);
}
