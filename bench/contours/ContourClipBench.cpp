// clip: cutting teeth out of a jaw's working mesh along their contours, as the contour job cuts
// them: every contour of the jaw in one pass along the surface, then the crowns each loop bounds.
// clip_bunny_ear cuts the traced contour round an ear of bunny00 (75,408 faces, libcgal-demo's
// data); clip_step runs the clipping step of the contour job (the crowns cut out, taken out, the
// contact gaps bridged, the holes filled, cleaned and smoothed) on a generated jaw of 14 teeth, at
// about 72k faces (arg 0) and about 300k faces (arg 1), with the cut of all crowns as a counter
// (crowns_ms, and tooth_ms its share a tooth). clip_step_cgal clips each tooth's region (a closed prism over
// its neck ring) out of the same jaw with CGAL's Polygon_mesh_processing::clip, where CGAL is
// installed: a corefinement of the whole jaw by a closed solid, far more work than a cut along one
// traced contour, so it shows what a general clip costs and no ratio is taken against it; a
// tooth's cut has its own target in milliseconds. Each prints its own peak memory.
// Run: bench-bin/zelk_contours_bench --benchmark_filter=clip
#include "ContourTestScene.h"
#include "JawClipping.h"

#include "zelk/contours/ContourCreationRun.h"
#include "tests/support/JawCrownCutSteps.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/MathConstants.h"

#include "bench/support/ProcessMemory.h"

#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#ifdef ZELK_BENCH_CGAL
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Surface_mesh.h>
#endif

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>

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
        // Seen down the ear, along y.
        const Zelk::Contours::JawCrownCut cut
            = JawCrownCutSteps::CutAndLabel(jaw.faces, jaw.vertices, { { kEarTooth, contour.get() } }, Zelk::Math::VectorD(0, 1, 0));
        // The ear leans past its ring further than a crown past its contour: its piece is enough.
        if (!cut.regionsFound || cut.regions.crownOf[0] == Zelk::Contours::kNoPiece) {
            state.SkipWithError("the ear was not cut out");
            return;
        }
        state.counters["contour_points"] = static_cast<double>(ear.contour.size());
        state.counters["faces"] = static_cast<double>(ear.mesh.faces.size());
    }
}
BENCHMARK(clip_bunny_ear)->Unit(benchmark::kMillisecond);

// Starts the process's peak resident size afresh at what is resident now, so that each benchmark's
// own peak is printed, and what it held beyond the jaws made before (work_MiB).
long long ResetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
    return BenchSupport::ReadStatusBytes("VmRSS");
}

void CountPeakMemory(benchmark::State& state, long long residentAtReset)
{
    const long long peak = BenchSupport::ReadStatusBytes("VmHWM");
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["work_MiB"] = static_cast<double>(peak - residentAtReset) / (1024.0 * 1024.0);
}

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
    const long long resident = ResetPeakMemory();
    for (auto _ : state) {
        state.PauseTiming();
        Scene scene;
        ContourTest::AddArchContours(scene, jaw);
        WorkingJaw working = ContourTest::ToWorkingJaw(jaw.mesh);
        JawClipping clipping(scene, working);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!clipping.ClipCrowns()) {
            state.SkipWithError("a crown was not clipped");
            return;
        }
        const double crowns = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        clipping.CloseContactGaps();
        clipping.FillHoles();
        state.counters["crowns_ms"] = crowns * 1000.0;
        state.counters["tooth_ms"] = crowns * 1000.0 / static_cast<double>(clipping.GetTeeth().size());
    }
    state.counters["faces"] = static_cast<double>(jaw.mesh.faces.size());
    CountPeakMemory(state, resident);
}
BENCHMARK(clip_step)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef ZELK_BENCH_CGAL
using CgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using CgalMesh = CGAL::Surface_mesh<CgalKernel::Point_3>;

CgalMesh ToCgalMesh(const ContourTest::TestMesh& mesh)
{
    CgalMesh out;
    out.reserve(static_cast<CgalMesh::size_type>(mesh.vertices.size()),
        static_cast<CgalMesh::size_type>(mesh.faces.size() * 3 / 2), static_cast<CgalMesh::size_type>(mesh.faces.size()));
    for (const auto& v : mesh.vertices)
        out.add_vertex(CgalKernel::Point_3(v.position.x, v.position.y, v.position.z));
    for (const auto& f : mesh.faces)
        out.add_face(CgalMesh::Vertex_index(f.indices[0]), CgalMesh::Vertex_index(f.indices[1]),
            CgalMesh::Vertex_index(f.indices[2]));
    return out;
}

// A tooth's region: the closed prism over the ring its contour follows (the same points, 0.5
// apart), from well below the jaw to well above it, faces turned outwards.
CgalMesh NeckPrism(const Zelk::Math::Point& centre, double radius)
{
    const int count = static_cast<int>(std::ceil(2.0 * Zelk::Math::kPi * radius / 0.5));
    constexpr double kReach = 50.0;
    CgalMesh prism;
    std::vector<CgalMesh::Vertex_index> low, high;
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * Zelk::Math::kPi * k / count + 0.05;
        const double x = centre.x + radius * std::cos(a), y = centre.y + radius * std::sin(a);
        low.push_back(prism.add_vertex(CgalKernel::Point_3(x, y, -kReach)));
        high.push_back(prism.add_vertex(CgalKernel::Point_3(x, y, kReach)));
    }
    const auto bottom = prism.add_vertex(CgalKernel::Point_3(centre.x, centre.y, -kReach));
    const auto top = prism.add_vertex(CgalKernel::Point_3(centre.x, centre.y, kReach));
    for (int k = 0; k < count; ++k) {
        const int n = (k + 1) % count;
        prism.add_face(low[k], low[n], high[n]);
        prism.add_face(low[k], high[n], high[k]);
        prism.add_face(top, high[k], high[n]);
        prism.add_face(bottom, low[n], low[k]);
    }
    return prism;
}

// Each tooth's region clipped out of a fresh copy of the whole jaw; the time is the clips' alone.
void clip_step_cgal(benchmark::State& state)
{
    const Jaw& jaw = GetJaw(state.range(0) != 0);
    const CgalMesh whole = ToCgalMesh(jaw.mesh);
    std::vector<CgalMesh> prisms;
    for (const Zelk::Math::Point& centre : jaw.crownCentres)
        prisms.push_back(NeckPrism(centre, jaw.neckRadius));
    const long long resident = ResetPeakMemory();
    std::size_t crownFaces = 0;
    for (auto _ : state) {
        double seconds = 0.0;
        crownFaces = 0;
        for (const CgalMesh& prism : prisms) {
            CgalMesh mesh = whole;
            CgalMesh clipper = prism;
            const auto start = std::chrono::steady_clock::now();
            if (!CGAL::Polygon_mesh_processing::clip(mesh, clipper)) {
                state.SkipWithError("CGAL did not clip a tooth's region");
                return;
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            crownFaces += mesh.number_of_faces();
        }
        state.SetIterationTime(seconds);
        state.counters["tooth_ms"] = seconds * 1000.0 / static_cast<double>(prisms.size());
    }
    state.counters["teeth"] = static_cast<double>(prisms.size());
    state.counters["crown_faces"] = static_cast<double>(crownFaces) / static_cast<double>(prisms.size());
    state.counters["faces"] = static_cast<double>(jaw.mesh.faces.size());
    CountPeakMemory(state, resident);
}
BENCHMARK(clip_step_cgal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
#endif

} // namespace
