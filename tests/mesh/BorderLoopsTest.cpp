#include "support/ExpectNear.h"

#include "zelk/mesh/BorderLoops.h"

#include "mesh/MeshFixtures.h"
#include "zelk/mesh/Smoothing.h"

#include <gtest/gtest.h>

using namespace Zelk::Mesh;
using Zelk::Math::Point;
using ZelkTest::ExpectNear;

namespace {

std::vector<int> LoopVertices(const std::vector<HalfEdge>& loop)
{
    std::vector<int> out;
    for (const HalfEdge& e : loop)
        out.push_back(e.from);
    return out;
}

} // namespace

TEST(BorderLoopsTest, SquareOfTwoTriangles)
{
    const Mesh square = MeshFixtures::MakeGrid(2, 2);
    const auto loops = BorderLoops(square.GetBorderEdges());
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(LoopVertices(loops[0]), (std::vector<int> { 0, 1, 3, 2 }));
    EXPECT_TRUE(BorderLoops({}).empty());
    EXPECT_TRUE(LongestLoop({}).empty());
}

TEST(BorderLoopsTest, HolesGiveOneLoopEach)
{
    // A 9 x 6 grid with two holes cut inside: one made of one inner vertex (six edges) and one of
    // two neighbouring inner vertices (eight edges).
    Mesh grid = MeshFixtures::MakeGrid(9, 6);
    grid.DeleteVertex(2 * 9 + 2);
    grid.DeleteVertex(2 * 9 + 5);
    grid.DeleteVertex(2 * 9 + 6);
    const auto loops = BorderLoops(grid.GetBorderEdges());
    ASSERT_EQ(loops.size(), 3u);
    std::vector<std::size_t> sizes;
    for (const auto& loop : loops) {
        sizes.push_back(loop.size());
        for (std::size_t i = 0; i < loop.size(); ++i)
            EXPECT_EQ(loop[i].to, loop[(i + 1) % loop.size()].from);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::size_t> { 6, 8, 26 }));
    EXPECT_EQ(LongestLoop(loops).size(), 26u);

    // Of equally long loops the first wins.
    const std::vector<std::vector<HalfEdge>> equal { { { 1, 2 }, { 2, 1 } }, { { 3, 4 }, { 4, 3 } } };
    EXPECT_EQ(LongestLoop(equal)[0].from, 1);

    // A chain that never closes is dropped.
    EXPECT_TRUE(BorderLoops({ { 1, 2 }, { 2, 3 } }).empty());
}

TEST(BorderLoopsTest, LoopRun)
{
    const std::vector<int> loop { 4, 7, 9, 2, 5 };
    const struct {
        const char* name;
        int a, b;
        std::vector<int> expected;
    } rows[] = {
        { "wrapping", 9, 4, { 9, 2, 5, 4 } },
        { "forward", 7, 2, { 7, 9, 2 } },
        { "whole loop", 7, 7, { 7, 9, 2, 5, 4, 7 } },
        { "missing vertex", 7, 8, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LoopRun(loop, row.a, row.b), row.expected);
    }
    EXPECT_TRUE(LoopRun({}, 1, 1).empty());
    // The last occurrence of a repeated vertex counts.
    EXPECT_EQ(LoopRun({ 3, 1, 3, 6 }, 3, 6), (std::vector<int> { 3, 6 }));
}

