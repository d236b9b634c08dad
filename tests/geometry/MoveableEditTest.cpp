/*
 * Drives a Moveable the way the gizmo does and checks its matrix, its points, its running totals
 * and the undo history. A drag begins with a call whose start flag is true, which picks an arrow
 * or ring from the screen point; calls with false go on from there, and MovementFinished lets go
 * of the axis. With a null history set an edit normally becomes a step in the shared
 * HistoryManager, while a given set collects the commands for the caller. The history and the
 * gizmo setting are process-wide, so the fixture sets both around each test.
 */
#include "support/ExpectNear.h"

#include "SceneTestItems.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SceneTest;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::Moveable;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Screen point at t degrees on a ring of radius 10 about the origin, in the gizmo's ring bases.
Point OnRing(int ring, float t)
{
    // Ring 8 lies in the yz plane, 16 in xy, and any other value falls to xz. On ring 16, 0
    // degrees is (0, 10, 0) and 90 degrees is about (-10, 0, 0).
    const float s = 10.0f * std::sin(t * 3.1415f / 180.0f), c = 10.0f * std::cos(t * 3.1415f / 180.0f);
    if (ring == 8)
        return OnScreen(Point(0, s, -c));
    if (ring == 16)
        return OnScreen(Point(-s, c, 0));
    return OnScreen(Point(s, 0, -c));
}

class MoveableEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetCustomGizmosDesign(false);
    }
    void TearDown() override
    {
        HistoryManager::Instance().Clear();
        // Sets true whatever the value was before, so later tests in the process find the custom
        // design on.
        Settings::Instance().SetCustomGizmosDesign(true);
    }
};

} // namespace

TEST_F(MoveableEditTest, MoveDragFollowsTheArrowAndKeepsRunningTotals)
{
    TestItem item;
    const Matrix view = ObliqueView();
    // The y part, 7, is dropped as the picked arrow runs along x. The matrix and the drag distance
    // take 1 + 2 = 3, but the axis offset counts just the second call's 2.
    item.MoveInLocalSpace(view, OnScreen(Point(5, 0, 0)), Vector(1, 7, 0), true, nullptr, false);
    EXPECT_EQ(item.GetSelectedAxis(), Moveable::ArrowSagittal);
    EXPECT_TRUE(item.IsDragging());
    item.MoveInLocalSpace(view, OnScreen(Point(5, 0, 0)), Vector(2, 7, 0), false, nullptr, false);

    // Only the component along the arrow moves the item; the start call moves but adds no total.
    Point t;
    item.GetMatrix().GetTranslation(t);
    ExpectNear(t, Point(3, 0, 0));
    ExpectNear(item.GetMoveableParameters().points[0], Point(3, 0, 0));
    EXPECT_FLOAT_EQ(item.GetMoveableParameters().axisOffsetSagittal, 2.0f);
    EXPECT_FLOAT_EQ(item.GetDragDistance(), 3.0f);
    EXPECT_EQ(item.notifications.modified, 2);

    // Letting go clears the axis but not the total; ScaleFinished is what sets the total back to
    // zero.
    item.MovementFinished();
    EXPECT_FALSE(item.IsTransforming());
    EXPECT_EQ(item.GetSelectedAxis(), 0);
    EXPECT_FLOAT_EQ(item.GetMoveableParameters().axisOffsetSagittal, 2.0f);
    item.ScaleFinished();
    EXPECT_FLOAT_EQ(item.GetMoveableParameters().axisOffsetSagittal, 0.0f);
}

TEST_F(MoveableEditTest, PivotOnlyMovesLeaveTheTransformation)
{
    // The two overloads, one picking the arrow from a screen point and one taking a bare delta,
    // must agree. The last argument makes the move shift the pivot matrix and the points but not
    // the transformation, and it is still one undo step.
    for (bool drag : { true, false }) {
        SCOPED_TRACE(drag ? "drag" : "delta");
        TestItem item;
        if (drag)
            item.MoveInLocalSpace(
                ObliqueView(), OnScreen(Point(5, 0, 0)), Vector(2, 0, 0), true, nullptr, true);
        else
            item.MoveInLocalSpace(Vector(2, 0, 0), nullptr, true);
        const auto& p = item.GetMoveableParameters();
        EXPECT_EQ(p.transformation, Matrix());
        ExpectNear(p.points[0], Point(2, 0, 0));
        ExpectNear(p.points[2], Point(2, 0, 0));
        ExpectNear(Point(0, 0, 0) * p.pivotMatrix, Point(2, 0, 0));
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Clear();
    }
}

