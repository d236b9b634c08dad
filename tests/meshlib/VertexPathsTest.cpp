/*
 * Checks shortest paths, paths through waypoints, walks along a direction and path lengths on
 * small unit grids where the answers can be worked out by hand. The grids split their cells along
 * one diagonal only, which makes distances depend on the direction of travel. Where several
 * shortest paths tie, the tests compare lengths and confirm that each step follows a mesh edge,
 * not a particular list of vertices.
 */
#include "meshlib/ShapeFixtures.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/VertexPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using MeshLib::Mesh;
using MeshLib::PointerPath;
using MeshLib::Vertex;
using MeshLibTest::Grid;

namespace {

// Looks a pair up in both directions, because an edge on the border of the mesh belongs to one
// polygon and is found only the way that polygon runs it. Paths with fewer than two vertices pass
// without a check, so callers test for emptiness themselves.
void ExpectEdgePath(const Mesh& mesh, const PointerPath<Vertex>& path)
{
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mesh.FindPolygon(path[i], path[i + 1]) || mesh.FindPolygon(path[i + 1], path[i]));
    }
}

TEST(VertexPathsTest, ShortestPathOnGrid)
{
    Mesh mesh;
    Grid g(mesh, 5, 5);
    const double diagonal = std::sqrt(2.0);
    struct Row {
        const char* name;
        unsigned fromI, fromJ, toI, toJ;
        double length;
    };
    // Diagonal edges run only along (1, 1), so the other diagonal costs two unit edges per cell.
    const Row rows[] = {
        {"along the diagonal edges", 0, 0, 4, 2, 2 * diagonal + 2},
        {"against the diagonal edges", 4, 0, 0, 4, 8.0},
        {"straight", 1, 3, 5, 3, 4.0},
        {"neighbours", 2, 2, 3, 3, diagonal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Vertex* from = g.At(row.fromI, row.fromJ);
        Vertex* to = g.At(row.toI, row.toJ);
        const PointerPath<Vertex> path = MeshLib::GetShortestPath(from, to);
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front(), from);
        EXPECT_EQ(path.back(), to);
        ExpectEdgePath(mesh, path);
        // The length is the measure of success here, since the route against the diagonals has
        // many equally short variants.
        EXPECT_NEAR(MeshLib::GetPathLength(path, false), row.length, 1e-12);
    }
}

TEST(VertexPathsTest, ShortestPathGoesRoundAGap)
{
    // A slit across the middle of the grid: the path must go round one of its ends.
    Mesh mesh;
    Grid g(mesh, 6, 4);
    // Removes (2, 2), (3, 2) and (4, 2), so the middle row can be crossed only at x = 0, 1, 5 or
    // 6.
    for (unsigned i = 2; i <= 4; ++i)
        mesh.RemoveVertex(g.At(i, 2));
    const PointerPath<Vertex> path = MeshLib::GetShortestPath(g.At(3, 1), g.At(3, 3));
    ASSERT_FALSE(path.empty());
    ExpectEdgePath(mesh, path);
    const bool roundAnEnd = std::any_of(path.begin(), path.end(), [](const Vertex* v) {
        return v->GetPosition().y == 2.0 && (v->GetPosition().x <= 1.0 || v->GetPosition().x >= 5.0);
    });
    EXPECT_TRUE(roundAnEnd);
    // Without the slit the distance would be 2. One way round the left end is (3,1), (2,1), (1,1),
    // (1,2), (2,3), (3,3), with length 4 + sqrt(2), about 5.41.
    EXPECT_GT(MeshLib::GetPathLength(path, false), 4.0);
}

