// jaw_family_finish: the manual segmentation's Finish (SegmentTeethAndAddCones) on both generated
// jaws of the family (tests/support/GeneratedJaws.h), every crown clicked 12 times 0.3 mm outside
// its foot: the cut of both jaws and the cones, as the button runs it. Arg 0 is the plain jaws
// (about 120,000 faces each), 1 the fine ones (about 400,000). One Finish runs untimed first, as the
// user's second Finish finds the heaps and caches; each timed one is undone before the next.
// Counters: the median and the best time a jaw, the calling thread's processor time a jaw (what runs
// outside the jaws' workers), the cores the process may use (its affinity), the teeth cut and the
// peak memory. One and two cores:
// taskset -c 0 bench-bin/zelk_jaw_family_finish_bench; taskset -c 0,1 ...
//
// Seconds a jaw, 1 January 2027, on a shared 15-core machine, the better of two runs,
// before and after the crown steps stopped rebuilding their edges and every contour of a jaw was
// cut in one pass (the plane clip on a copy of the whole jaw for each tooth gone). Nothing ran on
// a second core then. Peak memory: the highest high-water mark seen while that size ran.
//               1 core        2 cores       peak memory
//   120k faces  1.58 -> 0.45  1.57 -> 0.46  134 -> 118 MB
//   400k faces  3.71 -> 1.41  3.72 -> 1.39  349 -> 296 MB
// 2 January 2027, with the traced lines kept to the corridors between the clicks and neighbours
// parted in the valley between them, on the same machine under a load of about 28 (so slower
// than its figure of 0.42 / 1.28 s a day before, taken quieter), median of 3 repetitions:
//               1 core   2 cores   peak memory
//   120k faces  0.51     0.52      109 MB
//   400k faces  1.53     1.60      311 MB
// The same evening, the tall faces up a coarse wall beside a contact cut small for the border's
// clean-up and joined again after it, with the border's edges, loops and sweeps counted into flat
// arrays, beside the build before in the same run (load about 14), median of 3 alternating runs,
// 1 core: 120k faces 0.38 -> 0.38, 400k faces 1.00 -> 1.06.
// Later that night, each beside the build before in the same run (load 10 to 15), median of 3
// alternating runs, 1 core: a side's fill leaving open a corner whose mouth is already an edge,
// 120k faces 0.345 -> 0.348, 400k faces 0.928 -> 0.940; one edge table for the border's split, the
// boolean and the volume surface, 120k faces 0.355 -> 0.353, 400k faces 0.853 -> 0.850.
// 3 January 2027, the two jaws cut and closed side by side (a worker each, from the affinity), with
// the border's clean-up reaching a distance instead of splitting the tall faces (not yet on main),
// under a load of 25 to 45 from other work on the machine, 5 repetitions, median (best) s a jaw:
//               1 core          2 cores         2 / 1           peak memory 1 / 2 cores
//   120k faces  0.345 (0.342)   0.283 (0.202)   0.82 (0.59)     126 / 158 MB
//   400k faces  0.901 (0.866)   0.558 (0.489)   0.62 (0.56)     357 / 401 MB
// The spread on two cores is the other work taking the second core; alone, the cut of the jaws
// takes 0.39 s on one core and 0.21 s on two at 120k, their trims and cones 0.22 and 0.12.
// Later that day, each jaw's worker smoothing its own teeth's borders (they were smoothed on the
// calling thread after both workers), one untimed Finish before 7 timed ones, median (best) s a jaw
// and the calling thread's processor time a jaw (the part outside the workers), before -> after in
// the same run, under a load of 25 to 38 from other work, cores 7 and 7,13:
//               1 core                        2 cores                       serial ms   peak MB 1 / 2
//   120k faces  0.381 (0.366) -> 0.402 (0.361)  0.311 (0.282) -> 0.307 (0.229)  8.0 -> 1.6   129 / 154-164
//   400k faces  1.084 (1.034) -> 0.933 (0.906)  0.698 (0.607) -> 0.586 (0.519)  20.1 -> 4.8  344 / 412
// The processor time of each worker at 120k is 205 ms a jaw for the cut and 155 for the trims and
// cones on one core, the jaws within 5% of each other; on two the cut takes 210-235 (the process 2%
// more in all), and a profile shows no wait on a lock and no page-fault storm. So on an idle pair of
// cores the Finish takes about (225 + 155 + 3) / 740 = 0.52 of one core's time; the medians above
// are what the load left of the second core.
// The same evening on a quiet machine (load about 1.4), with each crown's check measuring its
// faces' pieces and the fallback walk keeping to the other loops, two runs on cores 3 / 3,4 and
// 9 / 9,10, median (best) s a jaw:
//               1 core                      2 cores                     2 / 1         peak MB 1 / 2
//   120k faces  0.383 (0.382), 0.382 (0.378)  0.195 (0.193), 0.196 (0.193)  0.51, 0.51   128 / 153-158
//   400k faces  0.933 (0.928), 0.949 (0.941)  0.497 (0.483), 0.510 (0.498)  0.53, 0.54   327-331 / 397-399
// 4 January 2027, each crown's check reading the faces round its clicks (found once a jaw by their
// place in plan) and leaving those that count nowhere, the contours' points tied through cubes made
// once a jaw, beside the build before in the same run, alternating, cores 0 and 0,1 while the other
// cores ran other work (load 13 to 15, so both slower than the quiet figures above), median s a
// jaw, two runs, and peak MB:
//               1 core                        2 cores                       peak MB 1 / 2
//   120k faces  0.468, 0.510 -> 0.405, 0.411  0.248, 0.268 -> 0.224, 0.197  124-127 / 155 -> 137 / 155
//   400k faces  1.142, 1.188 -> 0.968, 1.051  0.611, 0.652 -> 0.527, 0.525  334-336 / 395 -> 337 / 412-416
// The crown check's share of the Finish's profile: 13.5% -> 3.4% at 120k, 15.3% -> 4.1% at 400k.
// The same day on a quiet machine (load 0.6 to 1.4), the Finish unchanged since, beside the build
// of that morning, alternating, cores 3 and 3,4, median s a jaw, two runs, and peak MB:
//               1 core                        2 cores                       peak MB 1 / 2
//   120k faces  0.364, 0.378 -> 0.406, 0.437  0.233, 0.208 -> 0.201, 0.203  131-137 / 155-160 -> 134-139 / 162-167
//   400k faces  0.985, 1.012 -> 0.991, 1.034  0.609, 0.550 -> 0.546, 0.506  332-334 / 389-416 -> 341-343 / 390-436
// The machine ran slower that day than on 3 January: the quiet figures above were 0.383 and 0.933.
// Later that day on a quiet machine, the crown regions looking up only the loops' edges, the plan
// grid's cells in one array and the clicks beside a contact's valley read at a slant, cores 0 and
// 0,1, 3 repetitions, median (best) s a jaw and peak MB; the crown check 2.8% of the profile at 400k:
//               1 core           2 cores          2 / 1   peak MB 1 / 2
//   120k faces  0.331 (0.324)    0.181 (0.177)    0.55    136 / 168
//   400k faces  0.810 (0.785)    0.408 (0.387)    0.50    354 / 416
// The goal: under 1 s a jaw at 120k faces and under 2 s at 400k, on one core. Most of what is left
// at 400k is putting the settled contours' points back onto the surface, a ray against every face
// near the two teeth for each point.
#include "JawFamilySegmentation.h"

