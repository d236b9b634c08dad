/*
 * Checks FindShortestPath against a plain Dijkstra search on a grid with a hole, then checks
 * chained paths, bounding boxes, nearest-vertex search and climbing on small meshes whose answers
 * can be worked out by hand. Random paths are compared by length after each step is confirmed to
 * be a mesh edge, since several routes can be equally short.
 */
#include "zelk/mesh/ShortestPath.h"

#include "mesh/MeshFixtures.h"
#include "zelk/math/FloatMatrix.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/VertexSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <random>

using namespace Zelk::Mesh;
using Zelk::Math::FloatMatrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Plain Dijkstra over the mesh edges in double precision.
double DijkstraLength(const Mesh& mesh, int a, int b)
{
    std::vector<double> dist(static_cast<std::size_t>(mesh.GetVertexArraySize()), std::numeric_limits<double>::infinity());
    using Entry = std::pair<double, int>;
    // The queue cannot lower an entry already in it, so an improved vertex is pushed again and its
    // older entries are skipped when they surface.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    dist[static_cast<std::size_t>(a)] = 0;
    queue.push({ 0.0, a });
    while (!queue.empty()) {
        const auto [d, u] = queue.top();
        queue.pop();
        // Edge lengths are not negative, so the first time b is taken out its distance is final.
        if (u == b)
            return d;
        if (d > dist[static_cast<std::size_t>(u)])
            continue;
        for (int n : mesh.GetNeighbourVertices(u)) {
            const double nd = d + mesh.GetVertexPosition(u).Distance(mesh.GetVertexPosition(n));
            if (nd < dist[static_cast<std::size_t>(n)]) {
                dist[static_cast<std::size_t>(n)] = nd;
                queue.push({ nd, n });
            }
        }
    }
    // Reached when the queue runs dry, which means that b is not connected to a.
    return std::numeric_limits<double>::infinity();
}

// Length of the path; fails the test when consecutive vertices share no edge.
double CheckedLength(const Mesh& mesh, const std::vector<int>& path)
{
    double length = 0;
    // Written as i + 1 < size because size - 1 would wrap around for an empty path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const std::vector<int> around = mesh.GetNeighbourVertices(path[i]);
        EXPECT_NE(std::find(around.begin(), around.end(), path[i + 1]), around.end()) << "no edge " << path[i] << "-" << path[i + 1];
        length += mesh.GetVertexPosition(path[i]).Distance(mesh.GetVertexPosition(path[i + 1]));
    }
    return length;
}

} // namespace

TEST(ShortestPathTest, EqualsDijkstraOnARegularGrid)
{
    // Alternating diagonals make many equally short routes and some that only look short.
    const int n = 30;
    Mesh grid = MeshFixtures::MakeGrid(n, n, 0.5f, true);
    // A hole forces detours.
    for (int t = 0; t < grid.GetTriangleArraySize(); ++t) {
        // The first corner alone decides whether a triangle falls in the hole, so the hole's edge
        // is ragged.
        const Point c = grid.GetVertexPosition(grid.GetTriangle(t)->vertices[0]);
        if (c.x > 4 && c.x < 10 && c.y > 3 && c.y < 8)
            grid.DeleteTriangle(t);
    }
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, n * n - 1);
    for (int i = 0; i < 60; ++i) {
        const int a = pick(rng), b = pick(rng);
        // The hole can leave vertices without a triangle. No path reaches them, and the check for
        // a non-empty path below would fail.
        if (grid.GetVertex(a)->triangles.IsEmpty() || grid.GetVertex(b)->triangles.IsEmpty())
            continue;
        SCOPED_TRACE(testing::Message() << a << " to " << b);
        const std::vector<int> path = FindShortestPath(grid, a, b);
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), a);
        EXPECT_EQ(path.back(), b);
        // A path from a vertex to itself lists it twice, and CheckedLength would look for an edge
        // from the vertex to itself.
        if (a == b)
            continue;
        EXPECT_NEAR(CheckedLength(grid, path), DijkstraLength(grid, a, b), 1e-3);
    }
}

