/*
 * Sets up small scenes, simulates presses and drags on their handles and gizmos, and checks which
 * handle answers, how far it moves and what undo restores. Most tests walk a table: a row's setUp
 * callback arranges a fresh Geometry, and the loop then presses at the row's point and compares
 * the resulting kind, index and axis. Drags follow a fixed order: CheckMoveAdditionalPoint grabs,
 * MoveAdditionalPoint moves, and MoveAdditionalPointFinished releases. The undo history, the
 * keyboard state and the application settings are singletons that outlive each scene, so tests
 * that depend on them reset them.
 */
#include "ArchFixtures.h"
#include "BracketFixtures.h"
#include "HandlePress.h"
#include "NullGeometryObserver.h"
#include "SceneEventLog.h"
#include "SceneFixtures.h"
#include "SceneTestItems.h"
#include "implants/ImplantFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/BigImageWithMatrix.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/StudyTabTools.h"
#include "zelk/utils/KeyboardState.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// The three points are not on one line and form a right angle with legs of 100. Their tripods are
// far enough apart for a press near one of them to be told from the others by its index.
void SetPlanePoints(Geometry& g)
{
    SceneTest::EditParameters(g, [&](auto& p) {
        p.planePoints = { Point(0, 0, 0), Point(100, 0, 0), Point(0, 100, 0) };
    });
}

// A drill-guide region whose single outline point (200, 200) is drawn on z = 1.
void SetDrillGuide(Geometry& g)
{
    // The first three points span the region's plane and the outline starts at entry 3, which is
    // why the tests expect index 3 for the only outline point.
    SceneTest::EditParameters(g, [](auto& p) {
        p.additionalPoints.points
            = { Point(150, 150, 0), Point(160, 150, 0), Point(150, 160, 0), Point(200, 200, 0) };
    });
    g.StartTools(TabTools::kDrillGuide);
    // Dragged outline points land on the region's lowered plane under the mouse.
    SceneTest::ArrangePickTool(g, PickTool::DrillGuideRegionPoints);
}

// Maps the frame's own position through its matrix to get a scene point. Rows add small offsets to
// this result, so they don't depend on where a new scene places its slice frames.
Point SliceFrameOrigin(Geometry& g, int frame)
{
    const auto& image = g.GetSliceFrame(frame);
    return image.GetPosition() * image.GetMatrix();
}

// One row of the priority table. The callback for the press point runs after setUp on the same
// scene, because some points are computed from slice frames. Rows that expect a miss leave kind,
// index and axis at 0.
struct Press {
    const char* name;
    std::function<void(Geometry&)> setUp;
    std::function<Point(Geometry&)> where;
    bool hit;
    int kind, index, axis;
};

} // namespace

