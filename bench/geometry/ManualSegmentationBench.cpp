// manual_clip: the segmentation's clipping of one scanned jaw in the bite (tests/support/ScannedJaws.h:
// 14 crowns touching their neighbours, about 120,000 facets) into its teeth and gingiva, along the
// contours traced from 12 clicks round each crown's foot 0.3 mm outside it, as the Finish of the
// manual segmentation runs it (arg 0 the upper jaw, 1 the lower). surface_cut_only runs the
// clipping's own cut on the same contours: every contour turned by its tooth's axis and anchored,
// cut into the jaw in one pass along the surface, and the crowns the loops bound, with the crowns
// taken as a counter ("crowns"); the contours are not settled against each other first. Each prints its own peak
// memory. Run on one core: taskset -c 0 bench-bin/zelk_manual_segmentation_bench
#include "ScannedJawsSegmentation.h"

#include "bench/support/ProcessMemory.h"
#include "tests/support/JawCrownCutSteps.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometryJobContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ScannedJawsSegmentation::Geometry;
using Zelk::History::HistoryManager;

// A scene with the one jaw, its teeth contoured and the contours accepted.
std::unique_ptr<Geometry> ContouredJaw(bool upper)
{
    auto scene = std::make_unique<Geometry>();
    ScannedJawsSegmentation::AddJaw(*scene, upper);
    ScannedJawsSegmentation::ContourAllTeeth(*scene, { 12, 0.3 });
    HistoryManager::Instance().Clear();
    return scene;
}

void BM_ManualClip(benchmark::State& state)
{
    const bool upper = state.range(0) == 0;
    std::unique_ptr<Geometry> scene = ContouredJaw(upper);
    BenchSupport::ResetPeakBytes();
    bool clipped = true;
    for (auto _ : state) {
        Zelk::Geometry::GeometryJobContour job(scene.get());
        job.SetParameters(false, true, false, false, false, false, false, nullptr);
        job.Run(nullptr, L"Teeth segmentation...");
        clipped = clipped && job.GetResult();
        state.PauseTiming();
        if (job.GetResult())
            HistoryManager::Instance().Undo();
        HistoryManager::Instance().Clear();
        state.ResumeTiming();
    }
    if (!clipped)
        state.SkipWithError("a tooth did not cut");
    state.counters["peak_MB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / 1e6;
}
BENCHMARK(BM_ManualClip)->Name("manual_clip")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SurfaceCutOnly(benchmark::State& state)
{
    const bool upper = state.range(0) == 0;
    std::unique_ptr<Geometry> scene = ContouredJaw(upper);
    BenchSupport::ResetPeakBytes();
    int crowns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Zelk::Geometry::WorkingFace> faces;
        std::vector<Zelk::Geometry::WorkingVertexD> vertices;
        Zelk::Geometry::GeometrySegmentationSteps::CollectJawMesh(*scene, upper ? 1 : 0, faces, vertices);
        for (auto& f : faces)
            f.removed = false;
        state.ResumeTiming();
        std::vector<std::pair<int, Zelk::Contours::ToothContour*>> turning;
        for (int t = upper ? 0 : 16; t < (upper ? 16 : 32); ++t)
            if (Zelk::Contours::ToothContour* contour = scene->GetToothContourOfIndex(t); contour && !contour->GetPoints().empty())
                turning.emplace_back(t, contour);
        std::map<int, Zelk::Math::VectorD> axes;
        const Zelk::Math::VectorD axis = Zelk::Contours::OrientJawContours(turning, axes, nullptr);
        Zelk::Contours::JawContours contours;
        for (const auto& [t, contour] : turning) {
            contour->AnchorPointsToFaces(faces, vertices, nullptr);
            contours.emplace_back(t, contour);
        }
        crowns = static_cast<int>(JawCrownCutSteps::CutAndLabel(faces, vertices, contours, axis).taken.size());
    }
    state.counters["crowns"] = crowns;
    state.counters["peak_MB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / 1e6;
}
BENCHMARK(BM_SurfaceCutOnly)->Name("surface_cut_only")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
