// contour_path: the cheapest path between two far vertices of a whole object, as the contour
// job's whole-object fallback searches it, on bunny00 (75,408 faces, from libcgal-demo's data) and
// on a 1.2M-face subdivision of it; against Boost.Graph's dijkstra_shortest_paths on the same
// weights, and, on bunny00 only, against the first form of the search that scans the whole
// candidate list for every vertex it settles. Run: bench-bin/zelk_contours_bench
// --benchmark_filter=contour_path. The path lengths are reported as counters and must be equal.
#include "ContourTestScene.h"

#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/ToothContour.h"

#include <QProcess>
#include <QTemporaryDir>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <utility>

using ContourTest::Scene;
using ContourTest::TestMesh;
using Zelk::Contours::GeometryObjectHelperData;
using Zelk::Contours::ToothContour;

namespace {

// Runs shortest-path searches over the same mesh and the same two end vertices and reports the
// cost each one finds. GetCase prepares a mesh once per size and keeps it in static storage that
// the benchmarks share. The edges come from GeometryObjectHelperData's neighbour lists. The Boost
// and list-scan searches weigh them through Cost, which has to agree with the weight used inside
// FindPathOnRegion, or the reported costs drift apart. Without the mesh, each benchmark skips with
// an error.
constexpr int kType = 0;

// An empty mesh is the sign of failure: QProcess::execute returns a non-zero value both when tar
// fails and when it cannot be started. The temporary directory is deleted on return, so the file
// has to be read before then.
TestMesh LoadBunny()
{
    TestMesh mesh;
    QTemporaryDir dir;
    const QString archive = QStringLiteral("/usr/share/doc/libcgal-dev/data.tar.gz");
    if (QProcess::execute(QStringLiteral("tar"),
            { QStringLiteral("-xzf"), archive, QStringLiteral("-C"), dir.path(), QStringLiteral("data/meshes/bunny00.off") })
        != 0)
        return mesh;
    ContourTest::ReadOff((dir.path() + QStringLiteral("/data/meshes/bunny00.off")).toStdString(), mesh, 60.0);
    return mesh;
}

// Every face split into four at its edge midpoints, twice: 16 times the faces.
TestMesh Subdivide(const TestMesh& source)
{
    TestMesh mesh = source;
    for (int round = 0; round < 2; ++round) {
        TestMesh next;
        next.vertices = mesh.vertices;
        next.faces.reserve(mesh.faces.size() * 4);
        // Midpoints are keyed by the ordered vertex pair, so the two faces on an edge, which may
        // name it as (3, 7) and (7, 3), get the same new vertex. Without this the faces would no
        // longer be joined there and no path could cross the edge.
        std::map<std::pair<unsigned, unsigned>, unsigned> middles;
        const auto middle = [&](unsigned a, unsigned b) {
            const auto key = std::minmax(a, b);
            const auto found = middles.find(key);
            if (found != middles.end())
                return found->second;
            // These references point into the vector that AddVertex grows. The midpoint is
            // computed from them before the call is entered, and they must not be used after it.
            const auto& p = next.vertices[a].position;
            const auto& q = next.vertices[b].position;
            next.AddVertex((p.x + q.x) / 2.0, (p.y + q.y) / 2.0, (p.z + q.z) / 2.0);
            return middles[key] = static_cast<unsigned>(next.vertices.size() - 1);
        };
        for (const auto& f : mesh.faces) {
            const unsigned a = f.indices[0], b = f.indices[1], c = f.indices[2];
            const unsigned ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // All four faces keep the corner order of the face they replace, so the orientation of
            // the surface is unchanged.
            next.AddFace(a, ab, ca);
            next.AddFace(ab, b, bc);
            next.AddFace(ca, bc, c);
            next.AddFace(ab, bc, ca);
        }
        mesh = std::move(next);
    }
    mesh.concavity.assign(mesh.vertices.size(), 1.0);
    // Gives every vertex a repeatable value between 0.2 and 1.2, so that the cheapest path is not
    // simply the shortest one. Vertex 0 gets 0.2, vertex 1 about 0.56.
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v)
        mesh.concavity[v] = 0.2 + std::fabs(std::sin(0.37 * static_cast<double>(v)));
    return mesh;
}

