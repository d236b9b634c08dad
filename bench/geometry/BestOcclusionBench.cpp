// The best-occlusion search over a 5 x 5 x 5 grid of translations between two jaws of about
// 40,000 vertices each, on one worker and on one per CPU the process may run on: the time per trial
// and, between the two, the speed-up of the workers.
#include "../../tests/geometry/WavyJawFixtures.h"

#include "zelk/geometry/BestOcclusionSearch.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/utils/ProcessUtils.h"

#include <QThread>

#include <benchmark/benchmark.h>

namespace {

void BM_BestOcclusionGrid(benchmark::State& state)
{
    Zelk::Geometry::Geometry scene;
    WavyJawFixtures::FillWavySheet(*WavyJawFixtures::AddJaw(scene, 0), 200, 15.0f, 0.5f, false);
    WavyJawFixtures::FillWavySheet(*WavyJawFixtures::AddJaw(scene, 0x10000), 200, 15.0f, 0.0f, true);
    Zelk::Geometry::BestOcclusionParameters p;
    p.useTranslation = p.translateX = p.translateY = p.translateZ = true;
    p.translationSteps = 5;
    p.translationStep = 0.25f;
    p.targetId = 0x10000;
    const int workers = state.range(0) > 0 ? static_cast<int>(state.range(0)) : static_cast<int>(Zelk::Utils::GetUsableCoreCount());
    int trials = 0;
    for (auto _ : state) {
        Zelk::Geometry::BestOcclusionSearch search(scene, p);
        search.Run(workers);
        trials += search.GetTrialCount();
        state.PauseTiming();
        Zelk::History::HistoryManager::Instance().Undo();
        Zelk::History::HistoryManager::Instance().Clear();
        state.ResumeTiming();
    }
    state.counters["workers"] = workers;
    state.counters["trials"] = benchmark::Counter(trials, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BestOcclusionGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
