/*
 * Tests moving, scaling and turning the selected object by gizmo drag, key press, matrix, panel
 * entry and mouse wheel. The fixture selects a cube, each test acts through the scene, and the
 * results are read from the object's matrix and the undo history. Drags pass true on the first
 * call to open the undo step and end with a Finish call. Locks, hidden objects, missing switches
 * and movement restrictions must leave the matrix as it was. Undo counts are compared with a count
 * taken just before the action, since setup may record steps of its own.
 */
#include "zelk/geometry/Geometry.h"
#include "support/Translations.h"

#include "SceneFixtures.h"
#include "SceneTestItems.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/SelectionKeySteps.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Vector;
using ZelkTest::Translation;

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// A selected cube whose gizmo frame is the scene frame, the classic gizmo, moving allowed.
class GeometryDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The settings are a shared instance, so this choice outlives the fixture and TearDown has
        // to switch it back.
        Settings::Instance().SetCustomGizmosDesign(false);
        m_object = Add(0x20001);
        m_scene.SetManipulatorSwitch(1, true);
        m_scene.SelectGeometryItem(0x20001, true, nullptr);
    }
    void TearDown() override
    {
        Settings::Instance().SetCustomGizmosDesign(true);
        HistoryManager::Instance().Clear();
    }
    GeometryObject* Add(int type)
    {
        GeometryObject* object = AddObject(m_scene, type);
        FillCube(*object, 1.0f, Point(0, 0, 0));
        // The tests read the effect of the X arrow from the scene's x translation, which works
        // only while the two axes agree.
        object->SetLocalAxes(Vector(1, 0, 0), Vector(0, 0, -1), Vector(0, 1, 0));
        return object;
    }
    // Ten moves of the selected item along the X arrow, 0.5 each.
    void DragAlongX()
    {
        // The grab point is where the arrow, 5 along x, appears in the oblique view. It is worked
        // out once and used for all ten moves.
        const Point arrow = Point(5, 0, 0) * SceneTest::ObliqueView();
        for (int i = 0; i < 10; ++i)
            m_scene.DragSelectedMove(SceneTest::ObliqueView(), arrow, Vector(0.5f, 0, 0), i == 0);
        m_scene.FinishSelectedMove();
    }

    Geometry m_scene;
    GeometryObject* m_object = nullptr;
};

} // namespace

TEST_F(GeometryDragTest, DragOfManyMovesIsOneUndoStep)
{
    const int before = HistoryManager::Instance().GetUndoCount();
    DragAlongX();
    EXPECT_GT(Translation(m_object->GetMatrix()).x, 1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    // The finishing call must end the transforming state; otherwise the object would still count
    // as being dragged.
    EXPECT_FALSE(m_object->IsTransforming());
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 0.0f, 1e-5);
}

// The mandible moves by its own rule and records its place in the drag's first step.
TEST_F(GeometryDragTest, MandibleDragIsOneUndoStepThatPutsItBack)
{
    GeometryObject* mandible = Add(0x10000);
    // Selecting the mandible takes the drag away from the cube, which the check below expects to
    // stay at 0.
    m_scene.SelectGeometryItem(0x10000, true, nullptr);
    const int before = HistoryManager::Instance().GetUndoCount();
    DragAlongX();
    EXPECT_GT(Translation(mandible->GetMatrix()).x, 1.0f);
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 0.0f, 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(Translation(mandible->GetMatrix()).x, 0.0f, 1e-5);
}