TEST(VertexPathsTest, NoPathGivesEmpty)
{
    Mesh mesh;
    Grid a(mesh, 2, 2);
    // Lies in the same mesh as the first grid but shares no vertex with it, so the search has to
    // run out of vertices before it can give up.
    Grid b(mesh, 2, 2, 1.0, {10.0, 0.0, 0.0});
    Mesh other;
    Grid c(other, 1, 1);

    struct Row {
        const char* name;
        Vertex* from;
        Vertex* to;
    };
    const Row rows[] = {
        {"separate pieces", a.At(0, 0), b.At(0, 0)},
        {"vertex of another mesh", a.At(0, 0), c.At(1, 1)},
        {"null start", nullptr, a.At(1, 1)},
        {"null target", a.At(1, 1), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(MeshLib::GetShortestPath(row.from, row.to).empty());
    }
    // A path from a vertex to itself holds that vertex twice, so a found path has at least two
    // entries and an empty one means failure.
    const PointerPath<Vertex> same = MeshLib::GetShortestPath(a.At(1, 1), a.At(1, 1));
    EXPECT_EQ(same, (PointerPath<Vertex>{a.At(1, 1), a.At(1, 1)}));
}

TEST(VertexPathsTest, PathThroughWaypoints)
{
    Mesh mesh;
    Grid g(mesh, 4, 4);
    Grid far(mesh, 1, 1, 1.0, {20.0, 0.0, 0.0});
    // Both legs run straight along the grid border, 4 units each, so the open path measures 8.
    const PointerPath<Vertex> waypoints = {g.At(0, 0), g.At(4, 0), g.At(4, 4)};

    const PointerPath<Vertex> open = MeshLib::GetPathThroughVertices(waypoints, false);
    ExpectEdgePath(mesh, open);
    EXPECT_EQ(open.front(), g.At(0, 0));
    EXPECT_EQ(open.back(), g.At(4, 4));
    EXPECT_NEAR(MeshLib::GetPathLength(open, false), 8.0, 1e-12);

    const PointerPath<Vertex> closed = MeshLib::GetPathThroughVertices(waypoints, true);
    ExpectEdgePath(mesh, closed);
    // Neighbouring legs share a waypoint, which must be stored once and not at the end of one leg
    // and again at the start of the next.
    for (Vertex* w : waypoints)
        EXPECT_EQ(std::count(closed.begin(), closed.end(), w), 1);
    EXPECT_EQ(closed.front(), g.At(0, 0));
    // Ends one step before the first waypoint: back along the diagonal from (4, 4).
    EXPECT_EQ(closed.back(), g.At(1, 1));
    // The closing leg from (4, 4) takes four diagonals. Its last edge, from (1, 1) to (0, 0), is
    // not in the list and is added by measuring the path as closed.
    EXPECT_NEAR(MeshLib::GetPathLength(closed, true), 8.0 + 4.0 * std::sqrt(2.0), 1e-12);

    struct Row {
        const char* name;
        PointerPath<Vertex> waypoints;
        bool closed;
        PointerPath<Vertex> expected;
    };
    // A single waypoint is returned alone in either mode, without a repeated entry. One
    // unreachable leg empties the whole result, even when earlier legs were found.
    const Row rows[] = {
        {"one waypoint, open", {g.At(2, 2)}, false, {g.At(2, 2)}},
        {"one waypoint, closed", {g.At(2, 2)}, true, {g.At(2, 2)}},
        {"no waypoints", {}, false, {}},
        {"a leg without path", {g.At(0, 0), far.At(0, 0), g.At(1, 1)}, false, {}},
        {"closing leg without path", {g.At(0, 0), g.At(1, 1), far.At(0, 0)}, true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::GetPathThroughVertices(row.waypoints, row.closed), row.expected);
    }
}

TEST(VertexPathsTest, EachLegMatchesASearchOfItsOwn)
{
    // The legs of one call share the search's records: legs that cross the same ground, turn back
    // and revisit a waypoint must come out as the paths of separate searches.
    Mesh mesh;
    Grid g(mesh, 6, 6);
    // Leg (0, 6) to (6, 0) runs against the diagonals and has many paths of length 12. Vertices
    // (6, 6) and (0, 0) are visited twice.
    const PointerPath<Vertex> waypoints = {g.At(0, 0), g.At(6, 6), g.At(0, 6), g.At(6, 0), g.At(3, 3), g.At(6, 6),
        g.At(0, 0)};
    PointerPath<Vertex> expected;
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const PointerPath<Vertex> leg = MeshLib::GetShortestPath(waypoints[i], waypoints[i + 1]);
        // Must stop the test on an empty leg, because the end iterator is stepped back below.
        ASSERT_GE(leg.size(), 2u) << i;
        // Drops the last vertex of each leg, since the next leg starts with it; the final waypoint
        // is put back after the loop.
        expected.insert(expected.end(), leg.begin(), leg.end() - 1);
    }
    expected.push_back(waypoints.back());
    // Compares vertices and not lengths, so ties must also be settled as in a separate search.
    EXPECT_EQ(MeshLib::GetPathThroughVertices(waypoints, false), expected);
}

TEST(VertexPathsTest, WalkClimbsAlongDirection)
{
    Mesh mesh;
    Grid g(mesh, 4, 4);
    // Slightly off +x so no two neighbours tie.
    const glm::dvec3 direction(1.0, 0.1, 0.0);
    struct Row {
        const char* name;
        Vertex* start;
        glm::dvec3 direction;
        double length;
        Vertex* expected;
    };
    // From (0, 0) the neighbour (1, 1) is highest at 1.1 against 1.0 for (1, 0), so each step is a
    // diagonal of about 1.41. Length 1 is passed by the first step; length 2.5 needs a second
    // step, to 2.83. At a vertex with no higher neighbour the walk ends, whatever length is left.
    const Row rows[] = {
        {"length 0 stays", g.At(0, 0), direction, 0.0, g.At(0, 0)},
        {"negative length stays", g.At(0, 0), direction, -1.0, g.At(0, 0)},
        {"one step may overshoot", g.At(0, 0), direction, 1.0, g.At(1, 1)},
        {"stops once the length is reached", g.At(0, 0), direction, 2.5, g.At(2, 2)},
        {"stops at the top", g.At(0, 0), direction, 100.0, g.At(4, 4)},
        {"already highest", g.At(4, 4), direction, 5.0, g.At(4, 4)},
        {"downhill is up for the opposite direction", g.At(4, 4), -direction, 1.0, g.At(3, 3)},
        {"null start", nullptr, direction, 1.0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MeshLib::WalkAlongDirection(row.start, row.direction, row.length), row.expected);
    }
}

TEST(VertexPathsTest, PathLength)
{
    Mesh mesh;
    Vertex* a = mesh.AddVertex(0, 0, 0);
    Vertex* b = mesh.AddVertex(3, 4, 0);
    Vertex* c = mesh.AddVertex(3, 4, 12);
    struct Row {
        const char* name;
        PointerPath<Vertex> path;
        bool closed;
        double length;
    };
    // The points form a 5-12-13 triangle: a to b is 5, b to c is 12 and the closing edge is 13.
    // Closing a path of two vertices adds the way back, 5 + 5.
    const Row rows[] = {
        {"empty", {}, true, 0.0},
        {"one vertex", {a}, true, 0.0},
        {"two, open", {a, b}, false, 5.0},
        {"two, closed counts the edge twice", {a, b}, true, 10.0},
        {"three, closed", {a, b, c}, true, 5.0 + 12.0 + 13.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(MeshLib::GetPathLength(row.path, row.closed), row.length);
    }
}

} // namespace
