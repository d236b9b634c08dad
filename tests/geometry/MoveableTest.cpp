/*
 * Checks the basic rules of scene items and groups: group ids, how an edit travels through nested
 * groups, which history calls make an undo step, how scale and placement matrices combine, and
 * which object supplies the jaw matrices. Tests that need a scene create it first and then
 * register stack-allocated items and groups with it, and membership follows from matching group
 * ids. Undo counts are read from the one shared history manager.
 */
#include "zelk/geometry/GeometryObjectScene.h"
#include "SceneTestItems.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace SceneTest;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::Item3D;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// The history manager outlives a test, so it is cleared on both sides: steps left by an earlier
// test would spoil the counts, and steps made here would outlast the stack items they came from.
class MoveableTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(MoveableTest, GroupIdsDistinguishNoGroupAndTemporaryGroup)
{
    TestItem item;
    EXPECT_EQ(item.GetGroupId(), -1);
    EXPECT_FALSE(item.IsInGroup());

    // The temporary id is negative too, so IsInGroup cannot simply test for ids of zero and above:
    // -1 means no group, -6 counts as one.
    item.GetParameters().groupId = Zelk::Geometry::Moveable::GetTemporaryGroupId();
    EXPECT_EQ(item.GetGroupId(), -6);
    EXPECT_TRUE(item.IsInGroup());
    EXPECT_TRUE(item.IsInTemporaryGroup());

    item.ClearGroupId();
    EXPECT_FALSE(item.IsInGroup());
    EXPECT_FALSE(item.IsInTemporaryGroup());
}

TEST_F(MoveableTest, ApplyReachesNestedGroupMembersOnceAfterTheirGroup)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestGroup outer(&scene, 1), inner(&scene, 2);
    TestItem a(&scene), b(&scene), c(&scene);
    // The inner group is itself a member of group 1, which makes b and c indirect members of
    // outer.
    inner.GetParameters().groupId = 1;
    a.GetParameters().groupId = 1;
    b.GetParameters().groupId = 2;
    c.GetParameters().groupId = 2;
    for (TestItem* item : { &a, &b, &c })
        ItemsOf(scene).AddObject(item);
    ItemsOf(scene).AddGroup(&outer);
    ItemsOf(scene).AddGroup(&inner);

    std::vector<const Item3D*> reached;
    outer.Apply([&](Item3D* item) { reached.push_back(item); });
    // The exact order matters: a group precedes its own members, and comparing whole vectors also
    // catches an item reached twice.
    const std::vector<const Item3D*> expected { &outer, &a, &inner, &b, &c };
    EXPECT_EQ(reached, expected);
}

TEST_F(MoveableTest, ApplyWithEmptyEditThrows)
{
    TestItem item;
    EXPECT_THROW(item.Apply(Item3D::Edit()), std::bad_function_call);
}

