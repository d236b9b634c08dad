// The contact colourings of a full dentition: the collision map of 28 teeth and the occlusion map
// of two jaws, each one run of the scene's job as the views ask for it.
#include "bench/support/BenchShapes.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <benchmark/benchmark.h>

#include <vector>


using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

using ZelkBench::AddObject;

namespace {

// A gently waved sheet of (n + 1)^2 vertices over [-30, 30]^2 at height z, its front up or down.
void FillSheet(GeometryObject& object, unsigned n, float z, bool up)
{
    ZelkBench::SheetShape shape;
    shape.x0 = shape.y0 = -30.0f;
    shape.step = 60.0f / static_cast<float>(n);
    shape.z = z;
    shape.ripple = 0.4f, shape.waveX = 0.7f, shape.waveY = 0.5f;
    shape.up = up;
    ZelkBench::FillSheet(object, n, shape);
}

// 28 teeth of 20,000 faces, 14 per jaw in a row, each reaching 0.3 mm into its neighbour.
void BM_CollisionMap28Teeth(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    static const int kQuadrants[4] = { 1, 2, 3, 4 };
    int placed = 0;
    std::vector<GeometryObject*> teeth;
    for (int q : kQuadrants)
        for (int t = 1; t <= 7; ++t) {
            const int fdi = q * 10 + t;
            const int type = (fdi + (q >= 3 ? 256 : 0)) * 256;
            GeometryObject* tooth = AddObject(scene, type);
            const float x = static_cast<float>(placed % 14) * 7.7f;
            const float z = q >= 3 ? -9.0f : 0.0f;
            ZelkBench::FillSphere(*tooth, 100, 100, 4.0f, Point(x, 0.0f, z));
            teeth.push_back(tooth);
            ++placed;
        }
    for (auto _ : state)
        Zelk::Geometry::GeometryContactColouring::RunJob(
            scene, Zelk::Geometry::SceneParameters::JobCollisions);
    state.counters["faces"] = 28 * 20000;
    // The map itself, to compare runs by: the sum of the vertices' colour channels.
    double colours = 0.0;
    for (const GeometryObject* tooth : teeth)
        for (unsigned i = 0; i < tooth->GetVertexCount(); ++i) {
            const auto& c = tooth->GetVertices()[i].color;
            colours += double(c.r) + double(c.g) + double(c.b);
        }
    state.counters["colour sum"] = colours;
}
BENCHMARK(BM_CollisionMap28Teeth)->Unit(benchmark::kMillisecond)->Iterations(3);

// Two jaws of about 150,000 vertices each, 1 mm apart with their fronts facing.
void BM_OcclusionMapTwoJaws(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    FillSheet(*AddObject(scene, 0), 386, 1.0f, false);
    FillSheet(*AddObject(scene, 0x10000), 386, 0.0f, true);
    for (auto _ : state)
        Zelk::Geometry::GeometryContactColouring::RunJob(
            scene, Zelk::Geometry::SceneParameters::JobOcclusion);
    state.counters["vertices"] = 2 * 387 * 387;
}
BENCHMARK(BM_OcclusionMapTwoJaws)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
