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
#include <unordered_map>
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

// An open-addressing set of 64-bit keys (never ~0), as large as a power of two at least twice
// the keys: the plain hash a border walk is written with.
class EdgeSet {
public:
    explicit EdgeSet(std::size_t keys)
    {
        std::size_t size = 16;
        while (size < 2 * keys)
            size *= 2;
        m_slots.assign(size, kEmpty);
        m_mask = size - 1;
    }
    // The slot holding key, or the empty one where it would go.
    std::size_t Find(std::uint64_t key) const
    {
        std::size_t i = Hash(key) & m_mask;
        while (m_slots[i] != kEmpty && m_slots[i] != key)
            i = (i + 1) & m_mask;
        return i;
    }
    void Insert(std::uint64_t key) { m_slots[Find(key)] = key; }
    bool Contains(std::uint64_t key) const { return m_slots[Find(key)] == key; }

private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t(0);
    static std::size_t Hash(std::uint64_t key)
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key);
    }
    std::vector<std::uint64_t> m_slots;
    std::size_t m_mask = 0;
};

// The yardstick: a border-loop walk over half-edges. Every directed edge goes into a hash set; the
// ones whose opposite is missing are the border; each is followed from its end to the border edge
// that starts there, found through a hash of the border edges by their start.
void BM_BorderLoopWalk(benchmark::State& state)
{
    auto object = MakeGrid(kGrid);
    const auto* faces = object->GetFaces();
    const unsigned faceCount = object->GetFaceCount();
    for (auto _ : state) {
        EdgeSet edges(std::size_t(faceCount) * 3);
        for (unsigned f = 0; f < faceCount; ++f)
            for (int k = 0; k < 3; ++k)
                edges.Insert(std::uint64_t(faces[f].indices[k]) << 32 | faces[f].indices[(k + 1) % 3]);
        std::vector<std::uint64_t> border;
        for (unsigned f = 0; f < faceCount; ++f)
            for (int k = 0; k < 3; ++k) {
                const std::uint64_t from = faces[f].indices[k], to = faces[f].indices[(k + 1) % 3];
                if (!edges.Contains(to << 32 | from))
                    border.push_back(from << 32 | to);
            }
        // Border edges by their start vertex.
        std::unordered_map<std::uint32_t, std::uint32_t> next;
        next.reserve(border.size());
        for (std::size_t i = 0; i < border.size(); ++i)
            next.emplace(std::uint32_t(border[i] >> 32), std::uint32_t(i));
        std::vector<char> used(border.size(), 0);
        std::vector<std::vector<std::uint32_t>> loops;
        for (std::size_t i = 0; i < border.size(); ++i) {
            if (used[i])
                continue;
            loops.emplace_back();
            for (std::size_t at = i; !used[at];) {
                used[at] = 1;
                loops.back().push_back(std::uint32_t(border[at] >> 32));
                const auto found = next.find(std::uint32_t(border[at] & 0xFFFFFFFFu));
                if (found == next.end())
                    break;
                at = found->second;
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
