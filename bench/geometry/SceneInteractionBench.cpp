#include "bench/support/BenchShapes.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/ThreadSeconds.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "support/SceneParameters.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

using ZelkBench::AddObject;

namespace {

// A flat sheet of 2 n^2 triangles over [-10, 10]^2 at height z.
void FillSheet(GeometryObject& object, unsigned n, float z)
{
    ZelkBench::SheetShape shape;
    shape.x0 = shape.y0 = -10.0f;
    shape.step = 20.0f / static_cast<float>(n);
    shape.z = z;
    ZelkBench::FillSheet(object, n, shape);
}

// The face tree of a new mesh is made a step a pick, each step a set time: a 2M-face mesh's takes
// some twenty.
void PickUntilTheTreeIsWhole(Geometry& scene, const Zelk::Math::Matrix& view)
{
    Zelk::Math::GeometryObjectPoint hit;
    for (int i = 0; i < 64; ++i)
        PickingOf(scene).PickGeometryObjectPoint(0.0f, 0.0f, view, hit, 0, 0xFFFFFFFEu);
}

// The hover test of a mouse move over a million-triangle model; the face tree is built by the
// first picks, before the timing starts.
void BM_HoverPickMillionTriangles(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillSheet(*AddObject(scene, 0), 708, 0.0f);
    Zelk::Math::Matrix view;
    view.Scale(0.09f, 0.09f, 0.09f);
    Zelk::Math::GeometryObjectPoint hit;
    PickUntilTheTreeIsWhole(scene, view);
    for (auto _ : state)
        benchmark::DoNotOptimize(PickingOf(scene).PickGeometryObjectPoint(0.013f, -0.021f, view, hit, 0, 0xFFFFFFFEu));
    state.counters["faces"] = 2.0 * 708 * 708;
}
BENCHMARK(BM_HoverPickMillionTriangles)->Unit(benchmark::kMillisecond);

// The first pick after the mesh changed: the face tree is built again.
void BM_FirstPickAfterMeshChangeMillionTriangles(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* object = AddObject(scene, 0);
    FillSheet(*object, 708, 0.0f);
    Zelk::Math::Matrix view;
    view.Scale(0.09f, 0.09f, 0.09f);
    Zelk::Math::GeometryObjectPoint hit;
    PickUntilTheTreeIsWhole(scene, view);
    for (auto _ : state) {
        object->InvalidatePickTree();
        benchmark::DoNotOptimize(PickingOf(scene).PickGeometryObjectPoint(0.013f, -0.021f, view, hit, 0, 0xFFFFFFFEu));
    }
}
BENCHMARK(BM_FirstPickAfterMeshChangeMillionTriangles)->Unit(benchmark::kMillisecond);

// A mesh as a binary STL file, imported through the program's importer into scene, as a user gets
// it from a scanner's file; the file is written once per kind and size.
bool ImportThrough(Geometry& scene, const QString& name, const std::function<void(GeometryObject&)>& fill)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(name + QStringLiteral(".stl"));
    if (!QFileInfo::exists(path)) {
        GeometryObject mesh(nullptr, false);
        fill(mesh);
        if (!folder.isValid() || !mesh.ExportToSTL(path.toStdWString()))
            return false;
    }
    return Zelk::Geometry::ImportGeometryObjects(scene, path.toStdWString(), Zelk::Geometry::Importers::ImportOptions(),
        nullptr, -1, std::wstring(), nullptr, false);
}