// Each row spoils one condition of an otherwise working drag and expects no movement. The rows
// share one scene, so what a row changed must be put back before the next.
TEST_F(GeometryDragTest, RefusedDragsChangeNothing)
{
    struct Row {
        const char* name;
        void (*setUp)(Geometry&, GeometryObject&);
    };
    const Row rows[] = {
        { "no manipulator switch", [](Geometry& s, GeometryObject&) { s.SetManipulatorSwitch(1, false); } },
        { "locked object", [](Geometry&, GeometryObject& o) { o.SetMovementLocked(true); } },
        { "hidden object", [](Geometry&, GeometryObject& o) { o.GetObjectParameters().visible = false; } },
        { "wafer plane blocks editing",
            [](Geometry& s, GeometryObject&) {
                SceneTest::EditParameters(
                    s, [&](auto& p) { p.planePoints = std::vector<Point>(3, Point(0, 0, 0)); });
            } },
        { "pivot would leave the bone",
            [](Geometry& s, GeometryObject&) {
                s.SetMovementRestriction(true);
                // Both points are at least 40 away from a cube at the origin, so no move of the
                // drag comes near one.
                s.SetRestrictionPoints(false, { Point(40, 0, 0), Point(50, 0, 0) });
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        m_scene.SetManipulatorSwitch(1, true);
        m_scene.SetMovementRestriction(false);
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.planePoints = {}; });
        m_object->SetMovementLocked(false);
        m_object->GetObjectParameters().visible = true;
        m_object->SetTransformation(Matrix());
        // SetUp assigns m_object anew, so the row's setup and the check below refer to this
        // round's cube. It also turns the manipulator switch on, so it must run before row.setUp,
        // or the first row would lose its effect.
        SetUp();
        m_scene.SelectGeometryItem(0x20001, true, nullptr);
        row.setUp(m_scene, *m_object);
        DragAlongX();
        EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 0.0f, 1e-5);
    }
}

TEST_F(GeometryDragTest, RestrictedToothMovesNearItsPoints)
{
    m_scene.SetMovementRestriction(true);
    // The first point alone would refuse the move, as the last row of the previous test shows. One
    // point close enough is sufficient, whatever its place in the list.
    m_scene.SetRestrictionPoints(false, { Point(40, 0, 0), Point(0.5f, 0, 0) });
    const Point arrow = Point(5, 0, 0) * SceneTest::ObliqueView();
    m_scene.DragSelectedMove(SceneTest::ObliqueView(), arrow, Vector(0.5f, 0, 0), true);
    EXPECT_GT(Translation(m_object->GetMatrix()).x, 0.1f) << "the second point is near enough";
}

TEST_F(GeometryDragTest, RunOfKeyPressesIsOneUndoStep)
{
    HistoryManager& history = HistoryManager::Instance();
    const int before = history.GetUndoCount();
    // Presses that follow one another directly join the step opened by the first.
    for (int i = 0; i < 3; ++i)
        m_scene.NudgeSelected(SceneTest::ObliqueView(), 0.005f, 0.0f);
    EXPECT_EQ(history.GetUndoCount(), before + 1);
    const Point moved = Translation(m_object->GetMatrix());
    EXPECT_GT(moved.x, 0.0f);

    m_scene.AddParametersToHistory(nullptr); // another step intervenes
    // The last recorded step is no longer a nudge, so this press opens its own: one for the run,
    // one for the parameters and one for this press make three.
    m_scene.NudgeSelected(SceneTest::ObliqueView(), 0.0f, -0.005f);
    EXPECT_EQ(history.GetUndoCount(), before + 3);

    // The steps come off in reverse: the last nudge, the parameters, then the whole run.
    history.Undo();
    history.Undo();
    history.Undo();
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 0.0f, 1e-5) << "undo of the run restores the start";
    EXPECT_NEAR(Translation(m_object->GetMatrix()).y, 0.0f, 1e-5);
}

TEST_F(GeometryDragTest, MovesByMatrix)
{
    HistoryManager& history = HistoryManager::Instance();
    Matrix shift;
    shift.Translate(2.0f, 0.0f, 0.0f);

    const int before = history.GetUndoCount();
    // The object moves, but the history must not notice. The locked call below therefore starts
    // from x = 2, and 4 would mean that the lock was ignored.
    m_scene.MoveSelectedByMatrixUnrecorded(shift);
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 2.0f, 1e-5);
    EXPECT_EQ(history.GetUndoCount(), before) << "no step without newUndoStep";

    m_object->SetMovementLocked(true);
    m_scene.MoveSelectedByMatrix(shift);
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 2.0f, 1e-5) << "a locked object stays";
    m_object->SetMovementLocked(false);

    // A selected mandible takes every lower-jaw object along.
    GeometryObject* mandible = Add(0x10000);
    GeometryObject* lowerTooth = Add(0x11F00);
    GeometryObject* upperTooth = Add(0x0B00);
    m_scene.SelectGeometryItem(0x10000, true, nullptr);
    // Only the mandible is selected; the lower tooth follows because of its type, and the upper
    // tooth stays.
    m_scene.MoveSelectedByMatrix(shift);
    EXPECT_NEAR(Translation(mandible->GetMatrix()).x, 2.0f, 1e-5);
    EXPECT_NEAR(Translation(lowerTooth->GetMatrix()).x, 2.0f, 1e-5);
    EXPECT_NEAR(Translation(upperTooth->GetMatrix()).x, 0.0f, 1e-5);
    // One undo also brings back the tooth that was merely taken along, so the step covers more
    // than the selection.
    history.Undo();
    EXPECT_NEAR(Translation(lowerTooth->GetMatrix()).x, 0.0f, 1e-5);
}

