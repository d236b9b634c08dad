#include "zelk/contours/NarrowCreases.h"

#include "ContourTestScene.h"

#include "zelk/meshlib/CheapestPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kCell = 0.5;
constexpr int kCells = 12;
constexpr double kCrease = 0.3;

struct Grid {
    ContourTest::TestMesh mesh;
    MeshLib::VertexNeighbours neighbours;
    std::vector<double> weights;

    Zelk::Contours::ContourMesh View() const { return mesh.View(); }
    static unsigned At(int i, int j) { return static_cast<unsigned>(j * (kCells + 1) + i); }
};

// A grid seen from above whose heights follow z(x); the corners of column `crease` are a crease's,
// but for those the list leaves out.
Grid MakeGrid(double (*z)(double), int crease, const std::vector<int>& walls = {})
{
    Grid grid;
    for (int j = 0; j <= kCells; ++j)
        for (int i = 0; i <= kCells; ++i)
            grid.mesh.AddVertex(i * kCell, j * kCell, z(i * kCell));
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            grid.mesh.AddFace(Grid::At(i, j), Grid::At(i + 1, j), Grid::At(i + 1, j + 1));
            grid.mesh.AddFace(Grid::At(i, j), Grid::At(i + 1, j + 1), Grid::At(i, j + 1));
        }
    grid.neighbours = MeshLib::BuildVertexNeighbours(static_cast<std::uint32_t>(grid.mesh.vertices.size()),
        static_cast<std::uint32_t>(grid.mesh.faces.size()),
        [&grid](std::uint32_t f, int c) { return grid.mesh.faces[f].indices[c]; }, [](std::uint32_t) { return false; });
    grid.weights.assign(grid.mesh.vertices.size(), 0.5);
    for (int j = 0; j <= kCells; ++j)
        if (std::find(walls.begin(), walls.end(), j) == walls.end())
            grid.weights[Grid::At(crease, j)] = 0.0;
    return grid;
}

// A valley whose bottom runs along x = 3.1, between the grid's columns at 3.0 and 3.5.
double Valley(double x) { return -2.0 + 2.0 * std::abs(x - 3.1); }
double Flat(double) { return 0.0; }

const Zelk::Math::VectorD kUp(0.0, 0.0, 1.0);
const Zelk::Math::VectorD kAlongY(0.0, 1.0, 0.0);

} // namespace

// The mesh holds the valley's corners a tenth of a mm off its bottom: the bottom comes back where
// its two walls meet, on the surface the mesh has there.
TEST(NarrowCreasesTest, TheBottomOfACreaseLiesWhereItsWallsMeetBetweenTheCorners)
{
    const Grid grid = MakeGrid(Valley, 6);
    const Zelk::Contours::ContourMesh mesh = grid.View();
    const Zelk::Contours::NarrowCreases creases(mesh, grid.neighbours, grid.weights.data(), kCrease);
    const unsigned corner = Grid::At(6, 6);
    Zelk::Math::PointD bottom;
    ASSERT_TRUE(creases.Bottom(corner, kAlongY, kUp, bottom));
    EXPECT_NEAR(bottom.x, 3.1, 1e-6);
    EXPECT_NEAR(bottom.y, 3.0, 1e-6);
    EXPECT_LT(ContourTest::DistanceToMesh(grid.mesh, Zelk::Math::Point(bottom)), 1e-5) << "on the mesh";

    // A corner off the crease, and one whose faces are not all seen from above, keep their place.
    EXPECT_FALSE(creases.Bottom(Grid::At(8, 6), kAlongY, kUp, bottom));
    Grid turned = MakeGrid(Valley, 6);
    turned.mesh.faces[2 * (6 * kCells + 6)].normal = turned.mesh.faces[2 * (6 * kCells + 6)].normal * -1.0f;
    const Zelk::Contours::ContourMesh turnedMesh = turned.View();
    const Zelk::Contours::NarrowCreases overhung(turnedMesh, turned.neighbours, turned.weights.data(), kCrease);
    EXPECT_FALSE(overhung.Bottom(corner, kAlongY, kUp, bottom));
    // On a flat crease the corner is its bottom.
    const Grid flat = MakeGrid(Flat, 6);
    const Zelk::Contours::ContourMesh flatMesh = flat.View();
    EXPECT_FALSE(Zelk::Contours::NarrowCreases(flatMesh, flat.neighbours, flat.weights.data(), kCrease).Bottom(corner, kAlongY, kUp, bottom));
}

// A crease broken by one wall corner is stepped across from the corner before it to the one after;
// where the crease runs on unbroken round a corner, no step leaves it.
TEST(NarrowCreasesTest, AStepCrossesTheWallsWhereACreaseIsBrokenAndNowhereElse)
{
    const Grid grid = MakeGrid(Flat, 6, { 6 });
    const Zelk::Contours::ContourMesh mesh = grid.View();
    const Zelk::Contours::NarrowCreases creases(mesh, grid.neighbours, grid.weights.data(), kCrease);
    const std::vector<std::uint32_t> before = creases.StepsAcross(Grid::At(6, 5), kUp);
    EXPECT_NE(std::find(before.begin(), before.end(), Grid::At(6, 7)), before.end());
    for (const std::uint32_t v : before)
        EXPECT_GT(grid.mesh.vertices[v].position.y, 3.0f) << "only past the break";
    EXPECT_TRUE(creases.StepsAcross(Grid::At(6, 1), kUp).empty()) << "four corners from the break";
    EXPECT_TRUE(creases.StepsAcross(Grid::At(8, 5), kUp).empty()) << "off the crease";
}
