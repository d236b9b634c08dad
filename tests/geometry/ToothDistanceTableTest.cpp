// Gaps between neighbouring teeth along the walk of each jaw.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/math/ArchOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

using namespace SceneFixtures;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::GetNextWalkIndex;
using Zelk::Geometry::RecomputeToothDistances;
using Zelk::Geometry::ToothDistanceTable;
using Zelk::Math::Matrix;

namespace {

// A cube tooth of edge 2 at x; reference point 0 on its side in walking direction (+x), 1 behind.
GeometryObject* AddTooth(Geometry& scene, int index, float x)
{
    GeometryObject* tooth
        = AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index)));
    FillCube(*tooth, 1.0f, Point(x, 0, 0));
    auto bracket = std::make_unique<ToothBracket>(&scene, index, 0);
    bracket->GetSettings().referencePoints[0].position = Point(x + 1, 0, 0);
    bracket->GetSettings().referencePoints[1].position = Point(x - 1, 0, 0);
    scene.SetToothBracket(index, std::move(bracket));
    return tooth;
}

int TypeOf(int index)
{
    return Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index));
}

} // namespace

TEST(ToothDistanceTable, WalkGoesFromTheLastLeftToothAcrossTheMidlineToTheLastRightTooth)
{
    std::vector<int> upper, lower;
    for (int i = 15; i != -1; i = GetNextWalkIndex(i))
        upper.push_back(i);
    for (int i = 31; i != -1; i = GetNextWalkIndex(i))
        lower.push_back(i);
    // Above from 28 to 18, below from 48 to 38.
    const std::array<int, 16> upperArch = Zelk::Math::ArchOrder(true);
    const std::array<int, 16> lowerArch = Zelk::Math::ArchOrder(false);
    EXPECT_EQ(upper, (std::vector<int>(upperArch.rbegin(), upperArch.rend())));
    EXPECT_EQ(lower, (std::vector<int>(lowerArch.begin(), lowerArch.end())));
}

TEST(ToothDistanceTable, GapsAndOverlapsOfNeighboursAcrossAMissingTooth)
{
    Geometry scene;
    AddObject(scene, 0); // the upper jaw stands in for the missing 14 and is passed over
    AddTooth(scene, 2, 0.0f); // 13
    AddTooth(scene, 4, 3.0f); // 15, 1 mm beyond 13
    AddTooth(scene, 5, 4.7f); // 16, 0.3 mm into 15
    AddTooth(scene, 16, 0.0f); // 31, alone in its jaw
    ToothDistanceTable table;
    RecomputeToothDistances(table, &scene);

    ASSERT_EQ(table.distances.size(), 2u);
    ASSERT_EQ(table.pairIndex.count({ TypeOf(2), TypeOf(4) }), 1u);
    ASSERT_EQ(table.pairIndex.count({ TypeOf(4), TypeOf(5) }), 1u);
    EXPECT_NEAR(table.GetDistanceOfTooth(TypeOf(2)), 1.0f, 1e-5f);
    EXPECT_NEAR(table.GetDistanceOfTooth(TypeOf(4)), -0.3f, 1e-5f);
    EXPECT_EQ(table.GetDistanceOfTooth(TypeOf(5)), 0.0f);
    const ToothDistanceTable::Distance& gap = table.distances[table.pairIndex.at({ TypeOf(2), TypeOf(4) })];
    EXPECT_NEAR(gap.midpoint.x, 1.5f, 1e-5f);
    // The contact points of each measured tooth are kept for drawing.
    EXPECT_NEAR(table.contactPoints.at(TypeOf(4)).first.x, 4.0f, 1e-5f);

    // The label at the gap's midpoint is hit; elsewhere and after Clear nothing is.
    const Matrix view;
    EXPECT_EQ(table.HitTestLabel(&scene, 1.5f, 0.0f, view), TypeOf(2));
    EXPECT_EQ(table.HitTestLabel(&scene, 1.5f, 0.5f, view), -1);
    table.Clear();
    EXPECT_EQ(table.HitTestLabel(&scene, 1.5f, 0.0f, view), -1);
    EXPECT_EQ(table.GetDistanceOfTooth(TypeOf(2)), 0.0f);
}

TEST(ToothDistanceTable, TeethWithoutBracketDataAreLeftOut)
{
    Geometry scene;
    AddTooth(scene, 0, 0.0f);
    GeometryObject* bare = AddObject(scene, TypeOf(1));
    FillCube(*bare, 1.0f, Point(3, 0, 0));
    ToothDistanceTable table;
    RecomputeToothDistances(table, &scene);
    EXPECT_TRUE(table.distances.empty());
    EXPECT_TRUE(table.pairIndex.empty());
    const auto unmeasured = ComputeToothDistance(&scene, bare, Matrix(), bare, Matrix());
    EXPECT_EQ(unmeasured.distance, std::numeric_limits<float>::max());
}
