/*
 * Exercises cutting a mesh along a vertex loop, and painting the area beside such a loop, on flat
 * grids, a jaw-like scan and a closed sphere with a separate small shell. The direction of the
 * loop chooses the side: the right of it, seen from the side the triangles face, is what gets kept
 * or painted. The cutting tests read results by vertex and triangle index, which works because a
 * cut marks records as deleted and does not renumber them. The helpers build loops and meshes with
 * known indices, so the expected outcome can be computed from grid coordinates or ring numbers.
 */
#include "zelk/mesh/CutByLoop.h"
#include "zelk/mesh/SelectByLoop.h"

#include "mesh/JawFixture.h"
#include "mesh/MeshFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Zelk::Mesh;

namespace {

// Vertices per side, so a grid has 100 vertices and 2 * 9 * 9 = 162 triangles.
constexpr int kGrid = 10;

int GridIndex(int i, int j) { return j * kGrid + i; }

// The boundary of the rectangle of grid vertices [i0, i1] x [j0, j1], clockwise seen from +z (the
// side the grid faces), starting at (i0, j0), every step-th vertex.
std::vector<int> RectangleLoop(int nx, int i0, int j0, int i1, int j1, bool clockwise, int step = 1)
{
    // The four runs below are half-open: each leaves its end corner to the next run, so no corner
    // appears twice. The rectangle (2, 3) to (6, 7) gives 4 runs of 4, which is 16 vertices.
    std::vector<int> loop;
    const auto at = [nx](int i, int j) { return j * nx + i; };
    for (int j = j0; j < j1; ++j)
        loop.push_back(at(i0, j));
    for (int i = i0; i < i1; ++i)
        loop.push_back(at(i, j1));
    for (int j = j1; j > j0; --j)
        loop.push_back(at(i1, j));
    for (int i = i1; i > i0; --i)
        loop.push_back(at(i, j0));
    // Reversing from the second element turns the direction but keeps (i0, j0) as the start.
    if (!clockwise)
        std::reverse(loop.begin() + 1, loop.end());
    // Corners survive the thinning only if the side lengths are multiples of step. With sides of 8
    // and step 2 the corners sit at offsets 0, 8, 16 and 24 and are all kept.
    std::vector<int> every;
    for (std::size_t k = 0; k < loop.size(); k += static_cast<std::size_t>(step))
        every.push_back(loop[k]);
    return every;
}

std::set<int> LiveTriangles(const Mesh& mesh)
{
    const std::vector<int> t = mesh.GetTriangleIndices();
    return std::set<int>(t.begin(), t.end());
}

// A triangle touching the loop with even one corner is left out, which matches a cut that deletes
// the loop's vertices together with their triangles.
std::set<int> TrianglesAwayFrom(const Mesh& mesh, const std::vector<int>& loop)
{
    std::set<int> out;
    for (int t : mesh.GetTriangleIndices()) {
        const auto* k = mesh.GetTriangle(t)->vertices;
        if (std::none_of(k, k + 3, [&](int v) { return std::find(loop.begin(), loop.end(), v) != loop.end(); }))
            out.insert(t);
    }
    return out;
}

// A bumpy sphere (a closed scan-like surface) and a small second shell beside it.
Mesh MakeSphereAndPebble()
{
    Mesh mesh = MeshFixtures::MakeBlob(12, 16, 5.0f);
    const Mesh pebble = MeshFixtures::MakeBlob(4, 6, 1.0f, 20, 0, 0);
    // Taken before the pebble is appended: its vertex k becomes offset + k. The sphere has 2 + 11
    // * 16 = 178 vertices, so the pebble starts at 178.
    const int offset = mesh.GetVertexArraySize();
    for (int v = 0; v < pebble.GetVertexArraySize(); ++v)
        mesh.AddVertex(pebble.GetVertexPosition(v));
    for (int t = 0; t < pebble.GetTriangleArraySize(); ++t) {
        const auto* k = pebble.GetTriangle(t)->vertices;
        mesh.AddTriangle(k[0] + offset, k[1] + offset, k[2] + offset, 0);
    }
    return mesh;
}

bool IsPainted(const Mesh& mesh, int v)
{
    // Exact comparison is intended, because the paint colour is assigned and not blended.
    const float* c = mesh.GetVertex(v)->color;
    return c[0] == 1.0f && c[1] == 1.0f && c[2] == 0.0f && c[3] == 0.0f;
}

} // namespace

