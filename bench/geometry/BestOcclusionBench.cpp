// The best-occlusion search over a 5 x 5 x 5 grid of translations between two jaws of about
// 40,000 vertices each, on one worker and on one per CPU the process may run on: the time per trial
// and, between the two, the speed-up of the workers. Beside it, where CGAL is installed, the same
// trials' distance queries through CGAL's AABB tree, in the same run.
#include "../../tests/geometry/WavyJawFixtures.h"

#include "bench/support/ProcessMemory.h"
#include "zelk/geometry/BestOcclusionSearch.h"
#include "zelk/geometry/ContactMaps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/utils/ProcessUtils.h"

#include <QThread>

#include <ctime>

#include <benchmark/benchmark.h>

#ifdef ZELK_BENCH_CGAL
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Simple_cartesian.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>
#endif

namespace {

constexpr int kUpper = 0;
constexpr int kLower = 0x10000;

// The two jaws; the lower one is the target that moves.
void FillJaws(Zelk::Geometry::Geometry& scene)
{
    WavyJawFixtures::FillWavySheet(*WavyJawFixtures::AddJaw(scene, kUpper), 200, 15.0f, 0.5f, false);
    WavyJawFixtures::FillWavySheet(*WavyJawFixtures::AddJaw(scene, kLower), 200, 15.0f, 0.0f, true);
}

Zelk::Geometry::BestOcclusionParameters GridParameters()
{
    Zelk::Geometry::BestOcclusionParameters p;
    p.useTranslation = p.translateX = p.translateY = p.translateZ = true;
    p.translationSteps = 5;
    p.translationStep = 0.25f;
    p.targetId = kLower;
    return p;
}

int Workers(const benchmark::State& state)
{
    return state.range(0) > 0 ? static_cast<int>(state.range(0)) : static_cast<int>(Zelk::Utils::GetUsableCoreCount());
}

double Seconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void CountPeak(benchmark::State& state)
{
    state.counters["peak_MiB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / (1024.0 * 1024.0);
}

void BM_BestOcclusionGrid(benchmark::State& state)
{
    BenchSupport::ResetPeakBytes();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillJaws(scene);
    const Zelk::Geometry::BestOcclusionParameters p = GridParameters();
    const int workers = Workers(state);
    int trials = 0;
    for (auto _ : state) {
        Zelk::Geometry::BestOcclusionSearch search(scene, p);
        const double cpuBefore = Seconds(CLOCK_PROCESS_CPUTIME_ID), wallBefore = Seconds(CLOCK_MONOTONIC);
        search.Run(workers);
        // The cores kept busy on average: what is left serial shows as less than the workers.
        state.counters["busy"] = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / (Seconds(CLOCK_MONOTONIC) - wallBefore);
        trials += search.GetTrialCount();
        state.PauseTiming();
        Zelk::History::HistoryManager::Instance().Undo();
        Zelk::History::HistoryManager::Instance().Clear();
        state.ResumeTiming();
    }
    state.counters["workers"] = workers;
    state.counters["trials"] = benchmark::Counter(trials, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    CountPeak(state);
}
BENCHMARK(BM_BestOcclusionGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

#ifdef ZELK_BENCH_CGAL
// The reference: the same trials (the jaw where it is, then the 125 moves), and for every vertex of
// the moving jaw in every trial one distance query to the other jaw's faces through CGAL's AABB
// tree, bounded by the search's reach, the distances summed. The tree is built in the timing, as
// the search builds its field there. Trials are shared out over the workers.
void BM_BestOcclusionGridCgalDistances(benchmark::State& state)
{
    using K = CGAL::Simple_cartesian<double>;
    using Triangles = std::vector<K::Triangle_3>;
    using Primitive = CGAL::AABB_triangle_primitive<K, Triangles::const_iterator>;
    using Tree = CGAL::AABB_tree<CGAL::AABB_traits<K, Primitive>>;
    BenchSupport::ResetPeakBytes();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillJaws(scene);
    const Zelk::Geometry::GeometryObject& fixed = *ItemsOf(scene).GetGeometryObjectOfType(kUpper);
    const Zelk::Geometry::GeometryObject& moving = *ItemsOf(scene).GetGeometryObjectOfType(kLower);
    const Zelk::Geometry::BestOcclusionParameters p = GridParameters();
    const std::vector<float> axis = Zelk::Geometry::BestOcclusionSearch::GetAxisPositions(
        true, p.translationSteps, p.translationStep);
    const Zelk::Math::Point pivot = moving.GetPivot();
    std::vector<Zelk::Math::Matrix> trials;
    trials.push_back(Zelk::Geometry::BestOcclusionSearch::GetTrialTransform(pivot, Zelk::Math::Point(), 0, 0, 0));
    for (float x : axis)
        for (float y : axis)
            for (float z : axis)
                trials.push_back(Zelk::Geometry::BestOcclusionSearch::GetTrialTransform(
                    pivot, Zelk::Math::Point(x, y, z), 0, 0, 0));
    const int workers = Workers(state);
    const float reach = 1.2f;
    double best = 0.0;
    int trialCount = 0;
    for (auto _ : state) {
        const Zelk::Math::Matrix fixedWorld = Zelk::Geometry::ContactMaps::GetWorldMatrix(scene, fixed, nullptr);
        const auto* v = fixed.GetVertices();
        const auto world = [&](unsigned i) {
            const Zelk::Math::Point q = v[i].position * fixedWorld;
            return K::Point_3(q.x, q.y, q.z);
        };
        Triangles triangles;
        triangles.reserve(fixed.GetFaceCount());
        for (unsigned f = 0; f < fixed.GetFaceCount(); ++f) {
            const auto& c = fixed.GetFaces()[f].indices;
            triangles.emplace_back(world(c[0]), world(c[1]), world(c[2]));
        }
        Tree tree(triangles.cbegin(), triangles.cend());
        tree.build();
        tree.accelerate_distance_queries();
        // The first query settles the tree's search structure before the workers share it.
        benchmark::DoNotOptimize(tree.squared_distance(K::Point_3(0, 0, 0)));
        std::vector<double> scores(trials.size(), 0.0);
        const auto work = [&](int worker) {
            for (std::size_t t = static_cast<std::size_t>(worker); t < trials.size(); t += static_cast<std::size_t>(workers)) {
                const Zelk::Math::Matrix m = Zelk::Geometry::ContactMaps::GetWorldMatrix(scene, moving, &trials[t]);
                double sum = 0.0;
                // Bounded by the reach: the search starts from a point the reach away (CGAL enters
                // no box farther than its best point so far), or from the last vertex's nearest
                // point where that is closer, as the vertices of a mesh lie mostly next to the one
                // before; with no face within the reach, the start point is the answer.
                K::Point_3 last(0, 0, 0);
                const double reachSquared = double(reach) * double(reach);
                for (unsigned i = 0; i < moving.GetVertexCount(); ++i) {
                    const Zelk::Math::Point q = moving.GetVertices()[i].position * m;
                    const K::Point_3 query(q.x, q.y, q.z);
                    const K::Point_3 bound(q.x + double(reach), q.y, q.z);
                    const bool near = CGAL::squared_distance(query, last) < reachSquared;
                    last = tree.closest_point(query, near ? last : bound);
                    sum += std::min(double(reach), std::sqrt(CGAL::squared_distance(query, last)));
                }
                scores[t] = sum;
            }
        };
        std::vector<std::thread> threads;
        for (int w = 1; w < workers; ++w)
            threads.emplace_back(work, w);
        work(0);
        for (std::thread& thread : threads)
            thread.join();
        best = *std::min_element(scores.begin(), scores.end());
        trialCount += static_cast<int>(trials.size());
    }
    benchmark::DoNotOptimize(best);
    state.counters["workers"] = workers;
    state.counters["trials"] = benchmark::Counter(trialCount, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    CountPeak(state);
}
BENCHMARK(BM_BestOcclusionGridCgalDistances)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
#endif

} // namespace