TEST(ShortestPathTest, EdgeCases)
{
    Mesh mesh = MeshFixtures::MakeGrid(4, 4);
    // A second, separate part.
    const int p = mesh.AddVertex(10, 10, 0), q = mesh.AddVertex(11, 10, 0), r = mesh.AddVertex(10, 11, 0);
    mesh.AddTriangle(p, q, r, 1);
    // An index within the array whose vertex is deleted, which must give an empty path just like
    // an index of -1.
    const int gone = mesh.AddVertex(20, 20, 0);
    mesh.DeleteVertex(gone);

    EXPECT_TRUE(FindShortestPath(mesh, 0, p).empty());
    EXPECT_TRUE(FindShortestPath(mesh, 0, gone).empty());
    EXPECT_TRUE(FindShortestPath(mesh, -1, 0).empty());
    EXPECT_EQ(FindShortestPath(mesh, 5, 5), (std::vector<int> { 5, 5 }));
    EXPECT_EQ(FindShortestPath(mesh, 0, 1), (std::vector<int> { 0, 1 }));

    // Vertices are numbered row by row, four to a row. In the closed chain the way back from 15
    // takes the diagonals over 10 and 5, 3 * sqrt(2) = 4.24 long instead of 6. Controls where two
    // legs meet appear once, and the start is not repeated at the end. One leg without a path
    // empties the whole result.
    const struct {
        const char* name;
        std::vector<int> controls;
        bool closed;
        std::vector<int> expected;
    } rows[] = {
        { "no controls", {}, true, {} },
        { "one control, open", { 6 }, false, { 6 } },
        { "one control, closed", { 6 }, true, { 6 } },
        { "open chain", { 0, 2, 10 }, false, { 0, 1, 2, 6, 10 } },
        { "closed chain", { 0, 3, 15 }, true, { 0, 1, 2, 3, 7, 11, 15, 10, 5 } },
        { "leg across parts", { 0, p }, false, {} },
        { "closing leg across parts", { p, q, 0 }, true, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConnectVertices(mesh, row.controls, row.closed), row.expected);
        // The same controls in a deque must give the same path as in a vector.
        EXPECT_EQ(ConnectVertices(mesh, std::deque<int>(row.controls.begin(), row.controls.end()), row.closed), row.expected);
    }
}

TEST(ShortestPathTest, BoxesAndSearches)
{
    Mesh mesh = MeshFixtures::MakeBox(-1, -2, -3, 4, 5, 6);
    const Box box = GetBoundingBox(mesh);
    EXPECT_EQ(box.minX, -1);
    EXPECT_EQ(box.minZ, -3);
    EXPECT_EQ(box.maxY, 5);
    const int far = mesh.AddVertex(100, 0, 0);
    mesh.DeleteVertex(far);
    EXPECT_EQ(GetBoundingBox(mesh).maxX, 4);
    // A listed vertex counts even when deleted.
    EXPECT_EQ(GetVerticesBoundingBox(mesh, { 0, far }).maxX, 100);
    // With the far vertex already deleted, no live vertex remains. The box then keeps its starting
    // values, with the minimum above the maximum.
    for (int v = 0; v < 8; ++v)
        mesh.DeleteVertex(v);
    const Box empty = GetBoundingBox(mesh);
    EXPECT_EQ(empty.minX, 1e6f);
    EXPECT_EQ(empty.maxZ, -1e6f);
    EXPECT_EQ(GetVerticesBoundingBox(mesh, {}).minY, 1e6f);

    Mesh line;
    const int a = line.AddVertex(-1, 0, 0), b = line.AddVertex(1, 0, 0), c = line.AddVertex(0, 3e6f, 0);
    // Both vertices are at distance 1, and the one listed first wins.
    EXPECT_EQ(FindNearestVertexInList(line, Point(0, 0, 0), { b, a }), b);
    EXPECT_EQ(FindNearestVertexInList(line, Point(0, 0, 0), { a, b }), a);
    // The only candidate is 3e6 away, beyond what the search accepts, so it returns -1 as for an
    // empty list.
    EXPECT_EQ(FindNearestVertexInList(line, Point(0, 0, 0), { c }), -1);
    EXPECT_EQ(FindNearestVertexInList(line, Point(0, 0, 0), {}), -1);
}

TEST(ShortestPathTest, ClimbToHeight)
{
    // A ridge: height y grows with x up to the middle column, then falls.
    Mesh mesh = MeshFixtures::MakeGrid(9, 3);
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        Point& p = mesh.GetVertex(v)->position;
        // The new point is built from the old coordinates before it is assigned, so the old y
        // safely becomes z. Heights run 0, 1, 2, 3, 4, 3, 2, 1, 0 along a row.
        p = Point(p.x, 4.0f - std::fabs(p.x - 4.0f), p.y);
    }
    const int foot = 9; // column 0 of the middle row, y 0
    const int peak = 13; // column 4, y 4
    EXPECT_EQ(ClimbToHeight(mesh, foot, 0.5f), foot);
    // From heights 0, 1, 2, 3 the climb to 2.5 ends at 2, the last vertex that does not pass the
    // wanted height. A height out of reach ends at the peak instead.
    EXPECT_EQ(mesh.GetVertexPosition(ClimbToHeight(mesh, foot, 2.5f)).y, 2.0f);
    EXPECT_EQ(ClimbToHeight(mesh, foot, 50.0f), peak);
    EXPECT_EQ(ClimbToHeight(mesh, -1, 1.0f), -1);
}

