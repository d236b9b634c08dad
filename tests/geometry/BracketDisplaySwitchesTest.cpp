/*
 * Tests the switches that reduce the view to the selected tooth and that show or hide brackets, on
 * a scene with one jaw and two teeth. Each switch is called in a recorded form, which adds an undo
 * step, and in an unrecorded form, which adds none. The tests follow the objects' visibility
 * through such calls and back through undo, with the shared history emptied around each test.
 */
#include "zelk/geometry/Geometry.h"
#include "BracketFixtures.h"
#include "support/SceneParameters.h"

#include "zelk/geometry/BracketDisplaySwitches.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using namespace BracketFixtures;
using Zelk::History::HistoryManager;
namespace Switches = Zelk::Geometry::BracketDisplaySwitches;

namespace {

class BracketDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        jaw = SceneFixtures::AddObject(scene, 0);
        a = AddTooth(scene, 0);
        b = AddTooth(scene, 1);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    static bool Shown(const GeometryObject* o) { return o->GetObjectParameters().visible; }

    Geometry scene;
    GeometryObject* jaw = nullptr;
    GeometryObject* a = nullptr;
    GeometryObject* b = nullptr;
};

} // namespace

TEST_F(BracketDisplayTest, OnlyTheSelectedToothAndBackAgain)
{
    scene.SelectGeometryItem(a->GetType(), true, nullptr);
    // Cleared after selecting, so that the count below stands for the switch calls alone.
    HistoryManager::Instance().Clear();
    Switches::ShowOnlySelectedTooth(scene, true, nullptr);
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
    EXPECT_FALSE(Shown(jaw));
    // A second call keeps the reduced view as the way back.
    Switches::ShowOnlySelectedTooth(scene, true, nullptr);
    // The second call stored the view in which b was already hidden, so switching off returns to
    // that view. Only the undos, one for each of the three calls, lead back to the full one.
    Switches::ShowOnlySelectedTooth(scene, false, nullptr);
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Shown(b));
    EXPECT_TRUE(Shown(jaw));

    // Nothing selected: everything hidden.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 9999; });
    Switches::ShowOnlySelectedToothUnrecorded(scene, true);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(jaw));
}

TEST_F(BracketDisplayTest, ShowingBracketsClearsTheSelectionAndRestoresOnlyWithRecord)
{
    scene.SelectGeometryItem(a->GetType(), true, nullptr);
    HistoryManager::Instance().Clear();
    Switches::ShowOnlySelectedToothUnrecorded(scene, true);
    Switches::SetShowBracketsUnrecorded(scene, true);
    EXPECT_TRUE(scene.GetParameters().bracketsShown);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 9999);
    // The reduced view is still in force: the unrecorded call drops the selection but does not
    // bring hidden objects back.
    EXPECT_FALSE(Shown(b));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    Switches::SetShowBrackets(scene, false, nullptr);
    EXPECT_FALSE(scene.GetParameters().bracketsShown);
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // One step covers both changes, the bracket flag and the visibility of b.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().bracketsShown);
    EXPECT_FALSE(Shown(b));
}

TEST_F(BracketDisplayTest, NothingDuringSegmentationOrWithoutTeeth)
{
    // With the contour step at 3 the scene counts as being in segmentation, and the switch leaves
    // the flag alone.
    SceneTest::EditParameters(scene, [](auto& p) { p.contourStep = 3; });
    Switches::SetShowBrackets(scene, true, nullptr);
    EXPECT_FALSE(scene.GetParameters().bracketsShown);
    Geometry jawOnly;
    SceneFixtures::AddObject(jawOnly, 0);
    Switches::SetShowBrackets(jawOnly, true, nullptr);
    EXPECT_FALSE(jawOnly.GetParameters().bracketsShown);
    // Neither refused call leaves an undo step, although both use the recorded form.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
