/*
 * Runs two segmentation steps directly: accepting tooth contours on a scene, and painting an
 * elliptic spot into a float grid. The first test gives the scene one finished and one unfinished
 * contour, accepts both, checks the result and then undoes it through the shared HistoryManager,
 * which it empties before and after. The second test needs no scene, only a row-by-row array in
 * which a cell's index is y * width + x.
 */
#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Geometry::PickTool;

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Vector;
namespace Steps = Zelk::Geometry::GeometrySegmentationSteps;

// Points that gave no contour stay with the tooth, marked untraced, so that the Finish names the
// tooth instead of cutting the other crowns as if it had never been clicked.
TEST(GeometrySegmentationSteps, AcceptingContoursKeepsTheOpenOnesPointsMarkedUntracedWithUndo)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    AddObject(scene, 0);
    // The test keeps its own shared pointers, so the same contour objects can be inspected after
    // the accept and again after the undo.
    auto closed = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    auto open = std::make_shared<Zelk::Contours::ToothContour>(&scene);
    // The closed contour runs along x and the open one along y, so the y values 0, 1, 2 checked
    // after the undo show that the open contour's own points are there, in their order.
    for (int i = 0; i < 3; ++i) {
        closed->GetPoints().push_back(GeometryObjectPoint(float(i), 0, 0));
        open->GetPoints().push_back(GeometryObjectPoint(0, float(i), 0));
    }
    closed->SetFinished(true);
    scene.GetToothContourMap()[3] = closed;
    scene.GetToothContourMap()[4] = open;
    SceneTest::ArrangePickTool(scene, PickTool::ToothContour);

    Steps::AcceptToothContours(scene, nullptr);
    EXPECT_EQ(closed->GetPoints().size(), 3u);
    EXPECT_FALSE(closed->GetTraceFailure().Failed());
    ASSERT_EQ(open->GetPoints().size(), 3u);
    EXPECT_EQ(open->GetTraceFailure().reason, Zelk::Contours::ContourTraceFailure::Reason::NotTraced);
    EXPECT_EQ(scene.GetModelState(), 3);
    EXPECT_EQ(scene.GetPickTool(), PickTool::None);
    EXPECT_EQ(scene.GetToothContourMap(Geometry::FirstSavedToothContours).size(), 2u);
    EXPECT_EQ(scene.GetToothContourMap(Geometry::FirstSavedToothContours).at(4)->GetPoints().size(), 3u);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(open->GetPoints().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(open->GetPoints()[i].position.y, float(i));
    EXPECT_EQ(scene.GetPickTool(), PickTool::ToothContour);
    HistoryManager::Instance().Clear();
}

TEST(GeometrySegmentationSteps, AnEllipticSpotFadesFromItsCentreAndNeverLowersACell)
{
    const int width = 20, height = 20;
    std::vector<float> grid(width * height, 0.0f);
    // Index 213 is column 13, row 10: exactly one half-axis (3 cells) from the centre of the spot
    // painted next. A spot that overwrote cells instead of keeping the larger value would lose
    // this 0.25.
    grid[10 * width + 13] = 0.25f;
    Steps::AddEllipticSpot(10, 10, Vector(3, 0, 0), Vector(0, 2, 0), grid.data(), width, height);
    EXPECT_FLOAT_EQ(grid[10 * width + 10], 1.0f);
    EXPECT_FLOAT_EQ(grid[10 * width + 13], 0.25f);
    EXPECT_GT(grid[10 * width + 11], 0.0f);
    EXPECT_LT(grid[10 * width + 11], 1.0f);
    EXPECT_EQ(grid[0], 0.0f);
    // Near the grid's border nothing is written outside it.
    Steps::AddEllipticSpot(0, 0, Vector(3, 0, 0), Vector(0, 2, 0), grid.data(), width, height);
    // With the centre on the corner cell, the half-axes 3 and 2 reach to negative columns and
    // rows, which have no cells, while cell 0 itself must still get the full value.
    EXPECT_FLOAT_EQ(grid[0], 1.0f);
}