// The first ten picks of a mesh never picked before, each aimed elsewhere in the view (through the
// mesh, beside it and through its densest parts), after the mesh has lain 3 s as after an import: a
// virtual machine hands the memory freed meanwhile back to its host, so the pages the face tree
// takes are fresh ones then. The tree is made a step a pick; each pick's slowest and median time
// over the iterations, and its most processor time. The first argument: 0 the sheet in grid order,
// 1 the sheet with its vertices and faces shuffled, 2 a bumpy torus shuffled in blocks and imported
// from a binary STL file, seen askew; the second, about a million triangles (1) or two (2).
void BM_FirstTenPicksOfNewMesh(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const bool two = state.range(1) == 2;
    constexpr int kPicks = 10;
    // Screen points from the middle out to the edges of the mesh and past them.
    constexpr float kAim[kPicks][2] = { { 0.013f, -0.021f }, { 0.52f, 0.48f }, { -0.61f, 0.19f }, { 0.02f, 0.63f },
        { 0.33f, -0.71f }, { -0.45f, -0.47f }, { 0.71f, 0.04f }, { -0.21f, 0.36f }, { 0.88f, -0.86f },
        { -0.77f, 0.66f } };
    Zelk::Math::Matrix view;
    if (kind == 2) {
        view.RotateX(35.0f);
        view.RotateZ(20.0f);
        view.Scale(0.033f, 0.033f, 0.033f);
    } else {
        view.Scale(0.09f, 0.09f, 0.09f);
    }
    Zelk::Math::GeometryObjectPoint hit;
    std::vector<std::vector<double>> seconds(kPicks);
    std::vector<double> cpuSeconds(kPicks, 0.0);
    long long peak = 0, held = 0;
    double faces = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = Zelk::Geometry::MakeScene();
        if (kind == 2) {
            const unsigned segments = two ? 1000 : 500;
            if (!ImportThrough(
                    *scene, QStringLiteral("torus%1").arg(segments), [segments](GeometryObject& mesh) {
                        ZelkBench::FillScanLikeTorus(mesh, 1000, segments);
                    })) {
                state.SkipWithError("the torus's STL file could not be written or imported");
                return;
            }
        } else {
            GeometryObject* sheet = AddObject(*scene, 0);
            FillSheet(*sheet, two ? 1000 : 708, 0.0f);
            if (kind == 1)
                ZelkBench::ShuffleMesh(*sheet, 177);
        }
        faces = 0.0;
        for (Zelk::Geometry::Moveable* item : ItemsOf(*scene).GetObjects())
            if (auto* object = dynamic_cast<GeometryObject*>(item))
                faces += object->GetFaceCount();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        BenchSupport::ResetPeakBytes();
        const long long before = BenchSupport::ReadStatusBytes("VmRSS");
        state.ResumeTiming();
        for (int pick = 0; pick < kPicks; ++pick) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = BenchSupport::ThreadSeconds();
            benchmark::DoNotOptimize(
                PickingOf(*scene).PickGeometryObjectPoint(kAim[pick][0], kAim[pick][1], view, hit, 0, 0xFFFFFFFEu));
            seconds[pick].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            cpuSeconds[pick] = std::max(cpuSeconds[pick], BenchSupport::ThreadSeconds() - cpuStart);
        }
        state.PauseTiming();
        peak = std::max(peak, BenchSupport::ReadStatusBytes("VmHWM") - before);
        held = std::max(held, BenchSupport::ReadStatusBytes("VmRSS") - before);
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["faces"] = faces;
    double slowest = 0.0;
    for (int pick = 0; pick < kPicks; ++pick) {
        std::vector<double>& times = seconds[pick];
        std::sort(times.begin(), times.end());
        slowest = std::max(slowest, times.back());
        state.counters["p" + std::to_string(pick + 1) + " max ms"] = times.back() * 1e3;
        state.counters["p" + std::to_string(pick + 1) + " med ms"] = times[times.size() / 2] * 1e3;
        state.counters["p" + std::to_string(pick + 1) + " cpu max ms"] = cpuSeconds[pick] * 1e3;
    }
    state.counters["slowest pick ms"] = slowest * 1e3;
    // What the tree adds to the process: at most while it is made, and kept after the ten picks.
    state.counters["tree peak MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["tree held MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FirstTenPicksOfNewMesh)
    ->ArgNames({ "mesh", "M" })
    ->ArgsProduct({ { 0, 1, 2 }, { 1, 2 } })
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The first hover pick after an edit of a 1M / 2M-triangle object (a region raised, the normals
// made again as the end of an edit does), against a hover pick on a built tree.
void BM_FirstHoverAfterEdit(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    GeometryObject* object = AddObject(scene, 0);
    FillSheet(*object, n, 0.0f);
    Zelk::Math::Matrix view;
    view.Scale(0.09f, 0.09f, 0.09f);
    Zelk::Math::GeometryObjectPoint hit;
    PickUntilTheTreeIsWhole(scene, view);
    double firstSeconds = 0.0, builtSeconds = 0.0;
    float lift = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        lift += 0.1f;
        auto* vertices = object->GetVertices();
        for (unsigned i = 0; i < object->GetVertexCount(); ++i)
            if (vertices[i].position.x > 2.0f && vertices[i].position.x < 4.0f)
                vertices[i].position.z = lift;
        object->CalculateNormals();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PickingOf(scene).PickGeometryObjectPoint(0.013f, -0.021f, view, hit, 0, 0xFFFFFFFEu));
        firstSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PickingOf(scene).PickGeometryObjectPoint(0.017f, -0.023f, view, hit, 0, 0xFFFFFFFEu));
        builtSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["faces"] = 2.0 * n * n;
    state.counters["first hover ms"] = firstSeconds * 1e3;
    state.counters["built tree us"] = builtSeconds * 1e6;
}
BENCHMARK(BM_FirstHoverAfterEdit)->Arg(708)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One step of a tooth drag: the dragged tooth against the 27 others, its two neighbours touching.
void BM_CollisionStep28Teeth(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::EditParameters(scene, [&](auto& p) { p.collisionDetection = true; });
    std::vector<GeometryObject*> teeth;
    const unsigned indices[28] = { 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22,
        24, 25, 26, 27, 28, 29, 30 };
    for (int i = 0; i < 28; ++i) {
        GeometryObject* tooth = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(indices[i]));
        // 100 x 100 quads: 20k faces; neighbours overlap by 0.2 mm.
        ZelkBench::FillSphere(
            *tooth, 100, 100, 4.0f, Point(7.8f * static_cast<float>(i % 14), i < 14 ? 0.0f : 20.0f, 0.0f));
        tooth->CalculateBoundBox();
        teeth.push_back(tooth);
    }
    GeometryObject* dragged = teeth[5];
    ItemsOf(scene).DetectCollisionsOfObject(dragged);
    for (auto _ : state)
        ItemsOf(scene).DetectCollisionsOfObject(dragged);
    state.counters["faces per tooth"] = static_cast<double>(dragged->GetFaceCount());
}
BENCHMARK(BM_CollisionStep28Teeth)->Unit(benchmark::kMillisecond);

} // namespace