TEST(GeometryHandlesTest, PressFindsTheHandleInPriorityOrder)
{
    // Presses lie 0.01 or less beside an arm, so that just one axis fits. For example, (100.01,
    // -10) is 0.01 off the vertical line through the point (100, 0) and 10 along it, giving index
    // 1 and axis 2. Kinds are written as plain numbers, so renumbering the handle constants breaks
    // these rows.
    const Press rows[] = {
        { "nothing set up", [](Geometry&) {}, [](Geometry&) { return Point(50, 0.01f, 0); }, false, 0, 0, 0 },
        { "Y arm of the second plane point", SetPlanePoints, [](Geometry&) { return Point(100.01f, -10, 0); },
            true, 1, 1, 2 },
        { "X arm of the first plane point", SetPlanePoints, [](Geometry&) { return Point(-10, 0.01f, 0); },
            true, 1, 0, 1 },
        { "two plane points are no handles",
            [](Geometry& g) {
                // The press is the one that hits in the row above. Only the missing third point
                // differs, so a hit here would mean that an incomplete plane already shows
                // handles.
                SceneTest::EditParameters(g, [&](auto& p) {
                    p.planePoints = { Point(0, 0, 0), Point(100, 0, 0) };
                });
            },
            [](Geometry&) { return Point(-10, 0.01f, 0); }, false, 0, 0, 0 },
        { "right condyle", [](Geometry& g) { g.SetArticulatorActive(true); },
            [](Geometry&) { return Point(35, 25.01f, 0); }, true, 2, 0, 1 },
        { "condyles hidden",
            [](Geometry& g) {
                // Articulator stays active and the press is the same as for the right condyle, so
                // the hidden flag alone must cause the miss.
                g.SetArticulatorActive(true);
                g.SetArticulatorHandlesHidden(true);
            },
            [](Geometry&) { return Point(35, 25.01f, 0); }, false, 0, 0, 0 },
        { "incisal point without jaw motion", [](Geometry& g) { g.SetArticulatorActive(true); },
            [](Geometry&) { return Point(-10, -14.99f, 0); }, false, 0, 0, 0 },
        { "incisal point with jaw motion",
            [](Geometry& g) {
                g.SetArticulatorActive(true);
                // Jaw motion is the only difference from the row before, where the same press
                // finds nothing. The incisal point is reported under the condyles' kind 2, as
                // index 2.
                g.SetHasJawMotion(true);
            },
            [](Geometry&) { return Point(-10, -14.99f, 0); }, true, 2, 2, 1 },
        { "upper arch-positioning point",
            [](Geometry& g) {
                SceneTest::EditParameters(
                    g, [&](auto& p) { p.archPositioningPoints[1] = Point(300, 300, 0); });
                g.SetArchPositioningMode(0, true);
            },
            [](Geometry&) { return Point(300.01f, 299.5f, 0); }, true, 20, 1, 2 },
        { "lower arch-positioning point",
            [](Geometry& g) {
                // Both arches share one list. Entry 6 comes back as index 2 of kind 21, so the
                // lower arch's entries begin at 4 and the index is counted within the arch.
                SceneTest::EditParameters(
                    g, [&](auto& p) { p.archPositioningPoints[6] = Point(300, 300, 0); });
                g.SetArchPositioningMode(1, true);
            },
            [](Geometry&) { return Point(299.5f, 300.01f, 0); }, true, 21, 2, 1 },
        { "arch-positioning points not picked yet",
            [](Geometry& g) {
                // Both modes are on but no point has been set. The press is where the X arm of a
                // point at the origin would be, so unset entries must not answer as if they had
                // been placed there.
                g.SetArchPositioningMode(0, true);
                g.SetArchPositioningMode(1, true);
            },
            [](Geometry&) { return Point(-0.5f, 0.01f, 0); }, false, 0, 0, 0 },
        { "drill-guide outline point", SetDrillGuide, [](Geometry&) { return Point(200.005f, 200, 0); }, true,
            8, 3, 0 },
        { "hidden slice-frame handle", [](Geometry&) {},
            [](Geometry& g) { return SliceFrameOrigin(g, 2) + Vector(10, 0.01f, 0); }, false, 0, 0, 0 },
        { "slice-frame handle", [](Geometry& g) { g.GetSliceFrameHandle(2).SetShown(true); },
            [](Geometry& g) { return SliceFrameOrigin(g, 2) + Vector(0.01f, 10, 0); }, true, 17, 2, 2 },
        { "plane point wins over a slice frame under it",
            [](Geometry& g) {
                // Makes two handles overlap. The plane point sits 10 to the right of the frame's
                // origin and the press 5 to the right, so it is on the arm running left from the
                // plane point and also on the frame's own X arm.
                g.GetSliceFrameHandle(0).SetShown(true);
                const Point o = SliceFrameOrigin(g, 0);
                SceneTest::EditParameters(g, [&](auto& p) {
                    p.planePoints = { o + Vector(10, 0, 0), Point(500, 500, 0), Point(600, 500, 0) };
                });
            },
            [](Geometry& g) { return SliceFrameOrigin(g, 0) + Vector(5, 0.01f, 0); }, true, 1, 0, 1 },
    };
    for (const Press& row : rows) {
        SCOPED_TRACE(row.name);
        // A new scene for each row keeps tabs, modes and shown handles of one row from reaching
        // the next.
        Geometry scene;
        row.setUp(scene);
        ExpectHandlePress(scene, row.where(scene), row.hit, row.kind, row.index, row.axis);
    }
}

TEST(GeometryHandlesTest, MouseOverWritesTheAxisButGrabsNothing)
{
    Geometry scene;
    SetPlanePoints(scene);
    // The last argument marks a mouse-over instead of a press. The call still returns true and
    // stores the axis for the point hit, but the kind must stay at NoHandle, since a later move
    // would otherwise drag something.
    EXPECT_TRUE(scene.CheckMoveAdditionalPoint(100.01f, -10, Matrix(), 800, 600, true));
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle);
    EXPECT_EQ(scene.GetHandleState().axis, 2);
}

TEST(GeometryHandlesTest, TheGlobalMatrixPlacesTheTripods)
{
    Geometry scene;
    SetPlanePoints(scene);
    // Points are stored in scene coordinates and drawn through the global matrix.
    SceneTest::EditParameters(scene, [](auto& p) { p.globalMatrix.Translate(0, 0, 50); });
    EXPECT_TRUE(scene.CheckMoveAdditionalPoint(-10, 0.01f, Matrix(), 800, 600, false));
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::PlanePointHandle);
}

