/*
 * Checks what a scene answers when the pointer hovers over the selected item's gizmo and which
 * handle bits it reports during a grab. HoverTest puts one object and one group into a scene, and
 * its tests switch the selection by editing the scene's parameters, then probe points that OnGizmo
 * turns into screen positions. The gizmo design is a process-wide setting, so the fixture switches
 * it in SetUp and back in TearDown. The grab test needs no items: it grabs a plane point and lets
 * it go.
 */
#include "SceneTestItems.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Math::Point;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Screen position of a point given in the identity gizmo frame of the test items.
Point OnGizmo(float sagittal, float axial, float coronal)
{
    return Point(sagittal, axial, -coronal) * SceneTest::ObliqueView();
}

int GroupId(const Zelk::Geometry::Moveable* item)
{
    // A null item or one that is not a TestGroup gives -1, which matches neither group id used in
    // the tests.
    const auto* group = dynamic_cast<const SceneTest::TestGroup*>(item);
    return group ? group->GetId() : -1;
}

// An object of code 5 and a group of id 7 in one scene; the classic gizmo of radius 10.
class HoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings::Instance().SetCustomGizmosDesign(false);
        scene.AddObject(&object);
        scene.AddGroup(&group);
        scene.SetGroupIdReader(&GroupId);
    }
    void TearDown() override
    {
        // The items are members declared after the scene and so are destroyed before it; taking
        // them out here keeps the scene from holding pointers to dead items.
        scene.RemoveItem(&object);
        scene.RemoveItem(&group);
        Settings::Instance().SetCustomGizmosDesign(true);
    }
    void SelectObject(int code)
    {
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = code; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedGroupId = Geometry::kUnselectedId; });
    }
    void SelectGroup(int id)
    {
        // The object code of an earlier selection stays behind; the flag set here makes the group
        // id count instead.
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedGroupId = id; });
    }

    Geometry scene;
    SceneTest::TestItem object { &scene, 5 };
    SceneTest::TestGroup group { &scene, 7 };
};

} // namespace

TEST_F(HoverTest, RotationRingOfTheSelectedItem)
{
    const Point arrow = OnGizmo(5, 0, 0);
    // 10 * sin 125 = 8.192 and 10 * cos 125 = -5.736, so the point lies exactly at the gizmo's
    // radius of 10.
    const Point ring = OnGizmo(0, 8.192f, -5.736f); // 125 degrees on the sagittal ring
    const Point empty(0.9f, 0.9f, 0.0f);
    const struct {
        const char* name;
        bool objectSelected;
        int id;
        Point at;
        bool onRing;
    } rows[] = {
        { "object's ring", true, 5, ring, true },
        { "object's arrow", true, 5, arrow, false },
        { "beside the object's gizmo", true, 5, empty, false },
        { "object not in the scene", true, 6, ring, false },
        { "group's ring", false, 7, ring, true },
        { "group's arrow", false, 7, arrow, false },
        { "group not in the scene", false, 8, ring, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.objectSelected ? SelectObject(row.id) : SelectGroup(row.id);
        EXPECT_EQ(scene.IsOverRotationRing(SceneTest::ObliqueView(), row.at.x, row.at.y), row.onRing);
    }
}

TEST_F(HoverTest, HoverAsksTheSelectedItems)
{
    const Point arrow = OnGizmo(5, 0, 0);
    SelectObject(6);
    EXPECT_FALSE(scene.HoverSelectedHandles(SceneTest::ObliqueView(), arrow.x, arrow.y)) << "nothing to ask";
    SelectObject(5);
    // The result tells whether a selected item was there to be asked, not whether a handle was
    // hit.
    EXPECT_TRUE(scene.HoverSelectedHandles(SceneTest::ObliqueView(), 0.9f, 0.9f))
        << "asked, even off the gizmo";
    EXPECT_TRUE(scene.HoverSelectedHandles(SceneTest::ObliqueView(), arrow.x, arrow.y));
    SelectGroup(7);
    EXPECT_TRUE(scene.HoverSelectedHandles(SceneTest::ObliqueView(), arrow.x, arrow.y));
}

TEST(GrabbedHandleBitsTest, AxisOfTheGrabbedHandleOnly)
{
    Geometry scene;
    EXPECT_EQ(scene.GetGrabbedHandleBits(), 0);
    SceneTest::EditParameters(scene, [&](auto& p) {
        p.planePoints = { Point(0, 0, 0), Point(100, 0, 0), Point(0, 100, 0) };
    });
    // On the Y arm of the first plane point's tripod.
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(0.01f, -10.0f, Zelk::Math::Matrix(), 800, 600, false));
    EXPECT_EQ(scene.GetGrabbedHandleBits(), scene.GetHandleState().axis);
    // Rules out that the two values above agree merely because both are 0.
    EXPECT_NE(scene.GetGrabbedHandleBits(), 0);
    scene.MoveAdditionalPointFinished();
    EXPECT_EQ(scene.GetGrabbedHandleBits(), 0);
}
