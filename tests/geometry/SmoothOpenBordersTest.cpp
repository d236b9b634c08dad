// Smoothing the band along the open borders that clipping leaves on a tooth.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/geometry/SmoothOpenBorders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace SceneFixtures;

namespace {

constexpr int kSide = 21;

// A grid of columns x rows points placed by at(i, j), two faces a cell.
template <typename Place>
void FillGridPatch(GeometryObject& object, int columns, int rows, Place at)
{
    object.CreateVertices(unsigned(columns * rows));
    object.CreateFaces(unsigned(2 * (columns - 1) * (rows - 1)));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            object.GetVertices()[j * columns + i].position = at(i, j);
    unsigned f = 0;
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i) {
            const unsigned a = unsigned(j * columns + i), b = a + 1, c = a + unsigned(columns) + 1, d = a + unsigned(columns);
            const unsigned t[2][3] = { { a, b, c }, { a, c, d } };
            for (const auto& tri : t)
                std::copy(tri, tri + 3, object.GetFaces()[f++].indices);
        }
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// A flat square grid of 1 mm cells whose front row zigzags up and down by 1 mm.
void FillJaggedPatch(GeometryObject& object)
{
    FillGridPatch(object, kSide, kSide,
        [](int i, int j) { return Point(float(i), float(j), j == 0 ? (i % 2 ? 1.0f : -1.0f) : 0.0f); });
}

float FrontRowRoughness(const GeometryObject& object)
{
    float sum = 0.0f;
    for (int i = 2; i + 2 < kSide; ++i)
        sum += std::fabs(object.GetVertices()[i].position.z);
    return sum;
}

TEST(SmoothOpenBordersTest, BorderBandIsSmoothedAndTheInsideStays)
{
    Geometry scene;
    GeometryObject* patch = AddObject(scene, 0x0B00);
    FillJaggedPatch(*patch);
    const float before = FrontRowRoughness(*patch);
    const Point centre = patch->GetVertices()[10 * kSide + 10].position;

    ASSERT_TRUE(Zelk::Geometry::SmoothOpenBorders(*patch));
    EXPECT_LT(FrontRowRoughness(*patch), 0.5f * before);
    // Ten rings from every border: outside the band.
    const Point after = patch->GetVertices()[10 * kSide + 10].position;
    EXPECT_EQ(after.x, centre.x);
    EXPECT_EQ(after.y, centre.y);
    EXPECT_EQ(after.z, centre.z);
    EXPECT_EQ(patch->GetVertexCount(), unsigned(kSide * kSide));
    EXPECT_FALSE(patch->IsMeshBuilt());
}

TEST(SmoothOpenBordersTest, OnlyTheVerticesNearTheBorderMove)
{
    // A curved patch whose rows lie 2 mm apart, as the tall faces of a crown's steep side: its
    // first rings reach far from the border, and the surface there stays where it was scanned.
    constexpr int kColumns = 21, kRows = 7;
    Geometry scene;
    GeometryObject* patch = AddObject(scene, 0x0B00);
    FillGridPatch(*patch, kColumns, kRows,
        [](int i, int j) { return Point(0.5f * float(i), 2.0f * float(j), -0.1f * float(4 * j * j)); });
    std::vector<Point> before;
    for (unsigned v = 0; v < patch->GetVertexCount(); ++v)
        before.push_back(patch->GetVertices()[v].position);

    ASSERT_TRUE(Zelk::Geometry::SmoothOpenBorders(*patch));
    int movedOnTheBorder = 0;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kColumns; ++i) {
            const unsigned v = static_cast<unsigned>(j * kColumns + i);
            const Point& p = patch->GetVertices()[v].position;
            const bool moved = p.x != before[v].x || p.y != before[v].y || p.z != before[v].z;
            if (j == 0 && i > 0 && i + 1 < kColumns)
                movedOnTheBorder += moved ? 1 : 0;
            // 2 mm from the front and back rows, 1.5 mm and more from the sides.
            if (j > 0 && j + 1 < kRows && i >= 3 && i + 3 < kColumns) {
                EXPECT_FALSE(moved) << "row " << j << ", column " << i;
            }
        }
    EXPECT_GT(movedOnTheBorder, kColumns / 2);
}