namespace {

// One row of the drag table. The delta is passed again on each of the three moves, so expected
// positions are the start plus three times the part that the handle uses. The check also receives
// the matrix of slice frame 1 from before the drag.
struct Drag {
    const char* name;
    std::function<void(Geometry&)> setUp;
    Point press;
    Vector delta;
    std::function<void(Geometry&, const Matrix& frameBefore)> checkMoved;
};

} // namespace

// Each kind: press, three moves, release: one undo step, and undo puts the handle back.
TEST(GeometryHandlesTest, EachKindDraggedAndReleasedIsOneUndoStep)
{
    const Drag rows[] = {
        { "plane point along Y", SetPlanePoints, Point(100.01f, -10, 0), Vector(5, 2, 7),
            [](Geometry& g, const Matrix&) {
                // The Y arm was grabbed, so only the y part of the delta counts: 0 + 3 * 2 = 6.
                // The 5 in x and the 7 in z must be dropped.
                EXPECT_EQ(g.GetParameters().planePoints[1], Point(100, 6, 0));
            } },
        { "condyle along X", [](Geometry& g) { g.SetArticulatorActive(true); }, Point(35, 25.01f, 0),
            Vector(1, 0, 0),
            [](Geometry& g, const Matrix&) { EXPECT_EQ(g.GetArticulator().rightCondylePoint.x, 48.0f); } },
        { "arch-positioning point",
            [](Geometry& g) {
                SceneTest::EditParameters(
                    g, [&](auto& p) { p.archPositioningPoints[1] = Point(300, 300, 0); });
                g.SetArchPositioningMode(0, true);
            },
            Point(300.01f, 299.5f, 0), Vector(1, 1, 1),
            [](Geometry& g, const Matrix&) {
                // Unlike a plane point, this one follows the whole delta although the press was on
                // its Y arm: three steps of (1, 1, 1) take (300, 300, 0) to (303, 303, 3).
                EXPECT_EQ(g.GetParameters().archPositioningPoints[1], Point(303, 303, 3));
            } },
        { "drill-guide outline point", SetDrillGuide, Point(200.005f, 200, 0), Vector(0, 0, 0),
            [](Geometry& g, const Matrix&) {
                // With a zero delta the point can only follow the mouse. The last move ends at
                // 200.005 + 30 = 230.005, and the point lands there exactly, without keeping the
                // 0.005 gap between the press and its old position.
                const Point moved = g.GetParameters().additionalPoints.points[3];
                EXPECT_NEAR(moved.x, 230.005f, 1e-3f);
                EXPECT_EQ(moved.y, 200.0f);
            } },
        { "slice frame along Y", [](Geometry& g) { g.GetSliceFrameHandle(1).SetShown(true); }, Point(0, 0, 0),
            Vector(4, 2, 4),
            [](Geometry& g, const Matrix& frameBefore) {
                // Only the y part of (4, 2, 4) may reach the frame, so three moves shift its
                // translation by 6 in y.
                Point before;
                frameBefore.GetTranslation(before);
                Point after;
                g.GetSliceFrame(1).GetMatrix().GetTranslation(after);
                EXPECT_EQ(after, before + Point(0, 6, 0));
            } },
    };
    for (const Drag& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared before setUp runs, so the count of 1 checked below also shows that arranging the
        // scene recorded no step of its own.
        HistoryManager::Instance().Clear();
        {
            Geometry scene;
            row.setUp(scene);
            Point press = row.press;
            // The row can't hold this press as a constant, because the frame's origin is known
            // only once the scene exists. The shown handle of frame 1 identifies the slice-frame
            // row.
            if (scene.GetSliceFrameHandle(1).IsShown())
                press = SliceFrameOrigin(scene, 1) + Vector(0.01f, 10, 0);
            // Both values are copies, so the drag can't change what the undo result is compared
            // with.
            const Zelk::Geometry::GeometryParameters before = scene.GetParameters();
            const Matrix frameBefore = scene.GetSliceFrame(1).GetMatrix();
            // A failed grab ends the whole test, including the remaining rows, since moves without
            // a grabbed handle would prove nothing.
            ASSERT_TRUE(scene.CheckMoveAdditionalPoint(press.x, press.y, Matrix(), 800, 600, false));
            for (int move = 0; move < 3; ++move) {
                const Point to(press.x + 10.0f * static_cast<float>(move + 1), press.y, 0);
                // The start stays at the press point while the end advances by 10 per move. The
                // last argument is true only for the first move of the drag.
                scene.MoveAdditionalPoint(Matrix(), press, to, row.delta, move == 0);
            }
            scene.MoveAdditionalPointFinished();
            // Releasing must let go of the handle, so that a later move can't continue this drag.
            EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::NoHandle);
            row.checkMoved(scene, frameBefore);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
            HistoryManager::Instance().Undo();
            // All five values are compared in each row, including those that the row's handle
            // doesn't move, so undo must neither miss the dragged value nor disturb another one.
            EXPECT_EQ(scene.GetParameters().planePoints, before.planePoints);
            EXPECT_EQ(scene.GetArticulator().rightCondylePoint, before.articulator.rightCondylePoint);
            EXPECT_EQ(scene.GetParameters().archPositioningPoints[1], before.archPositioningPoints[1]);
            EXPECT_EQ(scene.GetParameters().additionalPoints.points, before.additionalPoints.points);
            EXPECT_EQ(scene.GetSliceFrame(1).GetMatrix(), frameBefore);
            // The recorded steps act on this scene and the history outlives it, so they are
            // dropped while the scene still exists.
            HistoryManager::Instance().Clear();
        }
    }
}

