#include "bench/support/BenchShapes.h"
#include "bench/support/ProcessMemory.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"

#include <benchmark/benchmark.h>

#ifdef ZELK_BENCH_MESHOPTIMIZER
#include <meshoptimizer.h>
#endif

#ifdef ZELK_BENCH_CGAL
#include <CGAL/AABB_traits.h>
#include <CGAL/AABB_tree.h>
#include <CGAL/AABB_triangle_primitive.h>
#include <CGAL/Simple_cartesian.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using Zelk::Geometry::GeometryObject;

namespace {

// A gently rippled sheet of 2 n^2 triangles with 0.2 mm squares: most edges are short, most
// vertices flat.
void FillRippledSheet(GeometryObject& object, unsigned n)
{
    ZelkBench::SheetShape shape;
    shape.step = 0.2f;
    shape.ripple = 0.5f, shape.waveX = 0.3f, shape.waveY = 0.2f;
    shape.faceFlags = 1;
    ZelkBench::FillSheet(object, n, shape);
}

void BM_OptimizeTriangles(benchmark::State& state)
{
    const auto n = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = new GeometryObject(nullptr, false);
        FillRippledSheet(*object, n);
        state.ResumeTiming();
        object->OptimizeTriangles(0.3f, 5.0f, nullptr);
        benchmark::DoNotOptimize(object->GetFaceCount());
        state.PauseTiming();
        state.counters["faces after"] = object->GetFaceCount();
        if (object->Release())
            delete object;
        state.ResumeTiming();
    }
    state.counters["faces before"] = 2.0 * n * n;
}

// A triangle list as both simplifiers take it.
struct Surface {
    std::vector<float> positions;
    std::vector<unsigned> indices;
};

Surface SurfaceOf(const GeometryObject& object)
{
    Surface surface;
    surface.positions.reserve(3 * std::size_t(object.GetVertexCount()));
    for (unsigned v = 0; v < object.GetVertexCount(); ++v) {
        const auto& p = object.GetVertices()[v].position;
        surface.positions.insert(surface.positions.end(), { p.x, p.y, p.z });
    }
    surface.indices.reserve(3 * std::size_t(object.GetFaceCount()));
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        surface.indices.insert(surface.indices.end(), object.GetFaces()[f].indices, object.GetFaces()[f].indices + 3);
    return surface;
}

// What a simplification kept of the surface it started from: the farthest and the mean distance
// of each surface's vertices and face samples from the other surface, both ways; the area; the
// edges not used by exactly two faces (open: one face, over: three or more).
struct Quality {
    double maxDistance = 0.0;
    double meanDistance = 0.0;
    double meanToOriginal = 0.0;
    double area = 0.0;
    double volume = 0.0;
    std::size_t openEdges = 0;
    std::size_t overusedEdges = 0;
};

// The enclosed volume, positive for faces that face outwards (meaningful for closed surfaces).
double VolumeOf(const Surface& s)
{
    double volume = 0.0;
    for (std::size_t i = 0; i < s.indices.size(); i += 3) {
        const float* a = &s.positions[3 * std::size_t(s.indices[i])];
        const float* b = &s.positions[3 * std::size_t(s.indices[i + 1])];
        const float* c = &s.positions[3 * std::size_t(s.indices[i + 2])];
        volume += (double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1])
                      + double(a[1]) * (double(b[2]) * c[0] - double(b[0]) * c[2])
                      + double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0]))
            / 6.0;
    }
    return volume;
}

double AreaOf(const Surface& s)
{
    double area = 0.0;
    for (std::size_t i = 0; i < s.indices.size(); i += 3) {
        const float* a = &s.positions[3 * std::size_t(s.indices[i])];
        const float* b = &s.positions[3 * std::size_t(s.indices[i + 1])];
        const float* c = &s.positions[3 * std::size_t(s.indices[i + 2])];
        const double u[3] = { double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2] };
        const double w[3] = { double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2] };
        const double n[3] = { u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0] };
        area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    return area;
}

