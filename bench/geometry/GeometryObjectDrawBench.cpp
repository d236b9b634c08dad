// Vertex buffer filling, one frame under the platform's OpenGL and the hole search, each on a mesh
// of about a million faces. The frame needs a display (xvfb-run with QT_QPA_PLATFORM=xcb).
#include "zelk/geometry/GeometryObject.h"
#include "zelk/opengl/Extensions.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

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
    object->CreateVertices((n + 1) * (n + 1));
    object->CreateFaces(2 * n * n);
    for (unsigned y = 0; y <= n; ++y)
        for (unsigned x = 0; x <= n; ++x)
            object->GetVertices()[y * (n + 1) + x].position = Point(x * 0.1f, y * 0.1f, 0.0f);
    unsigned f = 0;
    for (unsigned y = 0; y < n; ++y) {
        for (unsigned x = 0; x < n; ++x) {
            const unsigned v = y * (n + 1) + x;
            auto* faces = object->GetFaces();
            faces[f].indices[0] = v, faces[f].indices[1] = v + 1, faces[f].indices[2] = v + n + 2;
            faces[f++].flags = 1;
            faces[f].indices[0] = v, faces[f].indices[1] = v + n + 2, faces[f].indices[2] = v + n + 1;
            faces[f++].flags = 1;
        }
    }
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
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    Zelk::OpenGL::Extensions::GetInstance()->Reload();
    QOpenGLFramebufferObject target(512, 512, QOpenGLFramebufferObject::Depth);
    target.bind();
    glViewport(0, 0, 512, 512);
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
    target.release();
    context.doneCurrent();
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