TEST(GeometryHandlesTest, CondylesStopAtTheMidline)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    scene.SetArticulatorActive(true);
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(35, 25.01f, Matrix(), 800, 600, false));
    // The right condyle starts at x = 45. A delta of -50 would take it across to -5, but it is
    // held at 5, on its own side. The mouse positions are left at their defaults because condyles
    // move by the delta.
    scene.MoveAdditionalPoint(Matrix(), Point(), Point(), Vector(-50, 0, 0), true);
    EXPECT_EQ(scene.GetArticulator().rightCondylePoint.x, 5.0f);
    EXPECT_TRUE(scene.IsArticulatorDragging());
    // The accumulator counts the change actually made.
    EXPECT_FLOAT_EQ(scene.GetArticulatorDragAccumulator(), 40.0f);
    scene.MoveAdditionalPointFinished();
    EXPECT_FALSE(scene.IsArticulatorDragging());

    // The left condyle mirrors the right one: it starts at -45, the press is 10 to the left of it,
    // and a delta of 50 would give 5 but has to end at -5.
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(-55, 25.01f, Matrix(), 800, 600, false));
    EXPECT_EQ(scene.GetHandleState().index, 1);
    scene.MoveAdditionalPoint(Matrix(), Point(), Point(), Vector(50, 0, 0), true);
    EXPECT_EQ(scene.GetArticulator().leftCondylePoint.x, -5.0f);
    scene.MoveAdditionalPointFinished();
    HistoryManager::Instance().Clear();
}

TEST(GeometryHandlesTest, APressWithoutMovesRecordsNothing)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    SetPlanePoints(scene);
    ASSERT_TRUE(scene.CheckMoveAdditionalPoint(100.01f, -10, Matrix(), 800, 600, false));
    // A full press and release without a move in between must not leave an empty undo step.
    scene.MoveAdditionalPointFinished();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Screen position of a point given in the identity gizmo frame of the test items.
Point OnGizmo(float sagittal, float axial, float coronal)
{
    // Arguments are in gizmo order: sagittal goes to x, axial to y and coronal to negated z. The
    // view then turns the point into a screen position, of which callers use x and y.
    return Point(sagittal, axial, -coronal) * SceneTest::ObliqueView();
}

// The scene calls this to learn an item's id. A null item or one of another type fails the cast
// and gives -1, which matches neither of the ids selected in the tests, 7 and 8.
int GroupId(const Zelk::Geometry::Moveable* item)
{
    const auto* group = dynamic_cast<const SceneTest::TestGroup*>(item);
    return group ? group->GetId() : -1;
}

// A lock set in an earlier session is in force when the study is opened again.
void LockAsReopened(Geometry& scene, void (Geometry::*setLock)(const std::string&, const std::string&))
{
    // The lock is set on a separate scene and only its stored digests are carried over. The scene
    // under test never has the setter called on it, so the digests alone must put the lock in
    // force.
    Geometry earlier;
    (earlier.*setLock)("secret", "");
    scene.SetStoredLockDigests(earlier.GetStoredLockDigests());
}

// Switches the custom gizmo design off for the duration of a test. The setting is shared by the
// whole process, and TearDown sets it to true whatever it was before, so that is the value later
// tests see.
class GizmoPressTest : public ::testing::Test {
protected:
    void SetUp() override { Settings::Instance().SetCustomGizmosDesign(false); }
    void TearDown() override
    {
        Settings::Instance().SetCustomGizmosDesign(true);
        HistoryManager::Instance().Clear();
    }
};

} // namespace