struct Case {
    Scene scene;
    unsigned from = 0;
    unsigned to = 0;
    bool loaded = false;
};

// Returns a reference to one of two static cases, so later benchmarks reuse the mesh and ends made
// by the first call for that size.
Case& GetCase(bool large)
{
    static Case cases[2];
    Case& c = cases[large ? 1 : 0];
    if (c.loaded)
        return c;
    // Set before loading, so a failed load is not tried again; the scene then gets no mesh from
    // here, which the benchmarks test for before they call at().
    c.loaded = true;
    TestMesh bunny = LoadBunny();
    if (bunny.vertices.empty())
        return c;
    TestMesh& mesh = c.scene.meshes[kType];
    mesh = large ? Subdivide(bunny) : bunny;
    if (!large) {
        mesh.concavity.assign(mesh.vertices.size(), 1.0);
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v)
            mesh.concavity[v] = 0.2 + std::fabs(std::sin(0.37 * static_cast<double>(v)));
    }
    // The two ends of the longest extent.
    for (unsigned v = 0; v < mesh.vertices.size(); ++v) {
        // Both ends start at vertex 0, and the strict comparisons keep the lowest index among
        // vertices with equal x.
        if (mesh.vertices[v].position.x < mesh.vertices[c.from].position.x)
            c.from = v;
        if (mesh.vertices[v].position.x > mesh.vertices[c.to].position.x)
            c.to = v;
    }
    return c;
}

// Cost of the step from u to v. Only the concavity of v, the vertex reached, enters the weight, so
// the step back from v to u can cost something else and the arguments must not be swapped.
double Cost(const TestMesh& mesh, unsigned u, unsigned v)
{
    return GeometryObjectHelperData::PathWeight(mesh.concavity[v])
        * Zelk::Math::PointD(mesh.vertices[v].position).Distance(Zelk::Math::PointD(mesh.vertices[u].position));
}

