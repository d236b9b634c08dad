// The set-up step: the displayed matrices of 32 measured teeth at one step, and a drag of the set-up
// slider that changes the step and draws all teeth each frame (frames per second under the
// platform's OpenGL; run with xvfb-run and QT_QPA_PLATFORM=xcb for Mesa).
#include "bench/support/BenchShapes.h"
#include "bench/support/OffscreenGL.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

// 32 measured teeth round an arch, each with a set-up position turned and moved from its start.
Zelk::Geometry::OwnedScene MakeArchScene(unsigned facesRoot)
{
    auto scene = Zelk::Geometry::MakeScene();
    std::vector<GeometryObject*> teeth;
    for (int index = 0; index < 32; ++index) {
        auto* tooth = new GeometryObject(scene.get(), false, NamedMatricesOf(scene.get()));
        tooth->SetType(
            static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index))));
        ZelkBench::FillTooth(*tooth, facesRoot);
        ItemsOf(*scene).AdoptObject(tooth);
        auto bracket = std::make_unique<ToothBracket>(BracketsOf(scene.get()), index, 0);
        auto& s = bracket->GetSettings();
        // A point at the origin would count as never measured.
        s.longAxisPoints[0] = Point(0, 0, -10);
        s.longAxisPoints[1] = Point(0, 0, -0.5f);
        for (int i = 0; i < 4; ++i)
            s.measurementPoints[i] = Point(i < 2 ? (i ? -4.0f : 4.0f) : 0.0f, i >= 2 ? (i == 2 ? 4.0f : -4.0f) : 0.0f, 0);
        s.toothMeasured = 1;
        AppliancesOf(*scene).SetToothBracket(index, std::move(bracket));
        Matrix start;
        const float angle = 11.25f * static_cast<float>(index);
        start.RotateZ(angle);
        start.Translate(30.0f, 0.0f, index >= 16 ? -5.0f : 5.0f);
        tooth->SetMatrix(start);
        teeth.push_back(tooth);
    }
    NamedMatricesOf(scene.get())->InitializeNamedMatrices(nullptr);
    for (GeometryObject* tooth : teeth) {
        Matrix setup = tooth->GetMatrix();
        setup.Translate(1.5f, -0.5f, 0.3f);
        setup.RotateZ(12.0f);
        setup.RotateX(-5.0f);
        tooth->SetMatrix(setup);
    }
    return scene;
}

// Unmeasured teeth are shown at their live matrix, which would time nothing.
bool AllMeasured(const Geometry& scene)
{
    for (int index = 0; index < 32; ++index)
        if (!AppliancesOf(scene).GetToothBracket(index)->IsToothMeasured())
            return false;
    return true;
}

void BM_ToothMatricesOfOneStep(benchmark::State& state)
{
    auto scene = MakeArchScene(8);
    if (!AllMeasured(*scene)) {
        state.SkipWithError("the teeth are not measured");
        return;
    }
    Zelk::Geometry::SetSetupStepUnrecorded(*scene, 500);
    for (auto _ : state)
        for (Zelk::Geometry::Moveable* item : ItemsOf(*scene).GetObjects())
            benchmark::DoNotOptimize(static_cast<GeometryObject*>(item)->GetModelMatrix());
    state.SetItemsProcessed(state.iterations() * 32);
}
BENCHMARK(BM_ToothMatricesOfOneStep);

void BM_SetupSliderDrag(benchmark::State& state)
{
    ZelkBench::OffscreenGL gl(800, 600);
    if (!gl.IsValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-50, 50, -40, 40, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    auto scene = MakeArchScene(static_cast<unsigned>(state.range(0)));
    if (!AllMeasured(*scene)) {
        state.SkipWithError("the teeth are not measured");
        return;
    }
    const Matrix& global = ParametersOf(*scene).GetParameters().globalMatrix;
    int step = 0;
    for (auto _ : state) {
        step = (step + 17) % 1001;
        Zelk::Geometry::SetSetupStepUnrecorded(*scene, step);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const Zelk::Geometry::GeometryObjectIndirectMatrix indirect(ObjectSceneOf(scene.get()), 255);
        for (Zelk::Geometry::Moveable* item : ItemsOf(*scene).GetObjects()) {
            auto* tooth = static_cast<GeometryObject*>(item);
            tooth->OGLRender(global, indirect.GetMatrix(tooth), false, false, false, 1.0f, false);
        }
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 32 teeth of 2 x 40^2 = 3200 faces each, about 100,000 faces a frame.
BENCHMARK(BM_SetupSliderDrag)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return ZelkBench::RunWithGuiApplication(argc, argv);
}
