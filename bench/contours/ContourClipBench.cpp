// clip: cutting teeth out of a jaw's working mesh along their contours. clip_bunny_ear clips the
// traced contour round an ear of bunny00 (75,408 faces, libcgal-demo's data); clip_step runs the
// clipping step of the contour job (each crown cut out and separated, the crowns taken out, the
// contact gaps bridged, the holes filled, cleaned and smoothed) on a generated jaw of 14 teeth, at
// about 72k faces (arg 0) and about 300k faces (arg 1), with the time of each tooth's cut as a
// counter ("tooth_NN_ms", FDI number). Run: bench-bin/zelk_contours_bench --benchmark_filter=clip
#include "ContourTestScene.h"
#include "JawClipping.h"

#include "zelk/contours/ContourCreationRun.h"
#include "zelk/contours/ToothContour.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using ContourTest::Jaw;
using ContourTest::JawClipping;
using ContourTest::Scene;
using ContourTest::WorkingJaw;
using Zelk::Contours::ToothContour;

namespace {

constexpr int kEarTooth = 18;

struct Ear {
    ContourTest::TestMesh mesh;
    std::vector<Zelk::Math::GeometryObjectPoint> contour;
};

// The bunny at jaw size and the contour the creation run traces round the base of its ear.
const Ear& GetEar()
{
    static const Ear ear = []() {
        Ear e;
        QTemporaryDir dir;
        if (QProcess::execute(QStringLiteral("tar"),
                { QStringLiteral("-xzf"), QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz"), QStringLiteral("-C"),
                    dir.path(), QStringLiteral("data/meshes/bunny00.off") })
            != 0)
            return e;
        if (!ContourTest::ReadOff((dir.path() + QStringLiteral("/data/meshes/bunny00.off")).toStdString(), e.mesh, 60.0))
            return e;
        Scene scene;
        scene.meshes[ContourTest::kLowerJaw] = e.mesh;
        auto contour = std::make_shared<ToothContour>(&scene);
        contour->GetPoints() = ContourTest::PickRing(e.mesh, ContourTest::kLowerJaw, 5, 0.36 * 60, 0.004 * 60,
            [](const Zelk::Math::Point& p) { return p.x > -0.25f * 60; }, 1);
        scene.contours[kEarTooth] = contour;
        Zelk::Contours::ContourCreationRun run(&scene);
        if (run.Run(kEarTooth, false, nullptr))
            e.contour = contour->GetPoints();
        return e;
    }();
    return ear;
}

void clip_bunny_ear(benchmark::State& state)
{
    const Ear& ear = GetEar();
    if (ear.contour.empty()) {
        state.SkipWithError("bunny00.off (libcgal-demo) is missing or its ear was not traced");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        scene.meshes[ContourTest::kLowerJaw] = ear.mesh;
        auto contour = std::make_shared<ToothContour>(&scene);
        contour->GetPoints() = ear.contour;
        scene.contours[kEarTooth] = contour;
        WorkingJaw jaw = ContourTest::ToWorkingJaw(ear.mesh);
        state.ResumeTiming();
        contour->AnchorPointsToFaces(jaw.faces, jaw.vertices, nullptr);
        contour->SelectFacesNearTooth(jaw.faces, jaw.vertices, jaw.candidates, kEarTooth, false);
        const bool clipped = contour->ClipToothByToothContour(jaw.faces, jaw.vertices, jaw.candidates);
        ToothContour::RemoveDeletedFaces(jaw.faces);
        if (!clipped || !contour->FindClipedTeeth(jaw.faces, jaw.vertices, kEarTooth + 11)) {
            state.SkipWithError("the ear was not clipped");
            return;
        }
        state.counters["contour_points"] = static_cast<double>(ear.contour.size());
        state.counters["faces"] = static_cast<double>(ear.mesh.faces.size());
    }
}
BENCHMARK(clip_bunny_ear)->Unit(benchmark::kMillisecond);

const Jaw& GetJaw(bool large)
{
    // 2 x 6,732 / cell^2 faces: 0.3 gives about 72k, 0.15 about 300k.
    static const Jaw small = ContourTest::MakeArchJaw(14, 0.3);
    static const Jaw big = ContourTest::MakeArchJaw(14, 0.15);
    return large ? big : small;
}

void clip_step(benchmark::State& state)
{
    const Jaw& jaw = GetJaw(state.range(0) != 0);
    std::vector<double> seconds;
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        ContourTest::AddArchContours(scene, jaw);
        WorkingJaw working = ContourTest::ToWorkingJaw(jaw.mesh);
        JawClipping clipping(scene, working);
        seconds.clear();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!clipping.ClipCrowns(&seconds)) {
            state.SkipWithError("a crown was not clipped");
            return;
        }
        const double crowns = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        clipping.CloseContactGaps();
        clipping.FillHoles();
        state.counters["crowns_ms"] = crowns * 1000.0;
        for (std::size_t t = 0; t < seconds.size(); ++t) {
            const int fdi = ToothContour::GetFdiNumber(static_cast<unsigned>(clipping.GetTeeth()[t]));
            state.counters["tooth_" + std::to_string(fdi) + "_ms"] = seconds[t] * 1000.0;
        }
    }
    state.counters["faces"] = static_cast<double>(jaw.mesh.faces.size());
}
BENCHMARK(clip_step)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
