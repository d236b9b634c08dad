// Ray hit, shortest path and penetration depth at the sizes the program meets (a jaw scan, a tooth).
// The depth benchmark needs an OpenGL context: run under xvfb-run with QT_QPA_PLATFORM=xcb.
#include "tests/mesh/MeshFixtures.h"
#include "zelk/mesh/DepthMeasures.h"
#include "zelk/mesh/RayHit.h"
#include "zelk/mesh/ShortestPath.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

void BM_RayHitOneMillionTriangles(benchmark::State& state)
{
    // Static, so the mesh is built once however often the library calls this function to settle
    // its iteration count, and the build stays outside the timed loop.
    static const Mesh blob = MeshFixtures::MakeBlob(500, 1000, 10.0f);
    // The fixed seed restarts the same sequence of directions on each call, so runs stay
    // comparable.
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (auto _ : state) {
        const Vector direction(unit(rng), unit(rng), unit(rng) + 0.01f);
        benchmark::DoNotOptimize(RayHit(blob, Point(0, 0, 0), direction, 1e9f, false));
    }
    state.counters["triangles"] = blob.GetTriangleCount();
}
BENCHMARK(BM_RayHitOneMillionTriangles)->Unit(benchmark::kMillisecond);

void BM_ShortestPath300kVertices(benchmark::State& state)
{
    static const Mesh grid = MeshFixtures::MakeGrid(548, 548, 0.2f, true);
    const int span = static_cast<int>(state.range(0));
    const int a = 200 * 548 + 200;
    // The end lies span columns and span / 2 rows from the start, at 548 vertices a row: span 300
    // gives row 350, column 500, index 192300 of 300304. A span above 347 would run past the row's
    // end.
    const int b = (200 + span / 2) * 548 + 200 + span;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindShortestPath(grid, a, b));
    state.counters["vertices"] = grid.GetVertexCount();
}
BENCHMARK(BM_ShortestPath300kVertices)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// Members are destroyed in reverse order, so the application, declared first, outlives the context
// and the surface.
struct GLSetup {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOffscreenSurface> surface;
    bool ready = false;
};

// Builds the setup on the first call with create true and hands out the same one afterwards. A
// failed attempt is not repeated, because app is set by then and ready stays false.
GLSetup& GetGL(bool create = true)
{
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "zelk_mesh_bench";
    static char* argv[] = { name, nullptr };
    static GLSetup setup;
    if (!setup.app && create) {
        setup.app = std::make_unique<QGuiApplication>(argc, argv);
        QSurfaceFormat format;
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        setup.context = std::make_unique<QOpenGLContext>();
        setup.context->setFormat(format);
        setup.surface = std::make_unique<QOffscreenSurface>();
        setup.ready = setup.context->create();
        if (setup.ready) {
            // The surface takes the format the context really got, which may differ from the one
            // requested, since makeCurrent needs the two to be compatible.
            setup.surface->setFormat(setup.context->format());
            setup.surface->create();
            setup.ready = setup.context->makeCurrent(setup.surface.get());
        }
    }
    return setup;
}

void BM_PenetrationDepthTwoTeeth(benchmark::State& state)
{
    // The first call also leaves the context current on this thread, before any depth is computed.
    if (!GetGL().ready) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    // Two tooth-sized blobs of 20,000 triangles each, touching.
    static const Mesh first = MeshFixtures::MakeBlob(100, 100, 4.0f, 7.5f, 0, 0);
    static const Mesh second = MeshFixtures::MakeBlob(100, 100, 4.0f, 0, 0, 0);
    const DepthObject a { &first, Zelk::Math::Matrix(), Point(7.5f, 0, 0) };
    const DepthObject b { &second, Zelk::Math::Matrix(), Point(0, 0, 0) };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculatePenetrationDept(a, b));
    state.counters["triangles"] = first.GetTriangleCount();
}
BENCHMARK(BM_PenetrationDepthTwoTeeth)->Unit(benchmark::kMillisecond);

} // namespace

// Qt must be torn down before the exit handlers run, so the GL objects go before main returns.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // With create false, a run whose filter left out the depth benchmark starts no application
    // here just to tear it down; the resets below then act on null pointers.
    GLSetup& gl = GetGL(false);
    if (gl.ready)
        gl.context->doneCurrent();
    gl.context.reset();
    gl.surface.reset();
    gl.app.reset();
    return 0;
}