TEST_F(GizmoPressTest, SelectedGroupGizmoOnlyWhereTheSceneAllowsMoving)
{
    // The first row is the working case and expects part 1. Each other row changes one condition
    // under the same press and expects 0, so a failing row names the condition that was ignored.
    const struct {
        const char* name;
        std::function<void(Geometry&)> setUp;
        int part;
    } rows[] = {
        { "arrow of the selected group", [](Geometry&) {}, 1 },
        { "no mouse-move switch on", [](Geometry& g) { g.SetManipulatorSwitch(1, false); }, 0 },
        { "arches tab shown", [](Geometry& g) { g.StartTools(TabTools::kArches); }, 0 },
        { "brackets tab shown", [](Geometry& g) { g.StartTools(TabTools::kBrackets); }, 0 },
        { "object movement lock", [](Geometry& g) { LockAsReopened(g, &Geometry::SetObjectMovementLock); },
            0 },
        { "group locked against moving",
            [](Geometry& g) { g.GetGroups()[0]->GetMoveableParameters().movementLocked = true; }, 0 },
        { "another group selected",
            [](Geometry& g) { SceneTest::EditParameters(g, [&](auto& p) { p.selectedGroupId = 8; }); }, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        // Lives on the stack and is declared after the scene, so it is destroyed first. That is
        // why it has to be removed from the scene at the end of each pass.
        SceneTest::TestGroup group(&scene, 7);
        scene.AddGroup(&group);
        scene.SetGroupIdReader(&GroupId);
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedGroupId = 7; });
        scene.SetManipulatorSwitch(1, true);
        // Runs after the defaults above, because rows override them: one switches the manipulator
        // off again and another selects group 8.
        row.setUp(scene);
        const Point press = OnGizmo(5, 0, 0);
        EXPECT_EQ(
            scene.CheckMoveSelectionAxis(SceneTest::ObliqueView(), press.x, press.y, true, false), row.part);
        scene.RemoveItem(&group);
    }
}

TEST_F(GizmoPressTest, SelectedImplantGizmoAnswersItsAxis)
{
    const struct {
        const char* name;
        std::function<void(Geometry&, SceneTest::TestItem&)> setUp;
        Point press;
        int axis;
    } rows[] = {
        { "first arrow", [](Geometry&, SceneTest::TestItem&) {}, OnGizmo(5, 0, 0), 1 },
        { "off the gizmo", [](Geometry&, SceneTest::TestItem&) {}, Point(-0.04f, -0.1f, 0), 0 },
        { "hidden implant",
            [](Geometry&, SceneTest::TestItem& i) { i.GetMoveableParameters().visible = false; },
            OnGizmo(5, 0, 0), 0 },
        { "every implant layer off",
            [](Geometry& g, SceneTest::TestItem&) {
                // Turns off layers 0 to 5 in turn, so no layer is left on which the implant could
                // be shown.
                for (int layer = 0; layer < 6; ++layer)
                    SceneTest::EditParameters(g, [&](auto& p) { p.implantLayers[layer] = false; });
            },
            OnGizmo(5, 0, 0), 0 },
        { "no implant selected", [](Geometry& g, SceneTest::TestItem&) { SceneTest::ArrangeSelectedImplant(g, 3); },
            OnGizmo(5, 0, 0), 0 },
        { "implant movement lock",
            [](Geometry& g, SceneTest::TestItem&) { LockAsReopened(g, &Geometry::SetImplantsMovementLock); },
            OnGizmo(5, 0, 0), 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        // The scene takes ownership together with the deleter. It keeps the item as a Moveable, so
        // the deleter casts it back to the type that was allocated. The raw pointer is used only
        // while the scene is alive.
        auto* implant = new SceneTest::TestItem(&scene, 1);
        scene.AddImplant(
            implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<SceneTest::TestItem*>(item); });
        row.setUp(scene, *implant);
        EXPECT_EQ(
            scene.CheckMoveImplantAxis(SceneTest::ObliqueView(), row.press.x, row.press.y, true), row.axis);
    }
}

namespace {

// Provides a scene with one selected tooth, a cube around the origin, ready for the
// keyboard-assisted grab. Each test gets its own fixture object and thus its own scene, whereas
// the keys and the undo history are shared.
class SetupGrabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.SetSetupTranslationStep(1000);
        tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(3));
        SceneFixtures::FillCube(*tooth, 5.0f, Point(0, 0, 0));
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = tooth->GetType(); });
    }
    // Runs even when an assertion ends the test early, so no held key leaks into later tests. The
    // history is cleared while the scene member still exists.
    void TearDown() override
    {
        Press(Qt::Key_Shift, false);
        Press(Qt::Key_Control, false);
        HistoryManager::Instance().Clear();
    }
    // Inside the fixture and its tests this name hides the Press struct declared earlier in the
    // same namespace.
    static void Press(int key, bool down) { Zelk::Utils::KeyboardState::Instance().SetPressed(key, down); }
    static Matrix View()
    {
        Matrix view;
        view.Scale(0.1f, 0.1f, 0.1f);
        return view;
    }
    // The view scales by 0.1, so the press at 0.01 meets the tooth at about 0.1 in scene units,
    // near the middle of the cube. The final false makes it a real press instead of a mouse-over.
    bool Grab() { return scene.CheckMoveAdditionalPoint(0.01f, 0.01f, View(), 800, 600, false); }

    Geometry scene;
    GeometryObject* tooth = nullptr;
};

} // namespace

