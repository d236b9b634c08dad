/*
 * Calls the symmetry tool's edit functions on a scene without objects and checks what each leaves
 * behind: the tool's point lists and parameters, the number of undo steps and the events sent to
 * an observer. Most tests first pick a three-point axis, because later picks go to the jaw lists
 * only once it is complete. The undo history is shared by the whole program, so the fixture
 * empties it around each test. Where earlier picks have already recorded steps, a test reads the
 * count first and checks the difference.
 */
#include "SceneEventLog.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SymetryEdits.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/measurements/Symetry.h"

#include <gtest/gtest.h>

#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
namespace SymetryEdits = Zelk::Geometry::SymetryEdits;

namespace {

// A point on no object: its position is its world position, and it is always shown.
GeometryObjectPoint At(float x, float y, float z = 0.0f)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = Zelk::Geometry::GeometryObjectTypes::GetNoneType();
    return p;
}

class SymetryEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        NotificationsOf(scene).AddObserver(&log);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    Zelk::Measurements::Symetry& Tool() { return MeasuringOf(scene).GetSymetry(); }
    // The axis along y through the origin with the transverse point on the x axis: S is x = 0.
    void PickAxis()
    {
        // The order matters: the two ends of the axis, then the transverse point. A failed ASSERT
        // here leaves only this helper, and the calling test goes on.
        for (const GeometryObjectPoint& p : { At(0, -5), At(0, 5), At(3, 0) })
            ASSERT_TRUE(SymetryEdits::AddPoint(scene, p));
    }

    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    // Has to be declared after the owner, since members are initialised in the order of their
    // declaration.
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::EventLog log;
};

} // namespace