TEST_F(GeometryDragTest, PanelPlacesTheObjectInSceneAxes)
{
    HistoryManager& history = HistoryManager::Instance();
    // The start differs from every placement entered below, so any leftover of it would show in
    // the result.
    Matrix start;
    start.Translate(5, 0, 0);
    start.RotateZ(30);
    m_object->SetTransformation(start);
    m_object->SetMovementLocked(true);
    const int before = history.GetUndoCount();
    m_scene.TransformSelectedFromPanel(Point(0, 0, 90), Point(1, 2, 3), false);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m_object->GetMatrix().m[i], start.m[i]) << "a locked object stays, element " << i;
    EXPECT_EQ(history.GetUndoCount(), before);
    m_object->SetMovementLocked(false);

    // A lock read from the study file is in force.
    m_scene.SetObjectMovementLock("secret", "");
    // Handing the scene its own digests imitates loading a study: the lock must hold from the
    // digests alone.
    m_scene.SetStoredLockDigests(m_scene.GetStoredLockDigests());
    ASSERT_TRUE(m_scene.IsObjectMovementLocked());
    // The object's own lock is already off, so only the study's lock can stop the panel and the
    // matrix move.
    m_scene.TransformSelectedFromPanel(Point(0, 0, 90), Point(1, 2, 3), false);
    m_scene.MoveSelectedByMatrix(start);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m_object->GetMatrix().m[i], start.m[i]) << "the study's movement lock holds, element " << i;
    m_scene.UnlockObjectMovement("secret");
    const int afterLocks = history.GetUndoCount(); // setting and lifting a lock are undo steps

    {
        // Recording is suppressed for as long as this object lives, so the braces end it before
        // the recorded placement below.
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        m_scene.TransformSelectedFromPanel(Point(0, 0, 90), Point(1, 2, 3), false);
    }
    // The panel sets the placement outright: the result is (1, 2, 3) turned by 90 degrees, with
    // nothing left of the earlier 5 and 30.
    Matrix expected;
    expected.Translate(1, 2, 3);
    expected.RotateZ(90);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m_object->GetMatrix().m[i], expected.m[i], 1e-5) << i;
    EXPECT_EQ(history.GetUndoCount(), afterLocks);

    m_scene.TransformSelectedFromPanel(Point(0, 0, 0), Point(4, 0, 0), false);
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 4.0f, 1e-5);
    EXPECT_EQ(history.GetUndoCount(), afterLocks + 1);
    history.Undo();
    // Undo goes back to x = 1, the unrecorded placement, because the step saved the state just
    // before the recorded one.
    EXPECT_NEAR(Translation(m_object->GetMatrix()).x, 1.0f, 1e-5);
}

