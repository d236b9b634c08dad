#include "zelk/geometry/BuildCellTree.h"
#include "zelk/geometry/GeometryObject.h"

#include "bench/support/BenchShapes.h"
#include "bench/support/ProcessMemory.h"

#include <benchmark/benchmark.h>

#ifdef ZELK_BENCH_CGAL
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Simple_cartesian.h>
#endif
#ifdef ZELK_BENCH_EMBREE
#include <embree3/rtcore.h>
#endif

#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

// A wavy sheet of 708 x 708 quads: just over a million smooth faces, in grid order or, shuffled,
// with its vertices and faces in no order, as some scanners write them.
std::unique_ptr<GeometryObject> MakeObject(bool shuffled = false)
{
    constexpr unsigned n = 708;
    auto object = std::make_unique<GeometryObject>(nullptr, false);
    object->CreateVertices((n + 1) * (n + 1));
    auto* v = object->GetVertices();
    for (unsigned j = 0; j <= n; ++j) {
        for (unsigned i = 0; i <= n; ++i) {
            const float x = 0.1f * static_cast<float>(i), y = 0.1f * static_cast<float>(j);
            v[j * (n + 1) + i].position = Point(x, y, std::sin(x) * std::cos(y));
        }
    }
    object->CreateFaces(2 * n * n);
    auto* f = object->GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < n; ++j) {
        for (unsigned i = 0; i < n; ++i) {
            const unsigned a = j * (n + 1) + i;
            f[k].indices[0] = a;
            f[k].indices[1] = a + 1;
            f[k].indices[2] = a + n + 2;
            f[k++].flags = 1;
            f[k].indices[0] = a;
            f[k].indices[1] = a + n + 2;
            f[k].indices[2] = a + n + 1;
            f[k++].flags = 1;
        }
    }
    if (shuffled)
        ZelkBench::ShuffleMesh(*object, 177);
    return object;
}

// 0: the sheet in grid order, 1: shuffled, 2: a bumpy torus of a million faces shuffled in blocks.
GeometryObject& Shared(int kind = 0)
{
    static std::unique_ptr<GeometryObject> objects[3];
    if (!objects[kind]) {
        if (kind == 2) {
            objects[kind] = std::make_unique<GeometryObject>(nullptr, false);
            ZelkBench::FillScanLikeTorus(*objects[kind], 1000, 500);
        } else {
            objects[kind] = MakeObject(kind != 0);
        }
    }
    return *objects[kind];
}

void BoundBoxLimits(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.CalculateBoundBoxLimits();
        benchmark::DoNotOptimize(object.GetBoundBox().max);
    }
}
BENCHMARK(BoundBoxLimits)->Unit(benchmark::kMillisecond);

// Resident memory the structure built in `build` holds once it stands, and the most it added while
// being built (the first build, over the resident memory before it), beside the time; inspect sees
// each structure, untimed, before it is freed.
template <class Build, class Inspect> void MeasureBuild(benchmark::State& state, Build build, Inspect inspect)
{
    long long held = 0, buildPeak = -1;
    for (auto _ : state) {
        state.PauseTiming();
        const bool first = buildPeak < 0 && BenchSupport::ResetPeakBytes();
        const long long before = BenchSupport::ReadStatusBytes("VmRSS");
        state.ResumeTiming();
        auto kept = build();
        state.PauseTiming();
        held = BenchSupport::ReadStatusBytes("VmRSS") - before;
        if (first)
            buildPeak = BenchSupport::ReadStatusBytes("VmHWM") - before;
        inspect(*kept);
        kept.reset();
        state.ResumeTiming();
    }
    state.counters["held_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["build_peak_MiB"] = static_cast<double>(std::max(buildPeak, 0LL)) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = static_cast<double>(BenchSupport::ReadStatusBytes("VmHWM")) / (1024.0 * 1024.0);
}
template <class Build> void MeasureBuild(benchmark::State& state, Build build)
{
    MeasureBuild(state, build, [](const auto&) {});
}

// Bytes a cell tree's nodes and lists take.
std::size_t TreeBytes(const Zelk::Math::BoundingBox& box)
{
    std::size_t bytes = box.children.capacity() * sizeof(box)
        + (box.vertices.capacity() + box.faces.capacity()) * sizeof(int);
    for (const auto& child : box.children)
        bytes += TreeBytes(child);
    return bytes;
}

// A hash (FNV-1a) of a cell tree's nodes: their levels, bounds' bits, lists and children in order.
std::uint64_t TreeHash(const Zelk::Math::BoundingBox& box, std::uint64_t hash = 1469598103934665603ull)
{
    const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(box.level));
    mix(box.children.size());
    for (const float bound : { box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z }) {
        std::uint32_t bits;
        std::memcpy(&bits, &bound, sizeof bits);
        mix(bits);
    }
    for (const int v : box.vertices)
        mix(static_cast<std::uint64_t>(v));
    mix(box.vertices.size());
    for (const int f : box.faces)
        mix(static_cast<std::uint64_t>(f));
    for (const auto& child : box.children)
        hash = TreeHash(child, hash);
    return hash;
}

