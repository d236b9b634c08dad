// contour_step_undo: undo and redo of one contour-job step of 10,000 point commands over sixteen
// tooth contours of one scene, as the job records them into its step; the scene refreshes once
// per execution. Compare with zelk_history_bench's BM_RecordUndoRedo/100000 (plain value commands).
// Run: bench-bin/zelk_contours_bench --benchmark_filter=contour_step_undo.
#include "ContourTestScene.h"

#include "zelk/contours/HistoryCommandToothContourPoint.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <benchmark/benchmark.h>

#include <memory>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;

namespace {

void contour_step_undo(benchmark::State& state)
{
    const int commands = static_cast<int>(state.range(0));
    constexpr int kContours = 16;
    Scene scene;
    HistoryManager& history = HistoryManager::Instance();
    history.Clear();
    for (int tooth = 0; tooth < kContours; ++tooth)
        scene.contours[tooth] = std::make_shared<ToothContour>(&scene);
    auto* set = new HistorySet;
    for (int i = 0; i < commands; ++i) {
        ToothContour& contour = *scene.contours[i % kContours];
        contour.GetPoints().emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        // The point is in the contour: undo takes it out, redo puts it back.
        set->AddCommand(new Zelk::History::Contours::HistoryCommandToothContourPoint(
            set, Zelk::History::kAdded, &contour, static_cast<unsigned>(contour.GetPoints().size() - 1)));
    }
    history.AddHistorySet(set);
    for (auto _ : state) {
        history.Undo();
        history.Redo();
    }
    state.SetItemsProcessed(state.iterations() * commands * 2);
    state.counters["refreshes"] = static_cast<double>(scene.componentsChanged);
    history.Clear();
}
BENCHMARK(contour_step_undo)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