void contour_path_ours(benchmark::State& state)
{
    Case& c = GetCase(state.range(0) != 0);
    if (!c.loaded || c.scene.meshes.empty() || c.scene.meshes.at(kType).vertices.empty()) {
        state.SkipWithError("bunny00.off (libcgal-demo) is missing");
        return;
    }
    const TestMesh& mesh = c.scene.meshes.at(kType);
    GeometryObjectHelperData data(&c.scene, kType);
    ToothContour contour(&c.scene);
    double length = 0.0;
    std::size_t points = 0;
    for (auto _ : state) {
        std::vector<Zelk::Math::GeometryObjectPoint> path;
        // Marking is repeated for each search and is part of the measured time.
        data.MarkWholeObject();
        contour.FindPathOnRegion(path, &data, static_cast<int>(c.from), static_cast<int>(c.to));
        points = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    // The cost is read from the records left by the last search, so it is available only after the
    // loop has run.
    length = data.GetRecords()[c.to].distance;
    state.counters["faces"] = static_cast<double>(mesh.faces.size());
    state.counters["path_cost"] = length;
    state.counters["path_vertices"] = static_cast<double>(points);
}
BENCHMARK(contour_path_ours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void contour_path_boost(benchmark::State& state)
{
    Case& c = GetCase(state.range(0) != 0);
    if (c.scene.meshes.empty() || c.scene.meshes.at(kType).vertices.empty()) {
        state.SkipWithError("bunny00.off (libcgal-demo) is missing");
        return;
    }
    const TestMesh& mesh = c.scene.meshes.at(kType);
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
        boost::property<boost::edge_weight_t, double>>;
    // Both directions of every face edge, each weighted by the vertex it reaches, as ours.
    GeometryObjectHelperData data(&c.scene, kType);
    // The neighbours of u lie in one shared array from start[u] up to, not including, start[u +
    // 1]. Copying them into Boost's graph happens before the timed loop.
    const auto& graph = data.GetNeighbours();
    Graph g(mesh.vertices.size());
    for (unsigned u = 0; u < mesh.vertices.size(); ++u)
        for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k)
            boost::add_edge(u, graph.neighbours[k], Cost(mesh, u, graph.neighbours[k]), g);
    std::vector<double> distance(mesh.vertices.size());
    std::vector<std::size_t> previous(mesh.vertices.size());
    for (auto _ : state) {
        // Boost initialises both maps itself, so the vectors need no reset between runs. With no
        // visitor to stop it, the search settles every vertex reachable from the start, not just
        // those up to the goal.
        boost::dijkstra_shortest_paths(g, c.from,
            boost::predecessor_map(previous.data()).distance_map(distance.data()));
        benchmark::DoNotOptimize(distance.data());
    }
    state.counters["faces"] = static_cast<double>(mesh.faces.size());
    state.counters["path_cost"] = distance[c.to];
}
BENCHMARK(contour_path_boost)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first form: every settled vertex found by scanning all candidates. bunny00 only.
void contour_path_list_scan(benchmark::State& state)
{
    Case& c = GetCase(false);
    if (c.scene.meshes.empty() || c.scene.meshes.at(kType).vertices.empty()) {
        state.SkipWithError("bunny00.off (libcgal-demo) is missing");
        return;
    }
    const TestMesh& mesh = c.scene.meshes.at(kType);
    GeometryObjectHelperData data(&c.scene, kType);
    const auto& graph = data.GetNeighbours();
    const std::size_t n = mesh.vertices.size();
    std::vector<float> distance;
    for (auto _ : state) {
        // 100000 marks a vertex not reached yet; the test against 99999 below relies on real path
        // costs staying under that.
        distance.assign(n, 100000.0f);
        std::vector<char> settled(n, 0);
        std::vector<unsigned> candidates(n);
        for (unsigned v = 0; v < n; ++v)
            candidates[v] = v;
        // The start is settled by hand and its neighbours are given their first distances, since
        // the loop below picks only unsettled vertices that already have one.
        settled[c.from] = 1;
        distance[c.from] = 0.0f;
        for (std::uint32_t k = graph.start[c.from]; k < graph.start[c.from + 1]; ++k)
            distance[graph.neighbours[k]] = static_cast<float>(Cost(mesh, c.from, graph.neighbours[k]));
        for (;;) {
            int best = -1;
            std::size_t kept = 0;
            for (unsigned v : candidates) {
                if (settled[v])
                    continue;
                // Compacts the list in place while reading it. The write position never passes the
                // read position, so no unread candidate is overwritten, and the ascending order is
                // kept, which lets the lowest index win a tie.
                candidates[kept++] = v;
                if (distance[v] < 99999.0f && (best < 0 || distance[v] < distance[static_cast<unsigned>(best)]))
                    best = static_cast<int>(v);
            }
            candidates.resize(kept);
            // Nothing reachable is left. Vertices in a separate piece of the mesh stay in the list
            // at 100000 and would otherwise keep the loop going forever.
            if (best < 0)
                break;
            const auto u = static_cast<unsigned>(best);
            for (std::uint32_t k = graph.start[u]; k < graph.start[u + 1]; ++k) {
                const std::uint32_t v = graph.neighbours[k];
                // Summed in double but stored as float, so the cost is rounded at each step, while
                // the Boost benchmark keeps doubles.
                const double d = Cost(mesh, u, v) + distance[u];
                if (d < distance[v])
                    distance[v] = static_cast<float>(d);
            }
            settled[u] = 1;
        }
        benchmark::DoNotOptimize(distance.data());
    }
    state.counters["faces"] = static_cast<double>(mesh.faces.size());
    state.counters["path_cost"] = distance[c.to];
}
// One iteration only, because each settled vertex costs a pass over all remaining candidates and
// the time grows with the square of the vertex count.
BENCHMARK(contour_path_list_scan)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
