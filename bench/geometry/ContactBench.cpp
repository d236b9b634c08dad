// The contact colourings of a full dentition: the collision map of 28 teeth and the occlusion map
// of two jaws, each one run of the scene's job as the views ask for it.
#include "bench/support/BenchShapes.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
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

// Two arches of about 150,000 vertices each in a bite: the upper one the lower turned over, their
// cusp rows meeting 0.1 mm into each other, as jaws in occlusion touch at their cusps; beside it, how
// many vertices have a vertex of the other jaw within the map's reach of 1.5 mm.
void BM_OcclusionMapTwoArchesInBite(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    GeometryObject* upper = AddObject(scene, 0);
    GeometryObject* lower = AddObject(scene, 0x10000);
    ZelkBench::FillArch(*lower, 600, 250);
    ZelkBench::FillArch(*upper, 600, 250);
    float top = -1e30f;
    for (unsigned i = 0; i < lower->GetVertexCount(); ++i)
        top = std::max(top, lower->GetVertices()[i].position.z);
    // Turned about the y axis, across which the arch is even, so the faces still face outwards.
    for (unsigned i = 0; i < upper->GetVertexCount(); ++i) {
        Point& p = upper->GetVertices()[i].position;
        p = Point(-p.x, p.y, 2.0f * top - 0.1f - p.z);
    }
    for (GeometryObject* jaw : { upper, lower }) {
        jaw->CalculateNormals();
        jaw->CalculateBoundBoxLimits();
    }
    for (auto _ : state)
        Zelk::Geometry::GeometryContactColouring::RunJob(scene, Zelk::Geometry::SceneParameters::JobOcclusion);
    state.counters["vertices"] = double(upper->GetVertexCount() + lower->GetVertexCount());
    // Vertices within reach of the other jaw, through a grid of cells of the reach.
    const auto cellOf = [](const Point& p, int dx, int dy, int dz) {
        return (std::int64_t(std::floor(p.x / 1.5f)) + dx) * 1000003LL * 1000003LL
            + (std::int64_t(std::floor(p.y / 1.5f)) + dy) * 1000003LL + (std::int64_t(std::floor(p.z / 1.5f)) + dz);
    };
    std::size_t inReach = 0;
    for (GeometryObject* jaw : { upper, lower }) {
        const GeometryObject* other = jaw == upper ? lower : upper;
        std::unordered_map<std::int64_t, std::vector<Point>> cells;
        for (unsigned i = 0; i < other->GetVertexCount(); ++i)
            cells[cellOf(other->GetVertices()[i].position, 0, 0, 0)].push_back(other->GetVertices()[i].position);
        for (unsigned i = 0; i < jaw->GetVertexCount(); ++i) {
            const Point& p = jaw->GetVertices()[i].position;
            bool found = false;
            for (int d = 0; d < 27 && !found; ++d) {
                const auto cell = cells.find(cellOf(p, d % 3 - 1, d / 3 % 3 - 1, d / 9 - 1));
                if (cell != cells.end())
                    for (const Point& q : cell->second)
                        found = found || p.Distance(q) < 1.5f;
            }
            inReach += found;
        }
    }
    state.counters["in reach"] = double(inReach);
}
BENCHMARK(BM_OcclusionMapTwoArchesInBite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