// The object's cell tree, whole, measured as CGAL's tree beside it: each build into a new root,
// the tree before freed outside the timing.
void CellTree(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    GeometryObject& object = Shared(kind);
    object.CalculateBoundBoxLimits();
    const Zelk::Math::BoundingBox& box = object.GetBoundBox();
    std::uint64_t hash = 0;
    std::size_t bytes = 0;
    MeasureBuild(
        state,
        [&] {
            auto root = std::make_unique<Zelk::Math::BoundingBox>(box.min, box.max, box.level);
            Zelk::Geometry::BuildCellTree(*root, object.GetVertices(), object.GetVertexCount(),
                object.GetFaces(), object.GetFaceCount());
            return root;
        },
        [&](const Zelk::Math::BoundingBox& root) {
            hash = TreeHash(root);
            bytes = TreeBytes(root);
        });
    // A check that a change of the build left the tree as it was, node for node.
    state.counters["tree hash"] = static_cast<double>(hash & 0xFFFFFFFFFFull);
    state.counters["tree_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}
BENCHMARK(CellTree)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

#ifdef ZELK_BENCH_CGAL
// CGAL's AABB tree over the same triangles, the yardstick for what such a build costs.
void CgalAabbTree(benchmark::State& state)
{
    using K = CGAL::Simple_cartesian<double>;
    using Triangles = std::vector<K::Triangle_3>;
    using Primitive = CGAL::AABB_triangle_primitive<K, Triangles::const_iterator>;
    using Tree = CGAL::AABB_tree<CGAL::AABB_traits<K, Primitive>>;
    const GeometryObject& object = Shared(static_cast<int>(state.range(0)));
    Triangles triangles;
    triangles.reserve(object.GetFaceCount());
    const auto* v = object.GetVertices();
    const auto point = [v](unsigned i) {
        return K::Point_3(v[i].position.x, v[i].position.y, v[i].position.z);
    };
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        triangles.emplace_back(point(c[0]), point(c[1]), point(c[2]));
    }
    MeasureBuild(state, [&] {
        auto tree = std::make_unique<Tree>(triangles.cbegin(), triangles.cend());
        tree->build();
        return tree;
    });
}
BENCHMARK(CgalAabbTree)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
#endif

#ifdef ZELK_BENCH_EMBREE
// Embree's BVH of the same triangles, with as many threads as the process may run on, in its
// fast build mode (low quality, the mode for scenes built often), as a pick tree would be.
void EmbreeBvh(benchmark::State& state)
{
    const GeometryObject& object = Shared(static_cast<int>(state.range(0)));
    cpu_set_t set;
    const int threads = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
    RTCDevice device = rtcNewDevice(("threads=" + std::to_string(threads)).c_str());
    std::vector<float> positions;
    positions.reserve(std::size_t(object.GetVertexCount()) * 3 + 1);
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        const auto& p = object.GetVertices()[i].position;
        positions.insert(positions.end(), { p.x, p.y, p.z });
    }
    positions.push_back(0.0f); // Embree reads 16 bytes at the last vertex
    std::vector<unsigned> indices;
    indices.reserve(std::size_t(object.GetFaceCount()) * 3);
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        indices.insert(indices.end(), object.GetFaces()[f].indices, object.GetFaces()[f].indices + 3);
    struct Scene {
        RTCScene scene;
        void reset() { rtcReleaseScene(scene); }
    };
    MeasureBuild(state, [&] {
        RTCScene scene = rtcNewScene(device);
        rtcSetSceneBuildQuality(scene, RTC_BUILD_QUALITY_LOW);
        RTCGeometry mesh = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        rtcSetGeometryBuildQuality(mesh, RTC_BUILD_QUALITY_LOW);
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, positions.data(), 0,
            3 * sizeof(float), object.GetVertexCount());
        rtcSetSharedGeometryBuffer(mesh, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, indices.data(), 0,
            3 * sizeof(unsigned), object.GetFaceCount());
        rtcCommitGeometry(mesh);
        rtcAttachGeometry(scene, mesh);
        rtcReleaseGeometry(mesh);
        rtcCommitScene(scene);
        return std::make_unique<Scene>(Scene { scene });
    });
    state.counters["threads"] = threads;
    rtcReleaseDevice(device);
}
BENCHMARK(EmbreeBvh)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
#endif

void Normals(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.CalculateNormals();
        benchmark::DoNotOptimize(object.GetVertices()[0].normal);
    }
}
BENCHMARK(Normals)->Unit(benchmark::kMillisecond);

void ToIndexedMesh(benchmark::State& state)
{
    GeometryObject& object = Shared();
    for (auto _ : state) {
        object.SetMeshBuilt(false);
        object.CreateMesh(false);
    }
}
BENCHMARK(ToIndexedMesh)->Unit(benchmark::kMillisecond);

// The polygon mesh of an object. 0: as a user meets it, of an object that never had one, after the
// process's freed memory has lain 3 s (a virtual machine hands it back to its host then, so every
// page the mesh takes is a fresh one); 1: made again in the mesh an earlier run left, on its warm
// pages, as after an edit.
void ToPolygonMesh(benchmark::State& state)
{
    const bool again = state.range(0) != 0;
    double peak = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<GeometryObject> fresh;
        if (!again) {
            fresh = MakeObject();
            ::malloc_trim(0);
            std::this_thread::sleep_for(std::chrono::seconds(3));
        }
        GeometryObject& object = again ? Shared() : *fresh;
        object.SetMeshLibMeshBuilt(false);
        BenchSupport::ResetPeakBytes();
        const long long before = BenchSupport::ReadStatusBytes("VmRSS");
        state.ResumeTiming();
        object.CreateMeshLibMesh();
        state.PauseTiming();
        peak = std::max(peak, double(BenchSupport::ReadStatusBytes("VmHWM") - before) / (1024.0 * 1024.0));
        fresh.reset();
        state.ResumeTiming();
    }
    state.counters["peak MiB"] = peak;
}
BENCHMARK(ToPolygonMesh)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void Weld(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto object = MakeObject();
        state.ResumeTiming();
        object->WeldVertices();
    }
}
BENCHMARK(Weld)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