TEST_F(MoveableTest, AddToHistoryMakesAStepOnlyWithoutASet)
{
    TestItem item;
    item.AddToHistory(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    HistorySet set;
    // With a set the command is collected there, so the undo count stays at the 1 left by the call
    // with null.
    item.AddToHistory(&set);
    EXPECT_EQ(set.GetCommandCount(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(MoveableTest, NewItemIsAtRestAndScaleMatrixActsBeforeTransformation)
{
    TestItem item;
    const auto& p = item.GetMoveableParameters();
    EXPECT_EQ(p.transformation, Matrix());
    EXPECT_EQ(p.scaleMatrix, Matrix());
    EXPECT_EQ(p.pivotMatrix, Matrix());
    EXPECT_TRUE(item.IsVisible());
    EXPECT_FALSE(item.IsMovementLocked());
    EXPECT_TRUE(item.IsScalable());
    EXPECT_EQ(p.color.r + p.color.g + p.color.b + p.color.a, 4.0f);

    Matrix scale;
    scale.Scale(2, 1, 1);
    item.SetScaleMatrix(scale);
    Matrix rotation;
    rotation.RotateZ(90);
    // The scale is set before the placement, but the result must not depend on call order: (1,0,0)
    // becomes (2,0,0) and then (0,2,0). Turning first would give (0,1,0), which an x scale leaves
    // alone.
    item.SetMatrix(rotation);
    // x doubled first, then turned onto y.
    const Point p1 = Point(1, 0, 0) * item.GetModelMatrix();
    EXPECT_NEAR(p1.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p1.y, 2.0f, 1e-6f);
}

TEST_F(MoveableTest, GetAxisAnswersOnlyArrowFlags)
{
    TestItem item;
    EXPECT_EQ(item.GetAxis(1), Vector(1, 0, 0));
    EXPECT_EQ(item.GetAxis(2), Vector(0, 0, -1));
    EXPECT_EQ(item.GetAxis(4), Vector(0, 1, 0));
    // 3 combines flags 1 and 2, and it yields the zero vector rather than a sum of the two axes.
    for (int flag : { 0, 3, 8, 16, 32 })
        EXPECT_EQ(item.GetAxis(flag), Vector(0, 0, 0)) << flag;
}

TEST_F(MoveableTest, SetScaleMatrixCheckedRejectsColumnsOutsideLimits)
{
    struct Row {
        const char* name;
        float sx, sy, sz;
        bool taken;
    } rows[] = {
        { "x below 0.2", 0.19f, 1, 1, false },
        { "z above 5", 1, 1, 5.01f, false },
        { "at the limits", 0.2f, 5, 1, true },
        { "inside", 2, 2, 2, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        TestItem item;
        Matrix m;
        m.Scale(row.sx, row.sy, row.sz);
        EXPECT_EQ(item.SetScaleMatrixChecked(m), row.taken);
        // No row scales by 1 on all axes, so a rejected m differs from the identity the item
        // starts with, and equality shows whether it was stored.
        EXPECT_EQ(item.GetScaleMatrix() == m, row.taken);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.taken ? 1 : 0);
    }
}

TEST_F(MoveableTest, CopiedParametersHaveIndependentMaps)
{
    Zelk::Geometry::MoveableParameters source;
    Matrix m;
    m.Translate(1, 2, 3);
    source.alignerMatrices[3] = m;
    source.alignerValuesA[3] = 0.5f;

    Zelk::Geometry::MoveableParameters copy;
    copy = source;
    // Changing an existing entry and adding a new key cover both ways in which a shared map would
    // leak back into the source.
    copy.alignerMatrices[3].Translate(1, 1, 1);
    copy.alignerValuesA[4] = 1.0f;
    EXPECT_EQ(source.alignerMatrices[3], m);
    EXPECT_EQ(source.alignerValuesA.size(), 1u);
}

TEST_F(MoveableTest, MandibleMatricesComeFromTheFirstLowerJawObject)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestItem maxilla(&scene, 0), mandible(&scene, 0x10000), gingiva(&scene, 0x10700);
    Matrix shifted;
    shifted.Translate(0, -5, 0);
    Matrix turned;
    turned.RotateX(20);
    turned.Translate(1, 2, 3);
    mandible.SetMatrix(shifted);
    gingiva.SetMatrix(turned);
    EXPECT_EQ(ObjectSceneOf(&scene)->GetMandibleMatrix(), Matrix());

    ItemsOf(scene).AddObject(&maxilla);
    // The object with code 0x10700 is added before the one with 0x10000, so registration order and
    // not the lower code decides whose matrix is reported.
    ItemsOf(scene).AddObject(&gingiva);
    ItemsOf(scene).AddObject(&mandible);
    EXPECT_EQ(ObjectSceneOf(&scene)->GetMandibleMatrix(), turned);
    // The expected rotation leaves out the (1,2,3) shift that the full matrix carries.
    Matrix rotationOnly;
    rotationOnly.RotateX(20);
    EXPECT_EQ(ItemsOf(scene).GetMandibleGingivaRotation(), rotationOnly);
}