#include "bench/support/ProcessMemory.h"
#include "bench/support/ThreadSeconds.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/utils/ProcessUtils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using JawFamilySegmentation::Geometry;
using Zelk::History::HistoryManager;

const GeneratedJaws::Settings& Setting(int which)
{
    static const std::vector<GeneratedJaws::Settings> family = GeneratedJaws::Family();
    const char* name = which == 0 ? "plain" : "400k faces";
    for (const GeneratedJaws::Settings& s : family)
        if (s.name == name)
            return s;
    return family.front();
}

// What one Finish took: on the clock, and of the processor on the calling thread, the part of the
// Finish outside the jaws' workers.
struct FinishTime {
    double seconds = 0.0;
    double serial = 0.0;
};

// One Finish and the undo that brings the accepted contours back, as the user runs and takes it back.
FinishTime TimedFinish(Geometry& scene, double& cut)
{
    const double serialStart = BenchSupport::ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
    FinishTime took;
    took.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    took.serial = BenchSupport::ThreadSeconds() - serialStart;
    cut = static_cast<double>(outcome.cutTeeth.size());
    if (outcome.result)
        HistoryManager::Instance().Undo();
    HistoryManager::Instance().Clear();
    return took;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_SegmentationFinish(benchmark::State& state)
{
    const JawFamilySegmentation::Jaws jaws(Setting(static_cast<int>(state.range(0))));
    auto scene = std::make_unique<Geometry>();
    JawFamilySegmentation::AddJaws(*scene, jaws);
    JawFamilySegmentation::ContourAllTeeth(*scene, jaws, { 12, 0.3 });
    HistoryManager::Instance().Clear();
    BenchSupport::ResetPeakBytes();
    double cut = 0.0;
    // A Finish the user has run before: the worker threads' heaps and the caches are warm, so the
    // spread is that of the Finish and not of the first calls.
    TimedFinish(*scene, cut);
    std::vector<double> seconds, serial;
    for (auto _ : state) {
        const FinishTime took = TimedFinish(*scene, cut);
        seconds.push_back(took.seconds);
        serial.push_back(took.serial);
        state.SetIterationTime(took.seconds);
    }
    state.counters["s_per_jaw"] = Median(seconds) / 2.0;
    state.counters["best_s_per_jaw"] = *std::min_element(seconds.begin(), seconds.end()) / 2.0;
    state.counters["serial_s_per_jaw"] = Median(serial) / 2.0;
    state.counters["cores"] = Zelk::Utils::GetUsableCoreCount();
    state.counters["teeth"] = cut;
    state.counters["peak_MB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / 1e6;
}
BENCHMARK(BM_SegmentationFinish)
    ->Name("jaw_family_finish")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7)
    ->UseManualTime();

} // namespace
