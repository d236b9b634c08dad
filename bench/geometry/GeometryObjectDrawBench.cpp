// Vertex buffer filling, one frame under the platform's OpenGL and the hole search, each on a mesh
// of about a million faces. The frame needs a display (xvfb-run with QT_QPA_PLATFORM=xcb).
#include "bench/support/BenchShapes.h"
#include "bench/support/OffscreenGL.h"
#include "zelk/geometry/GeometryObject.h"

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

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

// The yardstick: a border-loop walk over half-edges. Directed edges sorted by their ends, the ones
// with no opposite edge are the border, each followed from its end to the next border edge.
void BM_BorderLoopWalk(benchmark::State& state)
{
    auto object = MakeGrid(kGrid);
    const auto* faces = object->GetFaces();
    const unsigned faceCount = object->GetFaceCount();
    for (auto _ : state) {
        std::vector<std::uint64_t> edges;
        edges.reserve(std::size_t(faceCount) * 3);
        for (unsigned f = 0; f < faceCount; ++f)
            for (int k = 0; k < 3; ++k)
                edges.push_back(std::uint64_t(faces[f].indices[k]) << 32 | faces[f].indices[(k + 1) % 3]);
        std::sort(edges.begin(), edges.end());
        std::vector<std::uint64_t> border;
        for (std::uint64_t e : edges) {
            const std::uint64_t twin = (e << 32) | (e >> 32);
            if (!std::binary_search(edges.begin(), edges.end(), twin))
                border.push_back(e);
        }
        std::vector<char> used(border.size(), 0);
        std::vector<std::vector<std::uint32_t>> loops;
        for (std::size_t i = 0; i < border.size(); ++i) {
            if (used[i])
                continue;
            loops.emplace_back();
            for (std::size_t at = i; at < border.size() && !used[at];) {
                used[at] = 1;
                loops.back().push_back(std::uint32_t(border[at] >> 32));
                const std::uint64_t from = border[at] & 0xFFFFFFFFu;
                at = std::size_t(std::lower_bound(border.begin(), border.end(), from << 32) - border.begin());
            }
        }
        benchmark::DoNotOptimize(loops.size());
    }
    state.SetItemsProcessed(state.iterations() * faceCount);
}
BENCHMARK(BM_BorderLoopWalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return ZelkBench::RunWithGuiApplication(argc, argv);
}
