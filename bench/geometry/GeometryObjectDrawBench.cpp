// Vertex buffer filling, one frame under the platform's OpenGL and the hole search, each on a mesh
// of about a million faces. The frame needs a display (xvfb-run with QT_QPA_PLATFORM=xcb).
#include "bench/support/BenchShapes.h"
#include "bench/support/OffscreenGL.h"
#include "zelk/geometry/GeometryObject.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <list>
#include <memory>

using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

// A flat grid of 2 n^2 triangles, open at its border.
std::unique_ptr<GeometryObject> MakeGrid(unsigned n)
{
    auto object = std::make_unique<GeometryObject>(nullptr, false);
    ZelkBench::SheetShape shape;
    shape.step = 0.1f;
    shape.faceFlags = 1;
    ZelkBench::FillSheet(*object, n, shape);
    object->UpdateAfterMeshChange();
    return object;
}

constexpr unsigned kGrid = 708; // 1,002,528 faces

void BM_FillVertexBuffer(benchmark::State& state)
{
    auto object = MakeGrid(kGrid);
    for (auto _ : state) {
        object->FillVertexBuffer(state.range(0) != 0, false);
        benchmark::DoNotOptimize(object->GetVertexBuffer().GetPositions());
    }
    state.SetItemsProcessed(state.iterations() * object->GetFaceCount());
}
BENCHMARK(BM_FillVertexBuffer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state)
{
    ZelkBench::OffscreenGL gl(512, 512);
    if (!gl.IsValid()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 70.8, 0, 70.8, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    auto object = MakeGrid(kGrid);
    const Zelk::Math::Matrix identity;
    object->OGLRender(identity, identity, true, false, false, 0.0f, false); // fills and uploads once
    glFinish();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        object->OGLRender(identity, identity, true, false, false, 0.0f, false);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * object->GetFaceCount());
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

void BM_GetMeshHoles(benchmark::State& state)
{
    auto object = MakeGrid(kGrid);
    for (auto _ : state) {
        std::list<std::list<int>> holes;
        benchmark::DoNotOptimize(object->GetMeshHoles(holes));
    }
    state.SetItemsProcessed(state.iterations() * object->GetFaceCount());
}
BENCHMARK(BM_GetMeshHoles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ZelkBench::RunWithGuiApplication(argc, argv);
}
