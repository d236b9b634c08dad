#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

GeometryObject* AddObject(Geometry& scene, int type)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    object->SetType(static_cast<unsigned>(type));
    scene.AdoptObject(object);
    return object;
}

// A flat sheet of 2 n^2 triangles over [-10, 10]^2 at height z.
void FillSheet(GeometryObject& object, unsigned n, float z)
{
    const unsigned side = n + 1;
    object.CreateVertices(side * side);
    auto* v = object.GetVertices();
    const float step = 20.0f / static_cast<float>(n);
    for (unsigned j = 0; j < side; ++j)
        for (unsigned i = 0; i < side; ++i)
            v[j * side + i].position
                = Point(-10.0f + step * static_cast<float>(i), -10.0f + step * static_cast<float>(j), z);
    object.CreateFaces(2 * n * n);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < n; ++j) {
        for (unsigned i = 0; i < n; ++i) {
            const std::uint32_t a = j * side + i, b = a + 1, c = a + side, d = c + 1;
            f[k].indices[0] = a, f[k].indices[1] = b, f[k].indices[2] = d, ++k;
            f[k].indices[0] = a, f[k].indices[1] = d, f[k].indices[2] = c, ++k;
        }
    }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// A sphere of 2 rings x segments triangles (minus the pole slivers' halves) of radius r around c.
void FillSphere(GeometryObject& object, unsigned rings, unsigned segments, float r, const Point& c)
{
    const unsigned count = (rings + 1) * segments;
    object.CreateVertices(count);
    auto* v = object.GetVertices();
    for (unsigned j = 0; j <= rings; ++j) {
        const double theta = 3.14159265358979 * j / rings;
        for (unsigned i = 0; i < segments; ++i) {
            const double phi = 2 * 3.14159265358979 * i / segments;
            v[j * segments + i].position
                = Point(c.x + r * static_cast<float>(std::sin(theta) * std::cos(phi)),
                    c.y + r * static_cast<float>(std::sin(theta) * std::sin(phi)),
                    c.z + r * static_cast<float>(std::cos(theta)));
        }
    }
    object.CreateFaces(2 * rings * segments);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < rings; ++j) {
        for (unsigned i = 0; i < segments; ++i) {
            const std::uint32_t a = j * segments + i, b = j * segments + (i + 1) % segments;
            const std::uint32_t c2 = a + segments, d = b + segments;
            f[k].indices[0] = a, f[k].indices[1] = c2, f[k].indices[2] = d, ++k;
            f[k].indices[0] = a, f[k].indices[1] = d, f[k].indices[2] = b, ++k;
        }
    }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// The hover test of a mouse move over a million-triangle model; the face tree is built by the
// first pick, before the timing starts.
void BM_HoverPickMillionTriangles(benchmark::State& state)
{
    Geometry scene;
    FillSheet(*AddObject(scene, 0), 708, 0.0f);
    Zelk::Math::Matrix view;
    view.Scale(0.09f, 0.09f, 0.09f);
    Zelk::Math::GeometryObjectPoint hit;
    scene.PickGeometryObjectPoint(0.0f, 0.0f, view, hit, 0, 0xFFFFFFFEu);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.PickGeometryObjectPoint(0.013f, -0.021f, view, hit, 0, 0xFFFFFFFEu));
    state.counters["faces"] = 2.0 * 708 * 708;
}
BENCHMARK(BM_HoverPickMillionTriangles)->Unit(benchmark::kMillisecond);

// The first pick after the mesh changed: the face tree is built again.
void BM_FirstPickAfterMeshChangeMillionTriangles(benchmark::State& state)
{
    Geometry scene;
    GeometryObject* object = AddObject(scene, 0);
    FillSheet(*object, 708, 0.0f);
    Zelk::Math::Matrix view;
    view.Scale(0.09f, 0.09f, 0.09f);
    Zelk::Math::GeometryObjectPoint hit;
    for (auto _ : state) {
        object->InvalidatePickTree();
        benchmark::DoNotOptimize(scene.PickGeometryObjectPoint(0.013f, -0.021f, view, hit, 0, 0xFFFFFFFEu));
    }
}
BENCHMARK(BM_FirstPickAfterMeshChangeMillionTriangles)->Unit(benchmark::kMillisecond);

// One step of a tooth drag: the dragged tooth against the 27 others, its two neighbours touching.
void BM_CollisionStep28Teeth(benchmark::State& state)
{
    Geometry scene;
    scene.GetParameters().collisionDetection = true;
    std::vector<GeometryObject*> teeth;
    const unsigned indices[28] = { 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22,
        24, 25, 26, 27, 28, 29, 30 };
    for (int i = 0; i < 28; ++i) {
        GeometryObject* tooth = AddObject(scene, Geometry::GetTypeOfToothIndex(indices[i]));
        // 100 x 100 quads: 20k faces; neighbours overlap by 0.2 mm.
        FillSphere(
            *tooth, 100, 100, 4.0f, Point(7.8f * static_cast<float>(i % 14), i < 14 ? 0.0f : 20.0f, 0.0f));
        tooth->CalculateBoundBox();
        teeth.push_back(tooth);
    }
    GeometryObject* dragged = teeth[5];
    scene.DetectCollisionsOfObject(dragged);
    for (auto _ : state)
        scene.DetectCollisionsOfObject(dragged);
    state.counters["faces per tooth"] = static_cast<double>(dragged->GetFaceCount());
}
BENCHMARK(BM_CollisionStep28Teeth)->Unit(benchmark::kMillisecond);

} // namespace
