/*
 * Runs a table of gestures on a single item and on a group of two, comparing parameter snapshots
 * taken before and after the gesture with the state after Undo and after Redo. A second test runs
 * the table, less one entry, on a locked item and expects neither a change nor a history step.
 * Both tests use the shared history manager and the shared gizmo setting, so they set these up
 * first and switch the setting back on at the end.
 */
#include "SceneTestItems.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace SceneTest;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::Moveable;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// The point at t degrees on ring 16 (about the coronal axis) of radius 10 around the origin.
Point Ring16(float t)
{
    // At 0 degrees the point is (0,10,0) and growing angles move it towards negative x; 65 degrees
    // gives about (-9.06, 4.23, 0) before OnScreen is applied.
    const float r = t * 3.1415f / 180.0f;
    return OnScreen(Point(-10.0f * std::sin(r), 10.0f * std::cos(r), 0.0f));
}

// The name also becomes part of the generated test name, so it must be unique in the table and
// consist of letters, digits and spaces.
struct Gesture {
    const char* name;
    std::function<void(Moveable&)> run;
};

// In the drags the flag is true on the first call and false on the later ones, and a Finished call
// ends the gesture. The entries without a Finished call do their whole work in one edit.
const Gesture kGestures[] = {
    { "move drag",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            t.MoveInLocalSpace(view, OnScreen(Point(5, 0, 0)), Vector(1, 0, 0), true, nullptr, false);
            t.MoveInLocalSpace(view, OnScreen(Point(6, 0, 0)), Vector(2, 0.5f, 0), false, nullptr, false);
            t.MoveInLocalSpace(view, OnScreen(Point(8, 0, 0)), Vector(0.5f, 0, 1), false, nullptr, false);
            t.MovementFinished();
        } },
    { "move by vector", [](Moveable& t) { t.MoveInLocalSpace(Vector(1, 2, 3), nullptr, false); } },
    { "rotate local ring drag",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            // The ring angles run 65, 75, 87, so the drag has two uneven steps of 10 and 12
            // degrees. A step per call instead of per gesture would show up in the undo count.
            t.RotateInLocalSpace(view, Ring16(65), Vector(), Vector(), true, nullptr, false);
            t.RotateInLocalSpace(view, Ring16(75), Vector(), Vector(), false, nullptr, false);
            t.RotateInLocalSpace(view, Ring16(87), Vector(), Vector(), false, nullptr, false);
            t.RotationFinished();
        } },
    { "rotate object ring drag",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            t.RotateObject(view, Ring16(65), Vector(), Vector(), true, nullptr);
            t.RotateObject(view, Ring16(77), Vector(), Vector(), false, nullptr);
            t.RotationFinished();
        } },
    { "rotate local arrow drag",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            // The screen point stays the same in both calls; only the last vector changes, from 4
            // to 3 along x.
            t.RotateInLocalSpace(
                view, OnScreen(Point(5, 0, 0)), Vector(), Vector(4, 0, 0), true, nullptr, false);
            t.RotateInLocalSpace(
                view, OnScreen(Point(5, 0, 0)), Vector(), Vector(3, 0, 0), false, nullptr, false);
            t.RotationFinished();
        } },
    { "rotate global", [](Moveable& t) { t.RotateInGlobalSpace(Vector(10, 20, 30), nullptr, false); } },
    { "rotate by angle",
        [](Moveable& t) {
            // The call that follows takes an angle but no axis, so the axis has to be selected
            // beforehand.
            t.SetSelectedAxis(Moveable::RingCoronal);
            t.RotateInLocalSpaceByAngle(15.0f, nullptr, false);
        } },
    { "rotate in screen plane by angle",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            t.RotateInScreenPlane(view, 10.0f, true, nullptr);
            t.RotateInScreenPlane(view, 5.0f, false, nullptr);
            t.RotationFinished();
        } },
    { "rotate in screen plane by mouse",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            // Seen from the origin, the second points lie at about 18, 56 and 90 degrees, so the
            // mouse keeps turning the same way.
            t.RotateInScreenPlane(view, Point(), Point(0.3f, 0.1f, 0), true, nullptr);
            t.RotateInScreenPlane(view, Point(), Point(0.2f, 0.3f, 0), false, nullptr);
            t.RotateInScreenPlane(view, Point(), Point(0.0f, 0.3f, 0), false, nullptr);
            t.RotationFinished();
        } },
    { "scale drag",
        [](Moveable& t) {
            const Matrix view = ObliqueView();
            // The scale calls pass a default point, so the axis is picked on the arrow before they
            // start.
            t.PickAxis(view, OnScreen(Point(5, 0, 0)), 0);
            t.ScaleInLocalSpace(view, Point(), Vector(4, 0, 0), true, nullptr, false);
            t.ScaleInLocalSpace(view, Point(), Vector(4, 0, 0), false, nullptr, false);
            t.ScaleFinished();
        } },
};

