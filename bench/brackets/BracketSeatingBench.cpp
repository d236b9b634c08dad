// Seating brackets of a real pack on generated crowns, alone and 28 at a time on every core, and
// drawing 28 brackets through the pack's vertex buffers against immediate-mode triangles.
// Run from the program folder (bin/), where the bracket hub finds the packs; drawing needs a display
// (xvfb-run).
#include "brackets/GeneratedCrown.h"

#include "zelk/brackets/BracketMesh.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/math/Matrix.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Zelk::Brackets::BracketMesh;
using Zelk::Brackets::BracketMeshSource;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;

constexpr int kPack = 108;

// The shape is kept beside the surface made from it because Place needs both: the shape for
// picking points and the surface for seating.
struct Tooth {
    ToothSurface surface;
    GeneratedCrown::Shape shape;
    int index = 0;
};

// 28 teeth side by side, incisor-like in front and molar-like behind; about 20,000 faces each.
const std::vector<Tooth>& Teeth()
{
    // Built once, on the first call, and only read afterwards, which lets the worker threads share
    // it without a lock.
    static const std::vector<Tooth> teeth = [] {
        std::vector<Tooth> all;
        for (int i = 0; i < 28; ++i) {
            Tooth t;
            // Seven teeth fill each block of eight indices, leaving out the last: i = 6 gives 6, i
            // = 7 gives 8 and i = 27 gives 30. Remainders 5 and 6 are the molars, two in each
            // block.
            t.index = (i / 7) * 8 + i % 7;
            const bool molar = t.index % 8 >= 5;
            t.shape = GeneratedCrown::OnArch(
                molar ? GeneratedCrown::Molar() : GeneratedCrown::Incisor(), i, 28, molar ? 30.0f : 22.0f);
            t.surface = GeneratedCrown::Make(t.shape, 100, 100);
            all.push_back(std::move(t));
        }
        return all;
    }();
    return teeth;
}

// The order matters: the points and the pack number go into the bracket before it is asked for its
// pack distance and seated.
void Place(const Tooth& tooth, ToothBracket& bracket)
{
    GeneratedCrown::PickPoints(bracket, tooth.shape);
    bracket.GetSettings().SetLibraryNr(kPack);
    bracket.PlaceOnTooth(tooth.surface, bracket.GetDistanceToEdgeOfPack());
}