TEST(SmoothOpenBordersTest, TheBandIsAMillimetreWideHoweverFineTheMesh)
{
    // A bowl of 0.1 mm cells: the band reaches 1 mm in from the border, ten rings here, the surface
    // beyond it staying where it was scanned, on a fine scan as on a coarse one.
    constexpr int kFine = 41;
    constexpr float kCell = 0.1f;
    Geometry scene;
    GeometryObject* patch = AddObject(scene, 0x0B00);
    FillGridPatch(*patch, kFine, kFine, [](int i, int j) {
        const float x = kCell * float(i - kFine / 2), y = kCell * float(j - kFine / 2);
        return Point(x, y, 0.05f * (x * x + y * y));
    });
    std::vector<Point> before;
    for (unsigned v = 0; v < patch->GetVertexCount(); ++v)
        before.push_back(patch->GetVertices()[v].position);

    ASSERT_TRUE(Zelk::Geometry::SmoothOpenBorders(*patch));
    // By rows in from the front, away from the sides: the curved surface moves toward its mean up
    // to 1 mm in, past the five rings the band once was, and not farther.
    const auto movedInRow = [&](int j) {
        int moved = 0;
        for (int i = 12; i + 12 < kFine; ++i) {
            const unsigned v = static_cast<unsigned>(j * kFine + i);
            const Point& p = patch->GetVertices()[v].position;
            moved += p.x != before[v].x || p.y != before[v].y || p.z != before[v].z ? 1 : 0;
        }
        return moved;
    };
    for (int j = 1; j <= 8; ++j) {
        EXPECT_GT(movedInRow(j), 0) << "row " << j;
    }
    for (int j = 11; j <= 14; ++j) {
        EXPECT_EQ(movedInRow(j), 0) << "row " << j;
    }
}

TEST(SmoothOpenBordersTest, ABorderDrawnByHandStaysWhereItWasDrawn)
{
    // The front row's corners the user drew (its left half) keep their places, spike tips and all;
    // the rest of the row is smoothed as before.
    Geometry scene;
    GeometryObject* patch = AddObject(scene, 0x0B00);
    FillJaggedPatch(*patch);
    std::vector<Point> before;
    for (unsigned v = 0; v < patch->GetVertexCount(); ++v)
        before.push_back(patch->GetVertices()[v].position);
    const auto drawn = [](const Point& p) { return p.y == 0.0f && p.x < float(kSide / 2); };

    ASSERT_TRUE(Zelk::Geometry::SmoothOpenBorders(*patch, drawn));
    int smoothedUndrawn = 0;
    for (int i = 1; i + 1 < kSide; ++i) {
        const Point& p = patch->GetVertices()[i].position;
        if (drawn(before[static_cast<std::size_t>(i)])) {
            EXPECT_EQ(p.x, before[static_cast<std::size_t>(i)].x) << i;
            EXPECT_EQ(p.z, before[static_cast<std::size_t>(i)].z) << i;
        } else {
            smoothedUndrawn += std::fabs(p.z) < std::fabs(before[static_cast<std::size_t>(i)].z) ? 1 : 0;
        }
    }
    EXPECT_GT(smoothedUndrawn, kSide / 2 - 3);
}

TEST(SmoothOpenBordersTest, ClosedOrBusyMeshesAreLeftAlone)
{
    Geometry scene;
    GeometryObject* cube = AddObject(scene, 0x0B00);
    FillCube(*cube, 1.0f, Point(0, 0, 0));
    std::vector<Point> corners;
    for (unsigned v = 0; v < cube->GetVertexCount(); ++v)
        corners.push_back(cube->GetVertices()[v].position);
    EXPECT_FALSE(Zelk::Geometry::SmoothOpenBorders(*cube));
    for (unsigned v = 0; v < cube->GetVertexCount(); ++v)
        EXPECT_EQ(cube->GetVertices()[v].position.z, corners[v].z);

    // A mesh model someone is editing may not match the arrays: no change.
    GeometryObject* patch = AddObject(scene, 0x0C00);
    FillJaggedPatch(*patch);
    patch->CreateMesh(false);
    patch->SetMeshBuilt(true);
    const float before = FrontRowRoughness(*patch);
    EXPECT_FALSE(Zelk::Geometry::SmoothOpenBorders(*patch));
    EXPECT_EQ(FrontRowRoughness(*patch), before);
}

} // namespace