// The tuple holds the gesture and whether it runs on the group (true) or on the first item alone
// (false).
class GestureUndoTest : public ::testing::TestWithParam<std::tuple<Gesture, bool>> {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetCustomGizmosDesign(false);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetCustomGizmosDesign(true);
    }
};

// The parameters are copied by value, so later edits to the items do not alter a snapshot.
std::vector<Zelk::Geometry::MoveableParameters> Snapshot(const std::vector<Moveable*>& items)
{
    std::vector<Zelk::Geometry::MoveableParameters> result;
    for (Moveable* item : items)
        result.push_back(item->GetMoveableParameters());
    return result;
}

// Items and states are matched by index, so state must come from Snapshot on the same list in the
// same order.
void ExpectSame(
    const std::vector<Moveable*>& items, const std::vector<Zelk::Geometry::MoveableParameters>& state)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_TRUE(SamePlacement(items[i]->GetMoveableParameters(), state[i])) << "item " << i;
}

} // namespace

// One gesture on an item or on a group with two members is one undo step, and undo and redo bring
// back every matrix and point bit for bit.
TEST_P(GestureUndoTest, OneStepRestoresEveryItemExactly)
{
    const Gesture& gesture = std::get<0>(GetParam());
    const bool onGroup = std::get<1>(GetParam());

    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestGroup group(&scene, 7);
    TestItem first(&scene), second(&scene);
    Matrix placed;
    placed.Translate(3, 0, 0);
    first.SetMatrix(placed);
    // The points are placed at the items' own positions, so the comparison covers stored points as
    // well as matrices.
    first.GetMoveableParameters().points[2] = Point(3, 0, 0);
    Matrix turned;
    turned.RotateY(30);
    turned.Translate(-2, 1, 4);
    second.SetMatrix(turned);
    second.GetMoveableParameters().points[1] = Point(-2, 1, 4);
    ItemsOf(scene).AddObject(&first);
    ItemsOf(scene).AddObject(&second);
    ItemsOf(scene).AddGroup(&group);
    if (onGroup) {
        first.GetParameters().groupId = 7;
        second.GetParameters().groupId = 7;
    }
    // Both arms are cast to Moveable& because the conditional operator needs one common type for
    // the group and the item.
    Moveable& target = onGroup ? static_cast<Moveable&>(group) : static_cast<Moveable&>(first);
    // The target stands first in the list, which is what lets index 0 below speak for it.
    const std::vector<Moveable*> items
        = onGroup ? std::vector<Moveable*> { &group, &first, &second } : std::vector<Moveable*> { &first };

    const auto before = Snapshot(items);
    gesture.run(target);
    const auto after = Snapshot(items);
    // A gesture that did nothing would pass the undo and redo comparisons without proving
    // anything, so a visible change is required first.
    EXPECT_FALSE(SamePlacement(after[0], before[0])) << "the gesture changed nothing";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistoryManager::Instance().Undo();
    ExpectSame(items, before);
    HistoryManager::Instance().Redo();
    ExpectSame(items, after);
}

// Ten gestures combined with both values of the flag give twenty tests.
INSTANTIATE_TEST_SUITE_P(Gestures, GestureUndoTest,
    ::testing::Combine(::testing::ValuesIn(kGestures), ::testing::Bool()),
    [](const ::testing::TestParamInfo<GestureUndoTest::ParamType>& info) {
        // GoogleTest does not accept spaces in parameter names, so "move drag" on the single item
        // becomes "move_drag_item".
        std::string name = std::get<0>(info.param).name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name + (std::get<1>(info.param) ? "_group" : "_item");
    });

// A locked item ignores every placement edit and records nothing.
TEST(LockedItemTest, PlacementEditsChangeNothing)
{
    // This test has no fixture, so it clears the history and sets the gizmo design itself.
    HistoryManager::Instance().Clear();
    Settings::Instance().SetCustomGizmosDesign(false);
    for (const Gesture& gesture : kGestures) {
        if (std::string(gesture.name) == "rotate by angle")
            continue; // turns locked items too
        SCOPED_TRACE(gesture.name);
        // A new item for each gesture keeps one failing row from disturbing the next.
        TestItem item;
        item.GetMoveableParameters().movementLocked = true;
        const auto before = item.GetMoveableParameters();
        gesture.run(item);
        EXPECT_TRUE(SamePlacement(item.GetMoveableParameters(), before));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
    Settings::Instance().SetCustomGizmosDesign(true);
}