TEST(CutByLoopTest, KeepsTheSideRightOfTheLoop)
{
    for (const bool clockwise : { true, false }) {
        SCOPED_TRACE(clockwise ? "clockwise keeps the inside" : "counter-clockwise keeps the outside");
        Mesh grid = MeshFixtures::MakeGrid(kGrid, kGrid);
        const std::vector<int> loop = RectangleLoop(kGrid, 2, 3, 6, 7, clockwise);
        ASSERT_TRUE(CutByLoop(grid, loop));
        // The array sizes must stay as they were, or GridIndex would no longer name the same
        // vertices below.
        EXPECT_EQ(grid.GetVertexArraySize(), kGrid * kGrid);
        EXPECT_EQ(grid.GetTriangleArraySize(), 2 * (kGrid - 1) * (kGrid - 1));
        for (int j = 0; j < kGrid; ++j) {
            for (int i = 0; i < kGrid; ++i) {
                const bool onLoop = std::find(loop.begin(), loop.end(), GridIndex(i, j)) != loop.end();
                const bool inside = i > 2 && i < 6 && j > 3 && j < 7;
                // Loop vertices go in both directions. Clockwise leaves the 9 inner vertices,
                // counter-clockwise the 100 - 25 = 75 outer ones.
                EXPECT_EQ(grid.IsValidVertex(GridIndex(i, j)), !onLoop && inside == clockwise) << i << "," << j;
            }
        }
    }
}

TEST(CutByLoopTest, ReversedLoopKeepsTheComplement)
{
    const Mesh original = MakeSphereAndPebble();
    // A ring of latitude of the sphere.
    std::vector<int> loop;
    // Index 1 + 4 * 16 is the start of the fifth ring below the top vertex, so there is surface on
    // both sides of the loop.
    for (int j = 0; j < 16; ++j)
        loop.push_back(1 + 4 * 16 + j);
    std::vector<int> reversed(loop.rbegin(), loop.rend());

    Mesh forward = original;
    Mesh backward = original;
    ASSERT_TRUE(CutByLoop(forward, loop));
    ASSERT_TRUE(CutByLoop(backward, reversed));
    const std::set<int> a = LiveTriangles(forward);
    const std::set<int> b = LiveTriangles(backward);
    // Without these two checks an empty side would pass the test for disjoint results.
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    std::set<int> both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(both, both.end()));
    EXPECT_TRUE(both.empty());
    std::set<int> together(a);
    together.insert(b.begin(), b.end());
    // Every triangle off the loop, except those of the pebble, which never touched it.
    std::set<int> expected;
    // The sphere reaches at most x = 6 and the pebble starts beyond x = 18, so 15 separates them.
    // Of the sphere's 352 triangles 64 touch the ring, which leaves 288 to be shared by the two
    // cuts.
    for (int t : TrianglesAwayFrom(original, loop)) {
        if (original.GetVertexPosition(original.GetTriangle(t)->vertices[0]).x < 15.0f)
            expected.insert(t);
    }
    EXPECT_EQ(together, expected);
    // The top of the sphere lies on one side only.
    EXPECT_NE(forward.IsValidVertex(0), backward.IsValidVertex(0));
}

TEST(CutByLoopTest, WithoutASideToKeepTheMeshIsUnchanged)
{
    Mesh lone;
    lone.AddVertex(0, 0, 0);
    lone.AddVertex(1, 0, 0);
    lone.AddVertex(0, 1, 0);
    lone.AddTriangle(0, 1, 2, 0);
    const Mesh grid = MeshFixtures::MakeGrid(kGrid, kGrid);
    // Each row owns a copy of its mesh, so one cut cannot influence the next row.
    struct Row {
        const char* name;
        Mesh mesh;
        std::vector<int> loop;
    } rows[] = {
        { "empty loop", grid, {} },
        { "loop around a lone triangle", lone, { 0, 1, 2 } },
        { "reversed loop around a lone triangle", lone, { 2, 1, 0 } },
        { "vertices not joined by edges", grid, { 0, 55, 99 } },
        { "invalid vertices", grid, { -1, 500, 7 } },
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int vertices = row.mesh.GetVertexCount();
        const int triangles = row.mesh.GetTriangleCount();
        EXPECT_FALSE(CutByLoop(row.mesh, row.loop));
        EXPECT_EQ(row.mesh.GetVertexCount(), vertices);
        EXPECT_EQ(row.mesh.GetTriangleCount(), triangles);
    }
}