TEST_F(GeometryDragTest, WheelShiftsAlongTheArrow)
{
    struct Row {
        const char* name;
        int type;
        float expectedX;
    };
    // delta 10 is 0.2 mm; the sign follows the jaw and the side.
    const Row rows[] = {
        { "upper object outside the left quadrants", 0x20001, -0.2f },
        { "upper left tooth", 0x1500, 0.2f },
        { "lower left tooth", 0x11F00, -0.2f },
        { "lower right tooth", 0x12900, 0.2f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeometryObject* object = row.type == 0x20001 ? m_object : Add(row.type);
        // Starting from the identity makes the x translation equal to the shift alone.
        object->SetTransformation(Matrix());
        m_scene.SelectGeometryItem(row.type, true, nullptr);
        int handle = 1, delta = 10;
        const int before = HistoryManager::Instance().GetUndoCount();
        m_scene.WheelMoveSelected(handle, delta);
        EXPECT_NEAR(Translation(object->GetMatrix()).x, row.expectedX, 1e-5);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    }
}

TEST_F(GeometryDragTest, ScaleDragIsOneUndoStep)
{
    const Point arrow = Point(5, 0, 0) * SceneTest::ObliqueView();
    const int before = HistoryManager::Instance().GetUndoCount();
    // Only the first of the five moves opens a step, so the whole drag comes back with one undo.
    for (int i = 0; i < 5; ++i)
        m_scene.DragSelectedScale(SceneTest::ObliqueView(), arrow, Vector(1.0f, 0, 0), i == 0);
    m_scene.FinishSelectedScale();
    float sx = 0, sy = 0, sz = 0;
    m_object->GetScaleMatrix().GetScale(&sx, &sy, &sz);
    EXPECT_GT(sx, 1.05f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), before + 1);
    HistoryManager::Instance().Undo();
    m_object->GetScaleMatrix().GetScale(&sx, &sy, &sz);
    EXPECT_NEAR(sx, 1.0f, 1e-5);

    // The undo has already restored the size to 1, so any other value after this drag would come
    // from the drag itself.
    m_object->SetScalable(false);
    m_scene.DragSelectedScale(SceneTest::ObliqueView(), arrow, Vector(1.0f, 0, 0), true);
    m_object->GetScaleMatrix().GetScale(&sx, &sy, &sz);
    EXPECT_NEAR(sx, 1.0f, 1e-5) << "an unscalable object keeps its size";
}

TEST_F(GeometryDragTest, WheelTurnsAboutTheRingAsOneUndoStepEach)
{
    struct Row {
        const char* name;
        int type;
        float degrees; // the turn about the ring for a wheel delta of 20
    };
    // 0.05 degrees per step, negated below the upper jaw and again outside the left quadrants.
    const Row rows[] = {
        { "upper object outside the left quadrants", 0x20001, -1.0f },
        { "upper left tooth", 0x1500, 1.0f },
        { "lower left tooth", 0x11F00, -1.0f },
        { "lower right tooth", 0x12900, 1.0f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GeometryObject* object = row.type == 0x20001 ? m_object : Add(row.type);
        object->SetTransformation(Matrix());
        m_scene.SelectGeometryItem(row.type, true, nullptr);
        int handle = 16, delta = 20;
        const int steps = HistoryManager::Instance().GetUndoCount();
        Zelk::Geometry::RotateSelectedByWheel(m_scene, handle, delta);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
        const Matrix turned = object->GetMatrix();
        // Without this check, a wheel that did nothing would still pass the comparison after the
        // undo.
        EXPECT_FALSE(turned == Matrix());
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(object->GetMatrix() == Matrix());
        // The same turn made directly about the ring.
        object->SetSelectedAxis(16);
        object->RotateInLocalSpaceByAngle(row.degrees, nullptr, false);
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(object->GetMatrix()[i], turned[i], 1e-5) << i;
    }
}

TEST_F(GeometryDragTest, WheelTurnOnAnArrowOrWithoutSwitchesDoesNothing)
{
    // Handle 1 is an arrow, which the wheel can shift along but not turn about. With a ring the
    // turn still needs the manipulator switch, and a refused turn must not leave an empty undo
    // step.
    const Matrix start = m_object->GetMatrix();
    int arrow = 1, delta = 20;
    Zelk::Geometry::RotateSelectedByWheel(m_scene, arrow, delta);
    EXPECT_TRUE(m_object->GetMatrix() == start) << "an arrow is no ring";
    m_scene.SetManipulatorSwitch(1, false);
    int ring = 16;
    const int steps = HistoryManager::Instance().GetUndoCount();
    Zelk::Geometry::RotateSelectedByWheel(m_scene, ring, delta);
    EXPECT_TRUE(m_object->GetMatrix() == start);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}
