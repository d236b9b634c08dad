// Switching every item of a scene between its pivots.
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/PivotPointModes.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using namespace SceneFixtures;
using Zelk::Geometry::SetPivotAnchor;
using Zelk::Geometry::SetUseAdditionalCenterOfRotation;
using Zelk::Geometry::SetUseSecondPivotPoint;
using Zelk::History::HistoryManager;

namespace {

// Holds two objects with known pivot points, of which only the first is moved and selected. That
// way a test can tell what applies to both objects from what applies to the selected one.
class PivotPointModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The types differ, 256 and 512, because both the anchors and the selection go by object
        // type.
        m_first = AddObject(m_scene, 1 << 8);
        m_second = AddObject(m_scene, 2 << 8);
        for (GeometryObject* o : { m_first, m_second }) {
            o->GetMoveableParameters().points[1] = Point(1, 1, 1);
            o->GetMoveableParameters().points[2] = Point(2, 2, 2);
        }
        Zelk::Math::Matrix moved;
        moved.Translate(0.0f, 0.0f, 10.0f);
        // Moved 10 along z, so that an anchor given in the object's own coordinates differs from
        // its place in the scene.
        m_first->SetMatrix(moved);
        SetPivotAnchor(m_scene, m_first->GetType(), 2, Point(5, 0, 0));
        SetPivotAnchor(m_scene, m_first->GetType(), 3, Point(0, 7, 0));
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = m_first->GetType(); });
        // Set without a history step, since the first test expects exactly one undo step in total.
        Zelk::Geometry::SetSetupStepUnrecorded(m_scene, 300);
    }
    // Runs before the members are destroyed, so no command outlives the scene it refers to.
    void TearDown() override { HistoryManager::Instance().Clear(); }
    Geometry m_scene;
    GeometryObject* m_first = nullptr;
    GeometryObject* m_second = nullptr;
};

} // namespace

TEST_F(PivotPointModesTest, SecondPivotPlacesOnlyTheSelectedObjectsPivotAndUndoesInOneStep)
{
    // False picks pivot 2, true picks pivot 1.
    SetUseSecondPivotPoint(m_scene, false);
    EXPECT_EQ(m_scene.GetSetupStep(), 1000);
    EXPECT_EQ(m_first->GetMoveableParameters().currentPoint, 2);
    EXPECT_EQ(m_second->GetMoveableParameters().currentPoint, 2);
    // The anchor (5, 0, 0) goes through the object's matrix, which adds 10 to z. The unselected
    // object keeps its (2, 2, 2).
    EXPECT_EQ(m_first->GetMoveableParameters().points[2], Point(5, 0, 10));
    EXPECT_EQ(m_second->GetMoveableParameters().points[2], Point(2, 2, 2));
    // The index change on both objects and the placed pivot share one step, so a single undo
    // reverts them together.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_first->GetMoveableParameters().currentPoint, 0);
    EXPECT_EQ(m_first->GetMoveableParameters().points[2], Point(2, 2, 2));
}

TEST_F(PivotPointModesTest, FirstPivotCopiesItIntoTheFifthAndTheAdditionalCentreUsesPivotThree)
{
    SetUseSecondPivotPoint(m_scene, true);
    EXPECT_EQ(m_second->GetMoveableParameters().currentPoint, 1);
    // Index 4 is the fifth point; it takes over the value of points[1].
    EXPECT_EQ(m_second->GetMoveableParameters().points[4], Point(1, 1, 1));

    SetUseAdditionalCenterOfRotation(m_scene, false);
    EXPECT_EQ(m_first->GetMoveableParameters().currentPoint, 3);
    EXPECT_EQ(m_first->GetMoveableParameters().points[3], Point(0, 7, 10));
    EXPECT_EQ(m_second->GetMoveableParameters().currentPoint, 3);

    // Nothing selected: no pivot is placed, only the index changes.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedObjectType = -1; });
    // A marker value: placing the pivot would overwrite it with (5, 0, 10).
    m_first->GetMoveableParameters().points[2] = Point(9, 9, 9);
    SetUseSecondPivotPoint(m_scene, false);
    EXPECT_EQ(m_first->GetMoveableParameters().points[2], Point(9, 9, 9));
}