TEST_F(SetupGrabTest, ExactlyOneOfShiftAndCtrlGrabsTheSelectedTooth)
{
    EXPECT_FALSE(Grab()) << "no key held";
    Press(Qt::Key_Shift, true);
    Press(Qt::Key_Control, true);
    EXPECT_FALSE(Grab()) << "both keys held";
    // Ctrl is now the only key held, and the same press that failed with both keys must succeed.
    Press(Qt::Key_Shift, false);
    ASSERT_TRUE(Grab());
    EXPECT_EQ(scene.GetHandleState().kind, Zelk::Geometry::Geometry::SetupToothHandle);
    // For a grabbed tooth the index holds the object's type, not a position in a list.
    EXPECT_EQ(scene.GetHandleState().index, tooth->GetType());
    EXPECT_EQ(scene.GetHandleState().axis, 2);

    // Ctrl is still down and the cube hasn't moved, so the changed selection is the only reason
    // for the grab to fail.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0; });
    EXPECT_FALSE(Grab()) << "a tooth that is not selected";
}

TEST_F(SetupGrabTest, ANearerObjectInFrontCancelsTheGrab)
{
    Press(Qt::Key_Control, true);
    GeometryObject* front = SceneFixtures::AddObject(scene, 0x20001);
    // Smaller depths are nearer: the square at z = -8 lies in front of the cube.
    SceneFixtures::FillSquare(*front, 5.0f, 0, 0, -8.0f);
    EXPECT_FALSE(Grab());
    // Hiding the square without removing it brings the grab back, so only visible objects may
    // block the tooth behind them.
    front->GetObjectParameters().visible = false;
    EXPECT_TRUE(Grab());
}