void BM_SeatOneBracket20kFaces(benchmark::State& state)
{
    // The argument is a position in Teeth(), not a tooth index: 5 picks a molar, and 16 picks the
    // tooth with index 18. The first call also builds all teeth, before timing starts.
    const Tooth& tooth = Teeth()[static_cast<std::size_t>(state.range(0))];
    bool positioned = true;
    for (auto _ : state) {
        ToothBracket bracket(nullptr, tooth.index, 0);
        Place(tooth, bracket);
        // Every run must seat: one that does not clears the flag for good.
        positioned = positioned && bracket.GetSettings().positioned;
        benchmark::ClobberMemory();
    }
    // The face list holds three entries per triangle.
    state.counters["faces"] = double(tooth.surface.faces.size() / 3);
    state.counters["positioned"] = positioned ? 1 : 0;
}
BENCHMARK(BM_SeatOneBracket20kFaces)->Arg(0)->Arg(1)->Arg(5)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_Seat28BracketsAllCores(benchmark::State& state)
{
    const std::vector<Tooth>& teeth = Teeth();
    // hardware_concurrency may return 0 when the count is unknown. At least one worker is needed,
    // as the count is also the stride of the seating loop.
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    int positioned = 0;
    for (auto _ : state) {
        std::vector<ToothBracket> brackets;
        brackets.reserve(teeth.size());
        // All brackets exist before any thread starts, so the vector does not grow while threads
        // hold references into it.
        for (const Tooth& t : teeth)
            brackets.emplace_back(nullptr, t.index, 0);
        std::vector<std::thread> threads;
        for (unsigned w = 0; w < workers; ++w)
            threads.emplace_back([&, w]() {
                // Worker w takes every workers-th tooth: with 8 workers, number 3 seats 3, 11, 19
                // and 27. No bracket is touched by two threads, and workers beyond the 28th find
                // nothing to do. w is captured by value because the loop changes it while the
                // threads run.
                for (std::size_t i = w; i < teeth.size(); i += workers)
                    Place(teeth[i], brackets[i]);
            });
        // The brackets may be read only after every join, and a thread still joinable when
        // destroyed would end the program.
        for (std::thread& t : threads)
            t.join();
        benchmark::DoNotOptimize(brackets.data());
        // Counted afresh in each iteration, so the counter shows the last one: 28 when every
        // bracket was seated.
        positioned = 0;
        for (const ToothBracket& b : brackets)
            positioned += b.GetSettings().positioned ? 1 : 0;
    }
    state.counters["positioned"] = positioned;
    state.counters["workers"] = workers;
}
// The work runs on other threads, so wall time is the measure; the main thread mostly waits.
BENCHMARK(BM_Seat28BracketsAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Drawing ----

bool BodyFromHubOnce(int library, int number, int torque, BracketMesh& out)
{
    // The triangles of the body as the pack gives them, kept so that reading is not measured.
    static BracketMesh cache[32];
    // The low five bits keep the slot within the 32 entries.
    BracketMesh& kept = cache[number & 31];
    if (kept.points.empty()) {
        // The provider is taken off during the read so that the request goes to the pack and does
        // not come back into this function, then it is put back for later calls.
        BracketMeshSource::SetBracketProvider(nullptr);
        BracketMeshSource::GetBracketMesh(library, number, torque, kept);
        BracketMeshSource::SetBracketProvider(&BodyFromHubOnce);
    }
    out = kept;
    // False tells the caller that no body was found. The slot then stays empty, and the next call
    // tries the pack again.
    return !out.points.empty();
}

// Everything needed for drawing offscreen. valid becomes true only once the framebuffer is bound,
// so a setup that stopped halfway leaves it false.
struct GL {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    bool valid = false;
};

// Made by the first drawing benchmark (the seating ones need no display); main ends it.
std::unique_ptr<GL>& Made()
{
    static std::unique_ptr<GL> gl;
    return gl;
}

GL& Context()
{
    std::unique_ptr<GL>& made = Made();
    // A failed setup is kept too: later callers get the same object with valid still false, and
    // nothing is tried twice.
    if (made)
        return *made;
    made = std::make_unique<GL>();
    GL& g = *made;
    // The application keeps references to argc and argv, so they must outlive this call; hence the
    // statics.
    static int argc = 1;
    static char name[] = "bracket_seating_bench";
    static char* argv[] = { name, nullptr };
    g.app = std::make_unique<QGuiApplication>(argc, argv);
    g.context = std::make_unique<QOpenGLContext>();
    if (!g.context->create())
        return g;
    g.surface = std::make_unique<QOffscreenSurface>();
    g.surface->setFormat(g.context->format());
    g.surface->create();
    if (!g.context->makeCurrent(g.surface.get()))
        return g;
    // This needs the context to be current. The depth attachment serves the depth test that Draw28
    // switches on, and the framebuffer stays bound, so all later drawing lands in it.
    g.fbo = std::make_unique<QOpenGLFramebufferObject>(512, 512, QOpenGLFramebufferObject::Depth);
    g.valid = g.fbo->bind();
    return g;
}

void Draw28(benchmark::State& state, bool triangles)
{
    GL& gl = Context();
    if (!gl.valid) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::vector<ToothBracket> brackets;
    for (const Tooth& t : Teeth()) {
        brackets.emplace_back(nullptr, t.index, 0);
        Place(t, brackets.back());
    }
    // Chosen after seating and before timing: with the provider set, bodies arrive as triangles
    // from the cache; without it, the pack's own buffers are used.
    BracketMeshSource::SetBracketProvider(triangles ? &BodyFromHubOnce : nullptr);
    glViewport(0, 0, 512, 512);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // glOrtho multiplies the current matrix, so the identity has to be loaded first. The view is
    // 90 units across 512 pixels, about 5.7 pixels per unit.
    glOrtho(-45, 45, -45, 45, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const ToothBracket& b : brackets)
            b.Paint(Zelk::Math::Matrix(), false, false);
        // Waits until the drawing is complete; otherwise the time could cover little more than
        // queueing the commands.
        glFinish();
    }
    // The provider is global to the mesh source, so it is removed here to keep it from affecting
    // the next benchmark.
    BracketMeshSource::SetBracketProvider(nullptr);
    state.counters["brackets"] = double(brackets.size());
}

void BM_Draw28BracketsPackBuffers(benchmark::State& state) { Draw28(state, false); }
BENCHMARK(BM_Draw28BracketsPackBuffers)->Unit(benchmark::kMillisecond);

void BM_Draw28BracketsImmediateMode(benchmark::State& state) { Draw28(state, true); }
BENCHMARK(BM_Draw28BracketsImmediateMode)->Unit(benchmark::kMillisecond);

} // namespace

// The drawing objects and their application end in main, before the exit handlers run.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Empty when no drawing benchmark ran, and then there is nothing to take down.
    if (std::unique_ptr<GL>& gl = Made()) {
        // The framebuffer goes first, while its context is still current. The context and surface
        // follow, and the last reset ends the application, which has to outlive them.
        gl->fbo.reset();
        if (gl->context && gl->context->surface())
            gl->context->doneCurrent();
        gl->context.reset();
        gl->surface.reset();
        gl.reset();
    }
    return 0;
}
