// The WALA ridge on a generated jaw of 300 000 vertices: its edge paths against Boost.Graph's A*
// over the same edges, weights and estimate, and the ridges of both jaws without the bracket job.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "support/GeneratedJaw.h"

#include "zelk/components/tabs/autosetup/WallaRidge.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/Polygon.h"
#include "zelk/meshlib/Vertex.h"
#include "zelk/meshlib/VertexPaths.h"

#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <glm/geometric.hpp>

#include <memory>
#include <vector>

namespace {

constexpr int kArcSteps = 3000;
constexpr int kCrossSteps = 100;

struct Jaw {
    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::GeometryObject* object = nullptr;
    std::vector<MeshLib::Vertex*> stops;
};

// The jaw and the band stops of its sixteen teeth: each tooth's outer and inner measurement points.
Jaw& GetJaw()
{
    static std::unique_ptr<Jaw> jaw = [] {
        auto made = std::make_unique<Jaw>();
        made->object = GeneratedJaw::AddBand(made->scene, false, kArcSteps, kCrossSteps);
        for (int fdi : GeneratedJaw::ArchOrder(false))
            GeneratedJaw::AddTooth(made->scene, fdi);
        made->object->CreateMeshLibMesh();
        const MeshLib::Mesh& mesh = *made->object->GetMeshLibMesh();
        std::vector<MeshLib::Vertex*> outer, inner;
        for (int fdi : GeneratedJaw::ArchOrder(false)) {
            const auto* bracket = AppliancesOf(made->scene).GetToothBracket(GeneratedJaw::ToothIndex(fdi));
            const auto near = [&mesh](const Zelk::Math::Point& p) {
                return mesh.FindNearestVertex(glm::dvec3(p.x, p.y, p.z), 5.0);
            };
            outer.insert(outer.begin(), near(bracket->GetMeasurementPoint(0)));
            inner.push_back(near(bracket->GetMeasurementPoint(3)));
        }
        made->stops = outer;
        made->stops.insert(made->stops.end(), inner.begin(), inner.end());
        return made;
    }();
    return *jaw;
}

void BM_RidgeEdgePaths(benchmark::State& state)
{
    Jaw& jaw = GetJaw();
    const MeshLib::PointerPath<MeshLib::Vertex> stops(jaw.stops);
    std::size_t steps = 0;
    for (auto _ : state) {
        steps = MeshLib::GetPathThroughVertices(stops, true).size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["vertices"] = double(jaw.object->GetMeshLibMesh()->GetVertexCount());
    // The closed path holds one vertex per step: the same count as Boost's paths below.
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_RidgeEdgePaths)->Unit(benchmark::kMillisecond);

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
    boost::property<boost::edge_weight_t, double>>;

struct Found { };

class StopAtGoal : public boost::default_astar_visitor {
public:
    explicit StopAtGoal(std::size_t goal) : m_goal(goal) { }
    template <class G> void examine_vertex(std::size_t v, const G&)
    {
        if (v == m_goal)
            throw Found();
    }

private:
    std::size_t m_goal;
};

void BM_BoostAStarEdgePaths(benchmark::State& state)
{
    Jaw& jaw = GetJaw();
    const std::vector<MeshLib::Vertex*>& vertices = jaw.object->GetMeshLibMesh()->GetVertexList();
    // The same edges as the mesh's own search: the corners before and after a vertex in each of its
    // polygons, weighed by their lengths; the graph is built once, as the mesh builds its own.
    Graph graph(vertices.size());
    for (const MeshLib::Vertex* v : vertices)
        for (const MeshLib::Polygon* polygon : v->GetPolygonList()) {
            const auto& corners = polygon->GetVertexList();
            // Each polygon once, from its first corner; an edge two polygons share comes twice,
            // which changes no path.
            if (corners.empty() || corners[0] != v)
                continue;
            for (std::size_t k = 0; k < corners.size(); ++k) {
                const MeshLib::Vertex* a = corners[k];
                const MeshLib::Vertex* b = corners[(k + 1) % corners.size()];
                boost::add_edge(a->GetIndex(), b->GetIndex(), glm::distance(a->GetPosition(), b->GetPosition()), graph);
            }
        }
    std::vector<std::size_t> previous(vertices.size());
    std::vector<double> distance(vertices.size());
    std::size_t walked = 0;
    for (auto _ : state) {
        walked = 0;
        for (std::size_t leg = 0; leg < jaw.stops.size(); ++leg) {
            const std::size_t from = jaw.stops[leg]->GetIndex();
            const std::size_t to = jaw.stops[(leg + 1) % jaw.stops.size()]->GetIndex();
            const glm::dvec3 goal = vertices[to]->GetPosition();
            const auto estimate = [&vertices, goal](std::size_t v) { return glm::distance(vertices[v]->GetPosition(), goal); };
            try {
                boost::astar_search(graph, from, estimate,
                    boost::predecessor_map(previous.data()).distance_map(distance.data()).visitor(StopAtGoal(to)));
            } catch (const Found&) {
            }
            for (std::size_t v = to; v != from; v = previous[v])
                ++walked;
        }
        benchmark::DoNotOptimize(walked);
    }
    state.counters["steps"] = double(walked);
}
BENCHMARK(BM_BoostAStarEdgePaths)->Unit(benchmark::kMillisecond);

// Both ridges of the command, without the bracket job.
void BM_BothRidges(benchmark::State& state)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::GeometryObject* lower = GeneratedJaw::AddBand(scene, false, kArcSteps, kCrossSteps);
    Zelk::Geometry::GeometryObject* upper = GeneratedJaw::AddBand(scene, true, kArcSteps, kCrossSteps);
    for (bool jaw : { false, true })
        for (int fdi : GeneratedJaw::ArchOrder(jaw))
            GeneratedJaw::AddTooth(scene, fdi);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Zelk::Components::BuildWallaRidge(scene, upper, GeneratedJaw::ArchOrder(true), 1.0).size());
        benchmark::DoNotOptimize(
            Zelk::Components::BuildWallaRidge(scene, lower, GeneratedJaw::ArchOrder(false), 1.0).size());
    }
}
BENCHMARK(BM_BothRidges)->Unit(benchmark::kMillisecond);

} // namespace