TEST_F(SetupGrabTest, CtrlDragMovesTheToothInOneUndoStep)
{
    Press(Qt::Key_Control, true);
    ASSERT_TRUE(Grab());
    const Matrix before = tooth->GetObjectParameters().transformation;
    // The delta is zero, so the tooth can move only by the mouse positions. Each move starts where
    // the previous one ended, and only the first is flagged as the start of the drag.
    scene.MoveAdditionalPoint(View(), Point(0, 0, 0), Point(0.1f, 0, 0), Vector(), true);
    scene.MoveAdditionalPoint(View(), Point(0.1f, 0, 0), Point(0.2f, 0, 0), Vector(), false);
    scene.MoveAdditionalPoint(View(), Point(0.2f, 0, 0), Point(0.3f, 0, 0), Vector(), false);
    scene.MoveAdditionalPointFinished();
    EXPECT_NE(tooth->GetObjectParameters().transformation, before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(tooth->GetObjectParameters().transformation, before);
}

namespace {

// Labels are measured 8 pixels per character.
class LabelObserver : public SceneTest::NullGeometryObserver {
public:
    int GetTextWidth(const std::wstring& text) override { return 8 * static_cast<int>(text.size()); }
};

// Two region-note labels stacked at (-0.5, 0) on a 400 x 400 view.
void ShowNotes(Geometry& g)
{
    for (std::uint8_t number : { 4, 9 }) {
        Zelk::Notes::RegionNote* note = g.AddRegionNote(number);
        note->body = L"note";
        note->region = true;
        note->position = Point(-0.5f, 0.0f, 0.0f);
    }
    g.StartTools(TabTools::kNotes);
}

// Tooth 3 behind its bracket and motion appliance, whose gizmos answer at (0, 0.05) on screen;
// the bracket's axis and long-axis points lie on the x axis at 20 and 30.
void SeatAppliances(Geometry& g)
{
    BracketFixtures::AddTooth(g, 3);
    Zelk::Brackets::BracketSettings& s = BracketFixtures::AddBracket(g, 3)->GetSettings();
    // The axis points and the long-axis points share the same places on purpose. Under the 0.1
    // view the one at x = 30 is pressed at 3.0 and the one at 20 at 2.0, and the reported kind
    // tells which of the two sets was live.
    s.axisPoints[0].position = Point(20, 0, 0);
    s.axisPoints[1].position = Point(30, 0, 0);
    s.longAxisPoints[0] = Point(20, 0, 0);
    s.longAxisPoints[1] = Point(30, 0, 0);
    BracketFixtures::AddMotion(g, 3);
}

void ShowContourTooth(Geometry& g)
{
    SeatAppliances(g);
    g.StartTools(TabTools::kContour);
    // The contour needs an entry under the same tooth number that is made current on the next
    // step.
    g.GetToothContourMap()[3] = std::make_shared<Zelk::Contours::ToothContour>(&g);
    SceneTest::EditParameters(g, [&](auto& p) { p.currentContourTooth = 3; });
    g.SetModelState(3, nullptr);
}

// Showing the brackets tab is not enough on its own: the picked tooth decides whose bracket
// carries the gizmo.
void PickBracketTooth(Geometry& g)
{
    SeatAppliances(g);
    g.StartTools(TabTools::kBrackets);
    SceneTest::EditParameters(g, [&](auto& p) { p.pickedTooth = 3; });
}

// Set-up movement with Ctrl held and tooth 3 selected; the bracket stays out of the brackets tab.
void HoldSetupTooth(Geometry& g)
{
    SeatAppliances(g);
    g.SetSetupTranslationStep(1000);
    // The selection takes an object type, whereas the picked tooth is a plain tooth number, so the
    // same tooth is written in two forms.
    SceneTest::EditParameters(g, [&](auto& p) { p.selectedObjectType = BracketFixtures::ToothType(3); });
    SceneTest::EditParameters(g, [&](auto& p) { p.pickedTooth = 3; });
    Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Control, true);
}

// The selected implant in front of tooth 3, grabbed with Ctrl.
void HoldImplant(Geometry& g)
{
    // Also leaves tooth 3 selected and Ctrl held, so the implant is grabbed with a tooth behind it
    // that could answer too.
    HoldSetupTooth(g);
    ImplantFixtures::AddImplant(g);
    SceneTest::ArrangeSelectedImplant(g, 0);
}

// One row of the family table. There is no field for a miss, because each row must hit. The viewed
// flag has to match the units of the press point: with the 0.1 view, (0, 0.05) means (0, 0.5) in
// the scene.
struct FamilyPress {
    const char* name;
    std::function<void(Geometry&)> setUp;
    bool scaledView; // the 0.1 view of the appliance and implant fixtures, else identity
    Point at;
    int kind, index, axis;
};

class HandleFamilyOrderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Control, false);
        HistoryManager::Instance().Clear();
    }
};

} // namespace