TEST_F(MoveableEditTest, MandibleMovesUseTheMandibleFrame)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestItem mandible(&scene, 0x10000);
    Matrix turned;
    turned.RotateZ(90);
    mandible.SetMatrix(turned);
    // The tooth gets just the scene and a flag, so the turned mandible has to be in the scene
    // before the tooth moves. The 90 degree turn makes 2 along the arrow come out as -2 along y.
    ItemsOf(scene).AddObject(&mandible);

    // A tooth on the mandible moves along its arrow as seen in the mandible's frame.
    TestItem tooth(&scene, 0x12400);
    tooth.onMandible = true;
    tooth.MoveInLocalSpace(ObliqueView(), OnScreen(Point(5, 0, 0)), Vector(2, 0, 0), true, nullptr, false);
    Point t;
    tooth.GetMatrix().GetTranslation(t);
    ExpectNear(t, Point(0, -2, 0));
    ExpectNear(tooth.GetMoveableParameters().points[0], Point(0, -2, 0));

    // The mandible drag moves the transformation only and leaves the points.
    TestItem jaw(&scene, 0x10000);
    jaw.MoveMandible(ObliqueView(), OnScreen(Point(5, 0, 0)), Vector(2, 0, 0), true, nullptr);
    jaw.GetMatrix().GetTranslation(t);
    ExpectNear(t, Point(2, 0, 0));
    ExpectNear(jaw.GetMoveableParameters().points[0], Point(0, 0, 0));
}

