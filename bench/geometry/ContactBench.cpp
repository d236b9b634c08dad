// The contact colourings of a full dentition: the collision map of 28 teeth and the occlusion map
// of two jaws, each one run of the scene's job as the views ask for it.
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryObject.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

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

// A gently waved sheet of (n + 1)^2 vertices over [-30, 30]^2 at height z, its front up or down.
void FillSheet(GeometryObject& object, unsigned n, float z, bool up)
{
    const unsigned side = n + 1;
    object.CreateVertices(side * side);
    auto* v = object.GetVertices();
    const float step = 60.0f / static_cast<float>(n);
    for (unsigned j = 0; j < side; ++j)
        for (unsigned i = 0; i < side; ++i) {
            const float x = -30.0f + step * static_cast<float>(i), y = -30.0f + step * static_cast<float>(j);
            v[j * side + i].position = Point(x, y, z + 0.4f * std::sin(x * 0.7f) * std::cos(y * 0.5f));
        }
    object.CreateFaces(2 * n * n);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < n; ++j)
        for (unsigned i = 0; i < n; ++i) {
            const std::uint32_t a = j * side + i, b = a + 1, c = a + side, d = c + 1;
            if (up) {
                f[k].indices[0] = a, f[k].indices[1] = b, f[k].indices[2] = d, ++k;
                f[k].indices[0] = a, f[k].indices[1] = d, f[k].indices[2] = c, ++k;
            } else {
                f[k].indices[0] = a, f[k].indices[1] = d, f[k].indices[2] = b, ++k;
                f[k].indices[0] = a, f[k].indices[1] = c, f[k].indices[2] = d, ++k;
            }
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// A closed sphere-like tooth of about 2 * rings * segments faces of radius r around c.
void FillTooth(GeometryObject& object, unsigned rings, unsigned segments, float r, const Point& c)
{
    const unsigned count = (rings + 1) * segments;
    object.CreateVertices(count);
    auto* v = object.GetVertices();
    for (unsigned j = 0; j <= rings; ++j) {
        const double theta = 3.14159265358979 * j / rings;
        for (unsigned i = 0; i < segments; ++i) {
            const double phi = 2 * 3.14159265358979 * i / segments;
            v[j * segments + i].position = Point(c.x + r * static_cast<float>(std::sin(theta) * std::cos(phi)),
                c.y + r * static_cast<float>(std::sin(theta) * std::sin(phi)),
                c.z + r * static_cast<float>(std::cos(theta)));
        }
    }
    object.CreateFaces(2 * rings * segments);
    auto* f = object.GetFaces();
    unsigned k = 0;
    for (unsigned j = 0; j < rings; ++j)
        for (unsigned i = 0; i < segments; ++i) {
            const std::uint32_t a = j * segments + i, b = j * segments + (i + 1) % segments;
            const std::uint32_t c2 = a + segments, d = b + segments;
            f[k].indices[0] = a, f[k].indices[1] = c2, f[k].indices[2] = d, ++k;
            f[k].indices[0] = a, f[k].indices[1] = d, f[k].indices[2] = b, ++k;
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// 28 teeth of 20,000 faces, 14 per jaw in a row, each reaching 0.3 mm into its neighbour.
void BM_CollisionMap28Teeth(benchmark::State& state)
{
    Geometry scene;
    static const int kQuadrants[4] = { 1, 2, 3, 4 };
    int placed = 0;
    for (int q : kQuadrants)
        for (int t = 1; t <= 7; ++t) {
            const int fdi = q * 10 + t;
            const int type = (fdi + (q >= 3 ? 256 : 0)) * 256;
            GeometryObject* tooth = AddObject(scene, type);
            const float x = static_cast<float>(placed % 14) * 7.7f;
            const float z = q >= 3 ? -9.0f : 0.0f;
            FillTooth(*tooth, 100, 100, 4.0f, Point(x, 0.0f, z));
            ++placed;
        }
    for (auto _ : state)
        Zelk::Geometry::GeometryContactColouring::RunJob(scene, Geometry::JobCollisions);
    state.counters["faces"] = 28 * 20000;
}
BENCHMARK(BM_CollisionMap28Teeth)->Unit(benchmark::kMillisecond)->Iterations(3);

// Two jaws of about 150,000 vertices each, 1 mm apart with their fronts facing.
void BM_OcclusionMapTwoJaws(benchmark::State& state)
{
    Geometry scene;
    FillSheet(*AddObject(scene, 0), 386, 1.0f, false);
    FillSheet(*AddObject(scene, 0x10000), 386, 0.0f, true);
    for (auto _ : state)
        Zelk::Geometry::GeometryContactColouring::RunJob(scene, Geometry::JobOcclusion);
    state.counters["vertices"] = 2 * 387 * 387;
}
BENCHMARK(BM_OcclusionMapTwoJaws)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