// Each family answers on its own, and where two answer at one point the earlier family wins.
TEST_F(HandleFamilyOrderTest, PressTakesTheFirstFamilyThatAnswers)
{
    constexpr int kWholeArch = Zelk::Arches::Arch::kWholeArch;
    // The expected numbers are the kinds of the handle families. The rows further down put two
    // families under one press, often reusing a press from the upper rows, so the kind shows which
    // family was asked first.
    const FamilyPress rows[] = {
        { "region-note label, the later note on top", ShowNotes, false, Point(-0.45f, 0.02f, 0), 3, 1, 0 },
        { "upper arch-curve point", ArchFixtures::ShowCurves, false, Point(20.005f, 10, 0), 15, 1, 2 },
        { "whole upper arch", ArchFixtures::ShowArches, false, Point(50, -20.005f, 0), 4, kWholeArch, 0 },
        { "bracket axis point of the contour tooth", ShowContourTooth, true, Point(3.0f, -0.35f, 0), 6, 1, 2 },
        { "bracket long-axis point while roots are adjusted",
            [](Geometry& g) {
                ShowContourTooth(g);
                g.SetRootsAdjustment(true);
            },
            true, Point(2.0f, -0.35f, 0), 19, 0, 2 },
        { "long-axis point of the picked tooth's bracket",
            [](Geometry& g) {
                // A picked tooth alone offers the bracket gizmo. Marking it as measured and
                // turning the axis handles on sets up the long-axis points for this press.
                PickBracketTooth(g);
                g.GetToothBracket(3)->GetSettings().toothMeasured = 1;
                g.SetBracketAxisHandles(true);
            },
            true, Point(3.0f, -0.35f, 0), 14, 1, 2 },
        { "bracket gizmo of the picked tooth", PickBracketTooth, true, Point(0, 0.05f, 0), 7, 0, 4 },
        { "motion appliance gizmo",
            [](Geometry& g) {
                SeatAppliances(g);
                g.StartTools(TabTools::kMotion);
                SceneTest::EditParameters(g, [&](auto& p) { p.currentMotionTooth = 3; });
            },
            true, Point(0, 0.05f, 0), 18, 0, 4 },
        { "selected tooth with Ctrl", HoldSetupTooth, true, Point(0, 0.05f, 0), 10, BracketFixtures::ToothType(3),
            2 },
        { "selected implant with Ctrl", HoldImplant, true, Point(0, 0.05f, 0), 13, 0, 2 },

        { "plane point over a region-note label",
            [](Geometry& g) {
                ShowNotes(g);
                SceneTest::EditParameters(g, [&](auto& p) {
                    // The first plane point lies at the height of the press and 10.45 to its
                    // right, so its X arm crosses the label. The other two are far away and can't
                    // interfere.
                    p.planePoints = { Point(10, 0.02f, 0), Point(500, 500, 0), Point(600, 500, 0) };
                });
            },
            false, Point(-0.45f, 0.02f, 0), 1, 0, 1 },
        { "region-note label over an arch-curve point",
            [](Geometry& g) {
                ArchFixtures::ShowCurves(g);
                // Moves the first curve point exactly onto the press, which is also inside the
                // note label, so the curve would win if it were asked first.
                g.GetUpperArchCurve()->Points = { Point(-0.45f, 0.02f, 0), Point(20, 10, 0) };
                ShowNotes(g);
            },
            false, Point(-0.45f, 0.02f, 0), 3, 1, 0 },
        { "arch over the bracket gizmo",
            [](Geometry& g) {
                PickBracketTooth(g);
                // Arches shown beside the contour tab leave the bracket gizmo live.
                ArchFixtures::GiveArchesForms(g);
                // The press meets the scene at (0, 0.5), which is 50 to the right of this position
                // and at the same height. This puts the arch under the spot where the bracket
                // gizmo answers.
                g.GetUpperArch()->Parameters.Position = Point(-50, 0.5f, 0);
                g.SetArchesShown(true);
                g.StartTools(TabTools::kContour);
            },
            true, Point(0, 0.05f, 0), 4, kWholeArch, 0 },
        { "bracket gizmo over the Ctrl tooth grab",
            [](Geometry& g) {
                HoldSetupTooth(g);
                // The tooth is already picked, but its bracket isn't shown outside the brackets
                // tab. Showing it puts the gizmo over the tooth, where the same press otherwise
                // gives the Ctrl grab of kind 10.
                SceneTest::Unrecorded(ParametersOf(g), [&](auto& s) { s.SetBracketsShown(true); });
                g.StartTools(TabTools::kContour);
            },
            true, Point(0, 0.05f, 0), 7, 0, 4 },
        { "motion appliance gizmo over the Ctrl implant grab",
            [](Geometry& g) {
                HoldImplant(g);
                // Without this tab and the current motion tooth, the same press grabs the implant
                // as kind 13.
                g.StartTools(TabTools::kMotion);
                SceneTest::EditParameters(g, [&](auto& p) { p.currentMotionTooth = 3; });
            },
            true, Point(0, 0.05f, 0), 18, 0, 4 },
        { "drill-guide outline point over the Ctrl tooth grab",
            [](Geometry& g) {
                HoldSetupTooth(g);
                SceneTest::EditParameters(g, [](auto& p) {
                    // The three plane points stay near (10, 10), away from the press, while the
                    // outline point at (0, 0.5) falls right under it in the 0.1 view.
                    p.additionalPoints.points
                        = { Point(10, 10, 0), Point(11, 10, 0), Point(10, 11, 0), Point(0, 0.5f, 0) };
                });
                g.StartTools(TabTools::kDrillGuide);
            },
            true, Point(0, 0.05f, 0), 8, 3, 0 },
    };
    for (const FamilyPress& row : rows) {
        SCOPED_TRACE(row.name);
        // Declared before the scene so that it is destroyed after it, since the scene is given its
        // address.
        LabelObserver labels;
        Geometry scene;
        scene.AddObserver(&labels);
        row.setUp(scene);
        const Matrix view = row.scaledView ? BracketFixtures::View() : Matrix();
        EXPECT_TRUE(scene.CheckMoveAdditionalPoint(row.at.x, row.at.y, view, 400, 400, false));
        EXPECT_EQ(scene.GetHandleState().kind, row.kind);
        EXPECT_EQ(scene.GetHandleState().index, row.index);
        EXPECT_EQ(scene.GetHandleState().axis, row.axis);
        // Some rows hold Ctrl, and the key state is shared, so it is released before the next row.
        // The checks above don't end the test on failure, so this line is reached for each row.
        Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Control, false);
    }
}