TEST_F(MoveableEditTest, SetVisibleRecordsOnlyAChange)
{
    TestItem item;
    // An item starts visible, so showing it again is no change and must leave no undo step.
    item.SetVisible(true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(item.notifications.modified, 0);

    item.SetVisible(false, nullptr);
    EXPECT_FALSE(item.IsVisible());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(item.notifications.modified, 1);
    EXPECT_EQ(item.notifications.view, 1);
    EXPECT_EQ(item.notifications.state, 1);

    // With the caller's set the caller commits and notifies.
    Zelk::History::HistorySet set;
    item.SetVisible(true, &set);
    EXPECT_EQ(set.GetCommandCount(), 1);
    EXPECT_EQ(item.notifications.modified, 1);

    // The caller's set was never committed, so the step undone here is the earlier hide, whose
    // recorded state is visible.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(item.IsVisible());
}

TEST_F(MoveableEditTest, LockingIsOneUndoStepForAGroup)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestGroup group(&scene, 3);
    TestItem member(&scene);
    // The matching group id ties the member to the group. Locking the group reaches the member
    // too, and both changes must share one step so that a single Undo frees the member.
    member.GetParameters().groupId = 3;
    ItemsOf(scene).AddObject(&member);
    group.SetMovementLocked(true);
    EXPECT_TRUE(group.IsMovementLocked());
    EXPECT_TRUE(member.IsMovementLocked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(member.IsMovementLocked());
}

TEST_F(MoveableEditTest, RingDragPastFullTurnKeepsSmallSteps)
{
    TestItem item;
    const Matrix view = ObliqueView();
    EXPECT_EQ(
        item.RotateInLocalSpace(view, OnRing(16, 350.5f), Vector(), Vector(), true, nullptr, false), 0.0f);
    EXPECT_NEAR(item.RotateInLocalSpace(view, OnRing(16, 355.5f), Vector(), Vector(), false, nullptr, false),
        5.0f, 0.05f);
    // Going from 355.5 to 2.5 crosses zero: the step must be 362.5 - 355.5 = 7, not -353. The
    // total then stands at 5 + 7 = 12.
    EXPECT_NEAR(item.RotateInLocalSpace(view, OnRing(16, 2.5f), Vector(), Vector(), false, nullptr, false),
        7.0f, 0.05f);
    EXPECT_NEAR(item.GetRotationAngle() - item.GetRotationStartAngle(), 12.0f, 0.05f);
}

TEST_F(MoveableEditTest, LocalAndObjectRotationsDifferInSenseForRingsSixteenAndThirtyTwo)
{
    // Both items make the same 15 degree drag, 125.5 to 140.5, and report the same angle. Ring 8
    // gives both the same matrix; on rings 16 and 32 the two turns are opposite, so their product
    // is the identity.
    struct Row {
        int ring;
        bool sameSense;
    } rows[] = { { 8, true }, { 16, false }, { 32, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ring);
        const Matrix view = ObliqueView();
        TestItem local, object;
        local.RotateInLocalSpace(view, OnRing(row.ring, 125.5f), Vector(), Vector(), true, nullptr, false);
        local.RotateInLocalSpace(view, OnRing(row.ring, 140.5f), Vector(), Vector(), false, nullptr, false);
        object.RotateObject(view, OnRing(row.ring, 125.5f), Vector(), Vector(), true, nullptr);
        object.RotateObject(view, OnRing(row.ring, 140.5f), Vector(), Vector(), false, nullptr);
        EXPECT_EQ(local.GetRotationAngle(), object.GetRotationAngle());
        EXPECT_NE(local.GetMatrix(), Matrix());
        if (row.sameSense)
            ExpectNear(local.GetMatrix(), object.GetMatrix());
        else {
            Matrix product = local.GetMatrix();
            product.Multiply(object.GetMatrix());
            ExpectNear(product, Matrix());
        }
    }
}

TEST_F(MoveableEditTest, ArrowRotationTurnsAtTheStartCallAndRingRotationDoesNot)
{
    const Matrix view = ObliqueView();
    TestItem arrow, ring;
    // With an arrow held the turn comes from the vector, so the start call already applies its 10
    // degrees about x.
    arrow.RotateInLocalSpace(
        view, OnScreen(Point(5, 0, 0)), Vector(), Vector(10, 0, 0), true, nullptr, false);
    Matrix expected;
    expected.RotateX(-10);
    ExpectNear(arrow.GetMatrix(), expected);

    // With a ring held the turn comes from the change of angle along the ring, which a first call
    // doesn't have yet; the vector's 10 is ignored.
    ring.RotateInLocalSpace(view, OnRing(16, 125.5f), Vector(), Vector(10, 0, 0), true, nullptr, false);
    EXPECT_EQ(ring.GetSelectedAxis(), Moveable::RingCoronal);
    EXPECT_EQ(ring.GetMatrix(), Matrix());
}

TEST_F(MoveableEditTest, ScreenRotationTurnsTheItemButNotItsPoints)
{
    TestItem screen, local;
    for (TestItem* item : { &screen, &local })
        item->GetMoveableParameters().points[1] = Point(0, 5, 0);
    screen.RotateInScreenPlane(ObliqueView(), 30.0f, true, nullptr);
    EXPECT_NE(screen.GetMatrix(), Matrix());
    ExpectNear(screen.GetMoveableParameters().points[1], Point(0, 5, 0));

    // The angle version takes no screen point, so the ring must be selected first. A quarter turn
    // then carries (0, 5, 0) to (-5, 0, 0), unlike the screen rotation above.
    local.SetSelectedAxis(Moveable::RingCoronal);
    local.RotateInLocalSpaceByAngle(90.0f, nullptr, false);
    ExpectNear(local.GetMoveableParameters().points[1], Point(-5, 0, 0), 2e-3f);
}

TEST_F(MoveableEditTest, PivotOnlyRotationsTurnOnlyThePivotFrame)
{
    TestItem byDrag, byAngle, global;
    for (TestItem* item : { &byDrag, &byAngle, &global })
        item->center = Point(1, 2, 3);
    byDrag.RotateInLocalSpace(ObliqueView(), OnRing(16, 125.5f), Vector(), Vector(), true, nullptr, true);
    byDrag.RotateInLocalSpace(ObliqueView(), OnRing(16, 140.5f), Vector(), Vector(), false, nullptr, true);
    byAngle.SetSelectedAxis(Moveable::RingSagittal);
    byAngle.RotateInLocalSpaceByAngle(20.0f, nullptr, true);
    global.RotateInGlobalSpace(Vector(10, 0, 5), nullptr, true);
    for (TestItem* item : { &byDrag, &byAngle, &global }) {
        const auto& p = item->GetMoveableParameters();
        EXPECT_EQ(p.transformation, Matrix());
        EXPECT_EQ(p.points[0], Point());
        EXPECT_NE(p.pivotMatrix, Matrix());
        // The centre is the fixed point of the turn.
        ExpectNear(Point(1, 2, 3) * p.pivotMatrix, Point(1, 2, 3));
    }
}

TEST_F(MoveableEditTest, GlobalRotationTurnsAboutThePivot)
{
    TestItem item;
    // The first point is the pivot. The second stands 1 along x from it, and the quarter turn
    // makes that 1 along y, giving (1, 1, 0); about the origin it would end at (0, 2, 0).
    item.GetMoveableParameters().points[0] = Point(1, 0, 0);
    item.GetMoveableParameters().points[1] = Point(2, 0, 0);
    item.RotateInGlobalSpace(Vector(0, 0, 90), nullptr, false);
    ExpectNear(item.GetMoveableParameters().points[0], Point(1, 0, 0));
    ExpectNear(item.GetMoveableParameters().points[1], Point(1, 1, 0));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(item.GetMatrix(), Matrix());
}

TEST_F(MoveableEditTest, ScaleStepsStayWithinLimits)
{
    TestItem item;
    auto& p = item.GetMoveableParameters();
    p.savedCoronalAxis = Vector(0, 0, -1);
    p.savedAxialAxis = Vector(0, 1, 0);
    // Running totals clamp at 10 while each step sets x to total / 10 + current scale.
    for (int i = 0; i < 4; ++i)
        p.AddScale(Vector(4, 0, 0), Point(), Moveable::ArrowSagittal, Vector());
    // The totals run 4, 8, 10, 10, so x goes 1.4, 2.2, 3.2, 4.2. The next step would reach 5.2,
    // past the limit, and must leave the whole matrix as it is.
    EXPECT_FLOAT_EQ(p.axisOffsetSagittal, 10.0f);
    float sx, sy, sz;
    p.scaleMatrix.GetScale(&sx, &sy, &sz);
    EXPECT_LE(sx, 5.0f);
    const Matrix atLimit = p.scaleMatrix;
    p.AddScale(Vector(4, 0, 0), Point(), Moveable::ArrowSagittal, Vector());
    EXPECT_EQ(p.scaleMatrix, atLimit) << "a step past 5 is dropped";

    p.axisOffsetAxial = 0;
    // A +z delta counts negative on this arrow: the total runs -4, -8, -10 and stays there, while
    // z must not fall below 0.2.
    for (int i = 0; i < 6; ++i)
        p.AddScale(Vector(0, 0, 4), Point(), Moveable::ArrowAxial, Vector());
    EXPECT_FLOAT_EQ(p.axisOffsetAxial, -10.0f);
    p.scaleMatrix.GetScale(&sx, &sy, &sz);
    EXPECT_GE(sz, 0.2f);
}

TEST_F(MoveableEditTest, AttachmentScaleRecordsNothingAndRefusesFlatFactors)
{
    TestItem item;
    item.SetSelectedAxis(Moveable::ArrowAxial);
    item.ScaleInLocalSpace(ObliqueView(), Point(), Vector(0, 4, 0), true, nullptr, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    float sx, sy, sz;
    item.GetScaleMatrix().GetScale(&sx, &sy, &sz);
    EXPECT_NEAR(sz, 1.2f, 1e-5f);

    const Matrix before = item.GetScaleMatrix();
    // A step that would flatten x is refused, and the exact comparison shows that the matrix isn't
    // touched at all.
    item.AddAttachmentScale(Vector(-1, 0, 0), Moveable::ArrowSagittal);
    EXPECT_EQ(item.GetScaleMatrix(), before);
}

TEST_F(MoveableEditTest, ScreenSpaceScaleFollowsTheHeldArrowAndKeepsTheScale)
{
    TestItem item;
    auto& p = item.GetMoveableParameters();
    p.savedCoronalAxis = Vector(0, 0, -1);
    p.savedAxialAxis = Vector(0, 1, 0);
    Matrix doubled;
    doubled.Scale(2, 1, 1);
    item.SetScaleMatrix(doubled);

    item.AddScaleInScreenSpace(Vector(0.5f, 0.5f, -0.5f), nullptr);
    EXPECT_EQ(item.GetScaleMatrix(), doubled) << "no arrow held: nothing to scale";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // The held arrow decides which part of the delta counts. The step adds 0.5 / 10 to the current
    // 2, giving 2.05, so the existing scale is the base and isn't reset to 1.
    item.SetSelectedAxis(Moveable::ArrowSagittal);
    item.AddScaleInScreenSpace(Vector(0.5f, 0.5f, -0.5f), nullptr);
    float sx, sy, sz;
    item.GetScaleMatrix().GetScale(&sx, &sy, &sz);
    EXPECT_NEAR(sx, 2.05f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(item.GetScaleMatrix(), doubled);
}

TEST_F(MoveableEditTest, DragsRecordIntoTheCallersSetOncePerItem)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    TestGroup group(&scene, 4);
    TestItem a(&scene), b(&scene);
    a.GetParameters().groupId = 4;
    b.GetParameters().groupId = 4;
    ItemsOf(scene).AddObject(&a);
    ItemsOf(scene).AddObject(&b);
    ItemsOf(scene).AddGroup(&group);

    Zelk::History::HistorySet set;
    const Matrix view = ObliqueView();
    // Dragging the group moves its members as well. The two calls move b by 1 + 1 = 2, yet the set
    // holds 3 commands, one each for the group, a and b, because the second call doesn't record
    // again.
    group.MoveInLocalSpace(view, OnScreen(Point(5, 0, 0)), Vector(1, 0, 0), true, &set, false);
    group.MoveInLocalSpace(view, OnScreen(Point(6, 0, 0)), Vector(1, 0, 0), false, &set, false);
    group.MovementFinished();
    EXPECT_EQ(set.GetCommandCount(), 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    Point t;
    b.GetMatrix().GetTranslation(t);
    ExpectNear(t, Point(2, 0, 0));

    // Running the set puts back the states from before the first call, not those between the two
    // calls.
    set.Execute();
    EXPECT_EQ(a.GetMatrix(), Matrix());
    EXPECT_EQ(b.GetMatrix(), Matrix());
}