TEST_F(SymetryEditsTest, TheFirstThreePicksMakeTheAxisWhateverTheMode)
{
    SymetryEdits::SetFreeMode(scene, false);
    // Drops whatever the mode switch recorded, so that the count of 3 below comes from the picks
    // alone.
    HistoryManager::Instance().Clear();
    PickAxis();
    EXPECT_EQ(Tool().axisPoints.size(), 3u);
    EXPECT_EQ(Steps(), 3);
    // Past the axis, teeth mode keeps nothing and still answers true.
    EXPECT_TRUE(SymetryEdits::AddPoint(scene, At(-4, 1)));
    EXPECT_TRUE(Tool().upperJawPoints.empty());
    EXPECT_EQ(Steps(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Tool().axisPoints.size(), 2u);
}

TEST_F(SymetryEditsTest, PairPointsMustAlternateSidesOfTheAxis)
{
    // No mode is set here: a new scene starts in the mode that keeps points past the axis.
    PickAxis();
    // The rows run in order on one scene, each building on the points left by those before. The
    // last column is the current pair after the call: (4, 1) completes pair 0 but the number stays
    // 0, and it becomes 1 only when (-5, 3) starts the next pair.
    const struct {
        const char* name;
        GeometryObjectPoint point;
        bool taken;
        int pair;
    } rows[] = {
        { "first point, left", At(-4, 1), true, 0 },
        { "same side cannot complete the pair", At(-6, 2), false, 0 },
        { "right side completes it", At(4, 1), true, 0 },
        { "a new pair cannot start on the right", At(5, 3), false, 0 },
        { "a new pair starts on the first point's side", At(-5, 3), true, 1 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int steps = Steps();
        const std::size_t before = Tool().upperJawPoints.size();
        // Emptied for each row, so that a refused pick can be seen to send no event at all.
        log.events.clear();
        EXPECT_EQ(SymetryEdits::AddPoint(scene, row.point), row.taken);
        EXPECT_EQ(Tool().upperJawPoints.size(), before + (row.taken ? 1 : 0));
        EXPECT_EQ(Steps(), steps + (row.taken ? 1 : 0));
        EXPECT_EQ(log.events.empty(), !row.taken);
        EXPECT_EQ(Tool().parameters.currentPair, row.pair);
    }
    EXPECT_TRUE(Tool().lowerJawPoints.empty());
    // Undo takes the point back and the pair that was current with it.
    HistoryManager::Instance().Undo();
    // Three points were taken; without (-5, 3) the two of pair 0 remain.
    EXPECT_EQ(Tool().upperJawPoints.size(), 2u);
    EXPECT_EQ(Tool().parameters.currentPair, 0);
}

TEST_F(SymetryEditsTest, AxisFromGridReplacesTheAxisAndKeepsThePairs)
{
    PickAxis();
    ASSERT_TRUE(SymetryEdits::AddPoint(scene, At(-4, 1)));
    const int steps = Steps();
    SymetryEdits::AxisFromGrid(scene);
    EXPECT_EQ(Steps(), steps + 1);
    ASSERT_EQ(Tool().axisPoints.size(), 3u);
    EXPECT_EQ(Tool().axisPoints[1].position, Zelk::Math::Point(0, 10, 0));
    // On the other side of the origin from the picked transverse point (3, 0, 0), so an axis left
    // unreplaced would be noticed.
    EXPECT_EQ(Tool().axisPoints[2].position, Zelk::Math::Point(-10, 0, 0));
    EXPECT_EQ(Tool().axisPoints[2].objectType, 0);
    EXPECT_EQ(Tool().upperJawPoints.size(), 1u);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(Tool().axisPoints.size(), 3u);
    EXPECT_EQ(Tool().axisPoints[0].position, Zelk::Math::Point(0, -5, 0));
    EXPECT_EQ(Tool().axisPoints[1].position, Zelk::Math::Point(0, 5, 0));
    EXPECT_EQ(Tool().axisPoints[2].position, Zelk::Math::Point(3, 0, 0));
}

TEST_F(SymetryEditsTest, NewAxisEmptiesEverythingInOneStep)
{
    PickAxis();
    ASSERT_TRUE(SymetryEdits::AddPoint(scene, At(-4, 1)));
    // Sends the next pick to the lower jaw's list, so that both jaws hold a point when the axis is
    // renewed.
    SymetryEdits::SetMaxilla(scene, false);
    // The first point of a jaw may lie on either side: this one is on the right, the upper jaw's
    // was on the left.
    ASSERT_TRUE(SymetryEdits::AddPoint(scene, At(2, 2)));
    const int steps = Steps();
    SymetryEdits::NewAxis(scene);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(Tool().axisPoints.empty() && Tool().upperJawPoints.empty() && Tool().lowerJawPoints.empty());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Tool().axisPoints.size(), 3u);
    EXPECT_EQ(Tool().axisPoints[2].position, Zelk::Math::Point(3, 0, 0));
    EXPECT_EQ(Tool().upperJawPoints.size(), 1u);
    EXPECT_EQ(Tool().lowerJawPoints.size(), 1u);
}

TEST_F(SymetryEditsTest, SwitchesRecordOnlyChangesAndRestartSymmetryPicking)
{
    // The upper jaw is already the current one, so the call neither records a step nor sends an
    // event.
    SymetryEdits::SetMaxilla(scene, true);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());

    // Written directly, which records no step. A value other than 0 makes both the reset by the
    // switch and its return on undo visible.
    Tool().parameters.currentPair = 2;
    SymetryEdits::SetMaxilla(scene, false);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(Tool().parameters.mandible);
    EXPECT_EQ(Tool().parameters.currentPair, 0);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::SymmetryPoints);
    // The lower jaw from below.
    EXPECT_EQ(log.cameraRotation, Zelk::Math::Vector(180.0f, 0.0f, 0.0f));

    SymetryEdits::SetCurrentPair(scene, 3);
    SymetryEdits::SetShowAll(scene, true);
    EXPECT_EQ(Steps(), 3);
    // Undone latest first: the show-all switch, then the pair from 3 back to 0, then the jaw
    // together with the pair 2 and the pick tool it had replaced.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(Tool().parameters.mandible);
    EXPECT_EQ(Tool().parameters.currentPair, 2);
    EXPECT_FALSE(Tool().parameters.showAll);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::None);
}

TEST_F(SymetryEditsTest, APickedPointMovesAsOneUndoStep)
{
    PickAxis();
    ASSERT_TRUE(SymetryEdits::AddPoint(scene, At(-4, 1)));
    const Zelk::Math::Matrix view; // identity: screen x and y are world x and y
    // Indices run through the axis points first and then the upper jaw's: (0, 5) is the second
    // axis point, hence 1.
    EXPECT_EQ(SymetryEdits::PickPoint(scene, 0.0f, 5.0f, view), 1);
    EXPECT_EQ(SymetryEdits::GrabPoint(scene, 7.0f, 7.0f, view), -1);
    const int steps = Steps();
    // Misses the point at (-4, 1) by 0.005 and still takes it. Its index is 3 axis points + 0. The
    // step count was read before the grab, so grab and move together may add only one.
    const int index = SymetryEdits::GrabPoint(scene, -4.0f, 1.005f, view);
    EXPECT_EQ(index, 3);
    SymetryEdits::MovePoint(scene, index, At(-6, 1));
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_EQ(Tool().upperJawPoints[0].position, Zelk::Math::Point(-6, 1, 0));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Tool().upperJawPoints[0].position, Zelk::Math::Point(-4, 1, 0));
    // Past the lists, nothing moves.
    SymetryEdits::MovePoint(scene, 9, At(1, 1));
    EXPECT_EQ(Tool().upperJawPoints[0].position, Zelk::Math::Point(-4, 1, 0));
}