TEST(CutByLoopTest, ConnectedParts)
{
    Mesh mesh = MakeSphereAndPebble();
    const int sphereVertices = 2 + 11 * 16;
    const int pebbleVertex = sphereVertices;

    const std::unordered_set<int> sphere = CollectConnectedVertices(mesh, 0);
    EXPECT_EQ(static_cast<int>(sphere.size()), sphereVertices);
    EXPECT_EQ(sphere.count(pebbleVertex), 0u);
    // An index without a vertex yields a set holding just that index, not an empty set.
    EXPECT_EQ(CollectConnectedVertices(mesh, -3), (std::unordered_set<int> { -3 }));
    EXPECT_EQ(CollectConnectedVertices(mesh, 100000), (std::unordered_set<int> { 100000 }));

    DeleteConnectedPart(mesh, pebbleVertex);
    EXPECT_EQ(mesh.GetVertexCount(), sphereVertices);
    EXPECT_EQ(mesh.GetTriangleCount(), 2 * 16 * 11);
    DeleteConnectedPart(mesh, -1);
    EXPECT_EQ(mesh.GetVertexCount(), sphereVertices);
}

TEST(SelectByLoopTest, PaintsTheRectangleRightOfThePath)
{
    for (const bool clockwise : { true, false }) {
        SCOPED_TRACE(clockwise ? "clockwise paints the inside" : "counter-clockwise paints the outside");
        Mesh grid = MeshFixtures::MakeGrid(kGrid, kGrid);
        const std::vector<int> corners { GridIndex(2, 3), GridIndex(2, 7), GridIndex(6, 7), GridIndex(6, 3) };
        std::vector<int> controls = corners;
        // Reversing all four corners changes the start as well, which does not matter for a closed
        // path.
        if (!clockwise)
            std::reverse(controls.begin(), controls.end());
        SelectByLoop(grid, controls);
        for (int j = 0; j < kGrid; ++j) {
            for (int i = 0; i < kGrid; ++i) {
                const bool inside = i > 2 && i < 6 && j > 3 && j < 7;
                const bool onPath = (i == 2 || i == 6) ? (j >= 3 && j <= 7) : ((j == 3 || j == 7) && i >= 2 && i <= 6);
                // Unlike a cut, painting includes the path itself in both directions: 25 vertices
                // are painted clockwise and 100 - 9 = 91 counter-clockwise.
                EXPECT_EQ(IsPainted(grid, GridIndex(i, j)), onPath || inside == clockwise) << i << "," << j;
            }
        }
        // Selecting only colours vertices; triangles and positions must stay untouched.
        EXPECT_EQ(grid.GetTriangleCount(), 2 * (kGrid - 1) * (kGrid - 1));
        EXPECT_EQ(grid.GetVertexPosition(GridIndex(4, 5)).z, 0.0f);
    }
}

TEST(SelectByLoopTest, PaintsTheEnclosedPatchOfAJawScan)
{
    const int nx = 24;
    Mesh jaw = MeshFixtures::MakeJawScan(true, nx, 20);
    // Seen from outside (the -z side of an upper jaw) this runs clockwise; the corners are among
    // the control vertices, the paths between them follow the grid rows and columns.
    const std::vector<int> controls = RectangleLoop(nx, 6, 5, 14, 13, false, 2);
    SelectByLoop(jaw, controls);
    for (int j = 0; j < 20; ++j) {
        for (int i = 0; i < nx; ++i) {
            const bool patch = i >= 6 && i <= 14 && j >= 5 && j <= 13;
            EXPECT_EQ(IsPainted(jaw, j * nx + i), patch) << i << "," << j;
        }
    }
}

TEST(SelectByLoopTest, UnjoinablePathPaintsNothing)
{
    Mesh mesh = MakeSphereAndPebble();
    // The first vertex belongs to the sphere and the last to the pebble, so no chain of edges
    // joins them.
    SelectByLoop(mesh, { 0, mesh.GetVertexArraySize() - 1 });
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v)
        EXPECT_FALSE(IsPainted(mesh, v));
}