TEST(SmoothingTest, PolylineAndVertices)
{
    Mesh mesh = MeshFixtures::MakeGrid(5, 3);
    // The middle row, evenly spaced and straight, stays where it is; the ends never move.
    const std::vector<int> row { 5, 6, 7, 8, 9 };
    mesh.GetVertex(7)->position.y = 3.0f;
    const struct {
        const char* name;
        float factor;
        int iterations;
        float middle;
    } rows[] = {
        { "factor 0", 0.0f, 5, 3.0f },
        { "one full step", 1.0f, 1, (1.0f + 3.0f + 1.0f) / 3.0f },
        { "half a step", 0.5f, 1, 3.0f + ((5.0f / 3.0f) - 3.0f) * 0.5f },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Mesh copy = mesh;
        SmoothPolyline(copy, row, r.iterations, r.factor);
        EXPECT_NEAR(copy.GetVertexPosition(7).y, r.middle, 1e-5f);
        EXPECT_EQ(copy.GetVertexPosition(5), mesh.GetVertexPosition(5));
        EXPECT_EQ(copy.GetVertexPosition(9), mesh.GetVertexPosition(9));
    }
    Mesh straight = MeshFixtures::MakeGrid(5, 3);
    SmoothPolyline(straight, row, 10, 0.7f);
    for (int v : row)
        ExpectNear(straight.GetVertexPosition(v), MeshFixtures::MakeGrid(5, 3).GetVertexPosition(v), 1e-5f);

    // Vertex smoothing averages with the mesh neighbours as they were at the start.
    Mesh bumped = mesh;
    SmoothVertices(bumped, { 6, 7, 8 }, 1, 1.0f);
    Point mean = mesh.GetVertexPosition(7);
    const std::vector<int> around = mesh.GetNeighbourVertices(7);
    for (int k : around)
        mean += mesh.GetVertexPosition(k);
    mean /= static_cast<float>(around.size() + 1);
    ExpectNear(bumped.GetVertexPosition(7), mean, 1e-5f);
    EXPECT_EQ(bumped.GetVertexPosition(6), mesh.GetVertexPosition(6));

    // Over two iterations the inner vertices 6 and 7, mesh neighbours of each other, still average
    // against each other's starting positions.
    Mesh twice = mesh;
    SmoothVertices(twice, row, 2, 1.0f);
    for (int j : { 6, 7, 8 }) {
        SCOPED_TRACE(j);
        Point sum;
        const std::vector<int> ring = mesh.GetNeighbourVertices(j);
        for (int k : ring)
            sum += mesh.GetVertexPosition(k);
        const float size = static_cast<float>(ring.size() + 1);
        const Point first = (mesh.GetVertexPosition(j) + sum) / size;
        ExpectNear(twice.GetVertexPosition(j), (first + sum) / size, 1e-5f);
    }
}

TEST(SmoothingTest, BordersBridgeASharpNotch)
{
    // A flat fan around (2, 0.5) whose outline has a deep V notch at (2, 1) in its top side.
    Mesh mesh;
    const int centre = mesh.AddVertex(2, 0.5f, 0);
    const std::vector<Point> outline { { 0, 0, 0 }, { 4, 0, 0 }, { 4, 4, 0 }, { 2.5f, 4, 0 }, { 2, 1, 0 }, { 1.5f, 4, 0 }, { 0, 4, 0 } };
    std::vector<int> ring;
    for (const Point& p : outline)
        ring.push_back(mesh.AddVertex(p));
    for (std::size_t i = 0; i < ring.size(); ++i)
        mesh.AddTriangle(centre, ring[i], ring[(i + 1) % ring.size()], 0);
    ASSERT_EQ(BorderLoops(mesh.GetBorderEdges()).size(), 1u);

    SmoothBorders(mesh, 1);
    ASSERT_EQ(mesh.GetTriangleCount(), 8);
    const Triangle* bridge = mesh.GetTriangle(7);
    EXPECT_EQ(bridge->vertices[0], ring[3]);
    EXPECT_EQ(bridge->vertices[1], ring[5]);
    EXPECT_EQ(bridge->vertices[2], ring[4]);
    // The bridge closes the notch the same way up as the fan.
    EXPECT_GT(bridge->normal.z, 0.99f);
    EXPECT_EQ(mesh.FindTriangleByEdge(ring[4], ring[3]), 7);
}

TEST(SmoothingTest, BordersOfAClosedMeshOnlyGetNormals)
{
    Mesh cube = MeshFixtures::MakeUnitCube();
    const Mesh before = cube;
    SmoothBorders(cube, 3);
    EXPECT_EQ(cube.GetTriangleCount(), before.GetTriangleCount());
    for (int v = 0; v < 8; ++v) {
        EXPECT_EQ(cube.GetVertexPosition(v), before.GetVertexPosition(v));
        EXPECT_NEAR(cube.GetVertex(v)->normal.Length(), 1.0, 1e-6);
    }
}