void CountEdgeUses(const Surface& s, Quality& quality)
{
    std::vector<std::uint64_t> edges;
    edges.reserve(s.indices.size());
    for (std::size_t i = 0; i < s.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = s.indices[i + k];
            const std::uint64_t b = s.indices[i + (k + 1) % 3];
            edges.push_back(std::min(a, b) << 32 | std::max(a, b));
        }
    std::sort(edges.begin(), edges.end());
    for (std::size_t i = 0; i < edges.size();) {
        std::size_t j = i;
        while (j < edges.size() && edges[j] == edges[i])
            ++j;
        quality.openEdges += j - i == 1 ? 1 : 0;
        quality.overusedEdges += j - i > 2 ? 1 : 0;
        i = j;
    }
}

#ifdef ZELK_BENCH_CGAL
using Kernel = CGAL::Simple_cartesian<double>;
using Triangles = std::vector<Kernel::Triangle_3>;
using Primitive = CGAL::AABB_triangle_primitive<Kernel, Triangles::const_iterator>;
using Tree = CGAL::AABB_tree<CGAL::AABB_traits<Kernel, Primitive>>;

Kernel::Point_3 PointOf(const Surface& s, unsigned v)
{
    const float* p = &s.positions[3 * std::size_t(v)];
    return { p[0], p[1], p[2] };
}

// Distances from four points of each face of from (its centre and the middles between the centre
// and each corner) to the surface to, and from its vertices: the farthest of all, and the mean of
// the face points by the faces' areas, so that many small faces in one place count as little as
// the one large face they could be.
void OneWay(const Surface& from, const Surface& to, double& farthest, double& sum, double& area)
{
    Triangles triangles;
    triangles.reserve(to.indices.size() / 3);
    for (std::size_t i = 0; i < to.indices.size(); i += 3)
        triangles.emplace_back(PointOf(to, to.indices[i]), PointOf(to, to.indices[i + 1]), PointOf(to, to.indices[i + 2]));
    Tree tree(triangles.begin(), triangles.end());
    tree.accelerate_distance_queries();
    auto measure = [&](const Kernel::Point_3& p) {
        const double d = std::sqrt(tree.squared_distance(p));
        farthest = std::max(farthest, d);
        return d;
    };
    for (unsigned v = 0; v < from.positions.size() / 3; ++v)
        measure(PointOf(from, v));
    for (std::size_t i = 0; i < from.indices.size(); i += 3) {
        const Kernel::Point_3 a = PointOf(from, from.indices[i]);
        const Kernel::Point_3 b = PointOf(from, from.indices[i + 1]);
        const Kernel::Point_3 c = PointOf(from, from.indices[i + 2]);
        const double faceArea = std::sqrt(Kernel::Triangle_3(a, b, c).squared_area());
        const Kernel::Point_3 centre = CGAL::centroid(a, b, c);
        double faceSum = measure(centre);
        for (const auto& corner : { a, b, c })
            faceSum += measure(CGAL::midpoint(centre, corner));
        sum += 0.25 * faceSum * faceArea;
        area += faceArea;
    }
}
#endif

Quality Compare(const Surface& original, const Surface& simplified)
{
    Quality quality;
    quality.area = AreaOf(simplified);
    quality.volume = VolumeOf(simplified);
    CountEdgeUses(simplified, quality);
#ifdef ZELK_BENCH_CGAL
    double sums[2] = { 0.0, 0.0 };
    double samples[2] = { 0.0, 0.0 };
    OneWay(simplified, original, quality.maxDistance, sums[0], samples[0]);
    OneWay(original, simplified, quality.maxDistance, sums[1], samples[1]);
    quality.meanDistance = 0.5 * (sums[0] / samples[0] + sums[1] / samples[1]);
    quality.meanToOriginal = sums[0] / samples[0];
#endif
    return quality;
}

void Report(benchmark::State& state, const char* who, const Quality& quality)
{
    const std::string name(who);
    state.counters[name + " max mm"] = quality.maxDistance;
    state.counters[name + " mean mm"] = quality.meanDistance;
    state.counters[name + " mean to original mm"] = quality.meanToOriginal;
    state.counters[name + " area mm2"] = quality.area;
    if (quality.openEdges == 0)
        state.counters[name + " volume mm3"] = quality.volume;
    state.counters[name + " open edges"] = double(quality.openEdges);
    state.counters[name + " edges >2 faces"] = double(quality.overusedEdges);
}

