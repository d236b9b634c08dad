#include "bench/support/BenchShapes.h"
#include "bench/support/ProcessMemory.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "support/SceneParameters.h"

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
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

// The first pick of a new mesh gives its vertices their cells, the second and third place its
// faces on the curve, the fourth sorts them into runs, the fifth and sixth make the runs' subtrees.
void PickUntilTheTreeIsWhole(Geometry& scene, const Zelk::Math::Matrix& view)
{
    Zelk::Math::GeometryObjectPoint hit;
    for (int i = 0; i < 6; ++i)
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

// The sheet as a binary STL file, imported through the program's importer into scene: the mesh as a
// user gets it from a scanner's file.
bool ImportSheet(Geometry& scene, unsigned n)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QString("sheet%1.stl").arg(n));
    if (!QFileInfo::exists(path)) {
        GeometryObject sheet(nullptr, false);
        FillSheet(sheet, n, 0.0f);
        if (!folder.isValid() || !sheet.ExportToSTL(path.toStdWString()))
            return false;
    }
    return Zelk::Geometry::ImportGeometryObjects(scene, path.toStdWString(), Zelk::Geometry::Importers::ImportOptions(),
        nullptr, -1, std::wstring(), nullptr, false);
}

// The first pick on a mesh never picked before, as right after an import: the vertices get their
// cells then; the second and third picks place the faces on the curve, the fourth sorts them into
// runs, the fifth and sixth make the runs' subtrees (their times, the slowest of the iterations,
// beside), after which a pick takes what a hover takes. 1M and 2M triangles; the second argument: 0 the sheet in grid order, 1 its vertices and
// faces shuffled, 2 imported from a binary STL file; the third, seconds the new mesh lies before its
// first pick: a virtual machine hands the memory freed meanwhile back to its host after a second or
// two, so that the tree's pages are fresh ones then, as when the user looks at an import first.
void BM_FirstPickOfNewMesh(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    const int order = static_cast<int>(state.range(1));
    const auto pause = std::chrono::seconds(state.range(2));
    Zelk::Math::Matrix view;
    view.Scale(0.09f, 0.09f, 0.09f);
    Zelk::Math::GeometryObjectPoint hit;
    double first = 0.0, later[6] = {};
    long long peak = 0, held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = Zelk::Geometry::MakeScene();
        if (order == 2) {
            if (!ImportSheet(*scene, n)) {
                state.SkipWithError("the sheet's STL file could not be written or imported");
                return;
            }
        } else {
            GeometryObject* sheet = AddObject(*scene, 0);
            FillSheet(*sheet, n, 0.0f);
            if (order == 1)
                ZelkBench::ShuffleMesh(*sheet, 177);
        }
        std::this_thread::sleep_for(pause);
        BenchSupport::ResetPeakBytes();
        const long long before = BenchSupport::ReadStatusBytes("VmRSS");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PickingOf(*scene).PickGeometryObjectPoint(0.013f, -0.021f, view, hit, 0, 0xFFFFFFFEu));
        first = std::max(first, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        for (double& seconds : later) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(PickingOf(*scene).PickGeometryObjectPoint(0.017f, -0.023f, view, hit, 0, 0xFFFFFFFEu));
            seconds = std::max(seconds, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        peak = std::max(peak, BenchSupport::ReadStatusBytes("VmHWM") - before);
        held = std::max(held, BenchSupport::ReadStatusBytes("VmRSS") - before);
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["faces"] = 2.0 * n * n;
    state.counters["slowest first pick ms"] = first * 1e3;
    state.counters["second pick ms"] = later[0] * 1e3;
    state.counters["third pick ms"] = later[1] * 1e3;
    state.counters["fourth pick ms"] = later[2] * 1e3;
    state.counters["fifth pick ms"] = later[3] * 1e3;
    state.counters["sixth pick ms"] = later[4] * 1e3;
    state.counters["seventh pick us"] = later[5] * 1e6;
    // What the tree adds to the process: at most while it is made, and kept once it is whole.
    state.counters["tree peak MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["tree held MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FirstPickOfNewMesh)
    ->ArgsProduct({ { 708, 1000 }, { 0, 1, 2 }, { 0 } })
    ->ArgsProduct({ { 1000 }, { 0, 1, 2 }, { 3 } })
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