// The benchmark's two surfaces: 0 the rippled sheet of 2M faces, 1 the closed arch of 2M faces.
void FillShape(GeometryObject& object, int shape)
{
    if (shape == 0)
        FillRippledSheet(object, 1000);
    else
        ZelkBench::FillArch(object, 1400, 720);
}

// OptimizeTriangles and, where installed, meshoptimizer's simplifier to the same face count on the
// same surface, in one run: seconds, the peak each adds over the mesh it starts from, and what
// each kept of the surface (symmetric distances, area, edges).
void BM_OptimizeTrianglesBesideMeshoptimizer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = new GeometryObject(nullptr, false);
        FillShape(*object, static_cast<int>(state.range(0)));
        const Surface original = SurfaceOf(*object);
        state.counters["faces before"] = double(original.indices.size() / 3);
        state.counters["area before mm2"] = AreaOf(original);
        if (state.range(0) == 1)
            state.counters["volume before mm3"] = VolumeOf(original);
        BenchSupport::ResetPeakBytes();
        long long before = BenchSupport::ReadStatusBytes("VmRSS");
        auto start = std::chrono::steady_clock::now();
        object->OptimizeTriangles(0.3f, 5.0f, nullptr);
        const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["ours s"] = ours;
        state.counters["ours peak MB"] = double(BenchSupport::ReadStatusBytes("VmHWM") - before) / 1e6;
        const std::size_t facesAfter = object->GetFaceCount();
        state.counters["faces after"] = double(facesAfter);
        Report(state, "ours", Compare(original, SurfaceOf(*object)));
#ifdef ZELK_BENCH_MESHOPTIMIZER
        Surface simplified;
        simplified.positions = original.positions;
        simplified.indices.resize(original.indices.size());
        BenchSupport::ResetPeakBytes();
        before = BenchSupport::ReadStatusBytes("VmRSS");
        start = std::chrono::steady_clock::now();
        const std::size_t kept = meshopt_simplify(simplified.indices.data(), original.indices.data(),
            original.indices.size(), original.positions.data(), original.positions.size() / 3, 3 * sizeof(float),
            3 * facesAfter, 1.0f, 0, nullptr);
        const double reference = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simplified.indices.resize(kept);
        state.counters["meshoptimizer s"] = reference;
        state.counters["meshoptimizer peak MB"] = double(BenchSupport::ReadStatusBytes("VmHWM") - before) / 1e6;
        state.counters["meshoptimizer faces"] = double(kept / 3);
        state.counters["ours/meshoptimizer"] = ours / reference;
        Report(state, "meshoptimizer", Compare(original, simplified));
#endif
        if (object->Release())
            delete object;
        state.ResumeTiming();
    }
}

void BM_EndEditing(benchmark::State& state)
{
    const auto n = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* object = new GeometryObject(nullptr, false);
        FillRippledSheet(*object, n);
        object->CreateMeshLibMesh();
        // Arg 1: an edit that removed a face, so the arrays are made anew; 0: same counts, arrays kept.
        if (state.range(1) != 0) {
            MeshLib::Mesh& mesh = *object->GetMeshLibMesh();
            mesh.RemovePolygon(mesh.GetPolygonList().front());
        }
        state.ResumeTiming();
        object->EndEditing_v2();
        benchmark::DoNotOptimize(object->GetFaceCount());
        state.PauseTiming();
        if (object->Release())
            delete object;
        state.ResumeTiming();
    }
    state.counters["faces"] = 2.0 * n * n;
}

} // namespace

// 1000 x 1000 squares: 2M faces.
BENCHMARK(BM_OptimizeTriangles)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
// 0: the rippled sheet, 1: the closed arch, 2M faces each.
BENCHMARK(BM_OptimizeTrianglesBesideMeshoptimizer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
// 708 x 708 squares: 1M faces.
BENCHMARK(BM_EndEditing)->Args({ 708, 0 })->Args({ 708, 1 })->Unit(benchmark::kMillisecond)->Iterations(1);
