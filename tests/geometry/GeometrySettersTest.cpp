/*
 * Checks the scene's setters for three things: whether a call counts as a change, which
 * notifications go out in which order, and how many undo steps it leaves. The fixture clears the
 * shared history around each test and logs the events of one scene, while the table test builds a
 * new scene for each row. Recurring cases are a repeated value, a value out of range, a call
 * inside an unrecorded gesture and a call that writes into a caller's history set.
 */
#include "support/SceneParameters.h"
#include "SceneEventLog.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;
using Events = std::vector<std::string>;

namespace {

class GeometrySettersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&log);
    }
    // Runs before the fixture's members are destroyed, so no step outlives the scene it was
    // recorded on.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Counts the steps since the last Clear, which SetUp makes the start of the test.
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    Geometry scene;
    SceneTest::EventLog log;
};

} // namespace

// Each setter is called once with the value it already holds, then once with a new one.
TEST_F(GeometrySettersTest, ChangeTestUndoAndNotifications)
{
    // With change false, a row must pass the value a new scene already holds, such as true for the
    // tooth position or -1 for the picture index; a changed default would break the row. Collision
    // detection is the exception among the repeats: it sends its events even for the same value,
    // yet records no step.
    const struct {
        const char* name;
        std::function<void(Geometry&, bool change)> set;
        Events sameEvents;
        Events changeEvents;
        int changeSteps;
    } rows[] = {
        { "tooth position from", [](Geometry& g, bool c) { g.SetToothPositionFrom(!c); }, {}, { "CC", "RP" }, 1 },
        { "stripping for all teeth", [](Geometry& g, bool c) { g.SetStrippingForAllTeeth(c); }, {},
            { "CC", "RP" }, 1 },
        { "collision detection goes on to its follow-up",
            [](Geometry& g, bool c) { g.SetCollisionDetection(c); }, { "CC", "RP" }, { "CC", "RP" }, 1 },
        { "attachments disabled", [](Geometry& g, bool c) { g.SetAttachmentsDisabled(c); }, {},
            { "MD", "CC", "RP" }, 1 },
        { "negative attachments disabled", [](Geometry& g, bool c) { g.SetNegativeAttachmentsDisabled(c); },
            {}, { "MD", "CC", "RP" }, 1 },
        { "implant layer switch", [](Geometry& g, bool c) { g.SetImplantLayerSwitch(2, c); }, {},
            { "CC", "RP" }, 1 },
        { "front X-ray picture index",
            [](Geometry& g, bool c) { g.SetFrontXRayPictureIndex(c ? 3 : -1); }, {},
            { "MD", "CC", "RP" }, 1 },
        { "front X-ray X within the tolerance is no change",
            [](Geometry& g, bool c) { g.SetFrontXRayPictureX(c ? 0.002f : 0.0005f); }, {},
            { "MD", "CC", "RP" }, 1 },
        { "front X-ray rotation",
            [](Geometry& g, bool c) { g.SetFrontXRayPictureRotation(c ? 5.0f : 0.0f); }, {},
            { "MD", "CC", "RP" }, 1 },
        { "rotate-around condyle",
            [](Geometry& g, bool c) { g.SetArticulatorRotateAround(c ? 2 : 1, nullptr); }, {},
            { "CC", "RP" }, 1 },
        { "picture plane", [](Geometry& g, bool c) { g.SetPicturePlane(1, c ? 4 : -1, c, nullptr); },
            {}, { "MD", "CC", "RP" }, 1 },
        { "contour tab shown by the tab itself",
            [](Geometry& g, bool c) {
                namespace TabTools = Zelk::Studies::TabTools;
                // Ending tools that were never started is the call without change. Starting them
                // notifies but is not undoable, hence 0 steps.
                c ? g.StartTools(TabTools::kContour) : g.EndTools(TabTools::kContour);
            }, {},
            { "CC", "RP" }, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A scene of its own gives each row the defaults, untouched by earlier rows.
        Geometry fresh;
        SceneTest::EventLog events;
        fresh.AddObserver(&events);
        HistoryManager::Instance().Clear();

        row.set(fresh, false);
        EXPECT_EQ(events.events, row.sameEvents);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

        // The first call may have sent events, as collision detection does, and they must not
        // count towards the second.
        events.events.clear();
        row.set(fresh, true);
        EXPECT_EQ(events.events, row.changeEvents);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), row.changeSteps);
        HistoryManager::Instance().Clear();
    }
}

// Undo runs backwards: the layer switch goes first while the stripping flag stays on, and the
// second undo takes that too. One redo then restores only the stripping flag.
TEST_F(GeometrySettersTest, UndoBringsTheValueBack)
{
    scene.SetStrippingForAllTeeth(true);
    scene.SetImplantLayerSwitch(1, true);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().implantLayers[1]);
    EXPECT_TRUE(scene.GetParameters().strippingForAllTeeth);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().strippingForAllTeeth);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(scene.GetParameters().strippingForAllTeeth);
}

// Layers 0 to 5 exist; -1 and 6 are the nearest values outside. Comparing all six with a copy
// shows that a refused index did not land in a neighbouring layer.
TEST_F(GeometrySettersTest, ImplantLayerSwitchOutsideTheLayersIsRefused)
{
    const GeometryParameters before = scene.GetParameters();
    for (int layer : { -1, 6 })
        scene.SetImplantLayerSwitch(layer, true);
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(scene.GetParameters().implantLayers[layer], before.implantLayers[layer]);
    EXPECT_EQ(Steps(), 0);
}

// The size is clamped to 0 to 10 before it is compared with the current one. So 15 is stored as
// 10, 12 also becomes 10 and is no change, and -4 becomes 0.
TEST_F(GeometrySettersTest, ConeSizeIsClampedAndRecordedUnderItsRule)
{
    scene.SetConeSize(15);
    EXPECT_EQ(scene.GetParameters().coneSize, 10);
    EXPECT_EQ(Steps(), 1);
    scene.SetConeSize(12);
    EXPECT_EQ(Steps(), 1) << "the same size after the clamp is no change";
    scene.SetConeSize(-4);
    EXPECT_EQ(scene.GetParameters().coneSize, 0);
    EXPECT_EQ(Steps(), 2);
    // Three calls give two runs of four events, because the call with 12 sent nothing.
    EXPECT_EQ(log.events, (Events { "MD", "GC", "CC", "RP", "MD", "GC", "CC", "RP" }));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().coneSize, 10);
}

// An empty plane holds -1. Resetting planes that are all empty sets the picture flag without a
// step or an event; after plane 2 is given 7, the reset is a real change and makes the second
// step.
TEST_F(GeometrySettersTest, PicturePlanesAlreadyEmptyOnlyTakeTheFlag)
{
    scene.ResetPicturePlanes(true, nullptr);
    EXPECT_TRUE(scene.IsPictureFlagSet());
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
    scene.SetPicturePlane(2, 7, false, nullptr);
    scene.ResetPicturePlanes(false, nullptr);
    EXPECT_EQ(scene.GetParameters().picturePlaneIndices[2], -1);
    EXPECT_EQ(Steps(), 2);
}

TEST_F(GeometrySettersTest, OutOfRangeAnalysisChangesNothing)
{
    // The count is the first index out of range and count - 1 the last valid one. The list must
    // not be empty, or the unsigned subtraction would wrap round.
    const auto count = static_cast<unsigned>(scene.GetAnalyses().size());
    scene.SetCurrentAnalyse(count);
    EXPECT_EQ(Steps(), 0);
    scene.SetCurrentAnalyse(count - 1);
    EXPECT_EQ(scene.GetParameters().currentAnalysis, scene.GetAnalyses().back());
    EXPECT_EQ(Steps(), 1);
}

TEST_F(GeometrySettersTest, ArticulatorAnglesTurnThePoseOnWithOrWithoutUndo)
{
    {
        // The scope lasts until the closing brace, so the calls after it are recorded again.
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        scene.SetArticulatorRotationAngle(12.0f);
    }
    EXPECT_TRUE(scene.IsArticulatorPoseActive());
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(log.events, (Events { "MD", "GC", "CC" }));
    // Never compared: the same value again is a step.
    scene.SetArticulatorRotationAngle(12.0f);
    // The repeated angle and this protrusion are one step each, and the single undo below takes
    // back only the protrusion.
    scene.SetBothCondylesProtrusion(2.0f);
    EXPECT_EQ(Steps(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetArticulator().condylesProtrusion, 0.0f);
}

// Examining frame 7 stores the sample and hides the occlusion colouring in one step, so one undo
// must restore both.
TEST_F(GeometrySettersTest, ExaminedFrameSwitchesTheColouringOffAndUndoShowsIt)
{
    // The colouring is prepared without leaving a step, which the count of 1 further down depends
    // on.
    SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionShown(true); });
    SceneTest::Quietly(ParametersOf(scene), [&](auto& s) { s.SetOcclusionDisplayKind(1); });
    scene.SetArticulatorExamineFrame(7);
    EXPECT_EQ(scene.GetArticulator().jawMotionSample, 7);
    EXPECT_FALSE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetArticulator().jawMotionSample, 0);

    // A passing frame, unrecorded, leaves the colouring.
    {
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        scene.SetJawMotionIndex(2);
    }
    EXPECT_TRUE(scene.GetParameters().occlusionShown);
    EXPECT_EQ(scene.GetArticulator().jawMotionIndex, 2);
}

// The command goes into the given set and not into the history, and no event is sent. With a null
// set the same setter makes a step of its own and notifies, as the table above shows.
TEST_F(GeometrySettersTest, RotateAroundIntoACallersSetSendsNothing)
{
    Zelk::History::HistorySet set;
    scene.SetArticulatorRotateAround(2, &set);
    EXPECT_EQ(set.GetCommandCount(), 1);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Steps(), 0);
}

// The angle is the arc cosine in degrees. Rounding can push a cosine just past 1 or -1, where the
// arc cosine is not a number, so such values must count as the limits and give 0 or 180.
TEST_F(GeometrySettersTest, StepAngleAndRounding)
{
    const struct {
        const char* name;
        double cosine;
        float degrees;
    } angles[] = {
        { "quarter turn", 0.0, 90.0f },
        { "no turn", 1.0, 0.0f },
        { "half turn", -1.0, 180.0f },
        { "cosine past one from rounding", 1.0000001, 0.0f },
        { "cosine below minus one", -1.0000001, 180.0f },
        { "sixty degrees", 0.5, 60.0f },
    };
    for (const auto& row : angles) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(Geometry::GetStepAngleDegrees(row.cosine), row.degrees);
    }
    // Rounding goes to the nearest hundredth and does not cut off: 1.236 is 123.6 hundredths,
    // which becomes 124 and so 1.24.
    EXPECT_FLOAT_EQ(Geometry::RoundToHundredths(1.234f), 1.23f);
    EXPECT_FLOAT_EQ(Geometry::RoundToHundredths(1.236f), 1.24f);
    EXPECT_FLOAT_EQ(Geometry::RoundToHundredths(1.2396f), 1.24f);
}

// With no objects in the scene there is nothing to show or hide, so the call must not leave an
// empty step.
TEST_F(GeometrySettersTest, ShowOnlyTypeRangeWithoutObjectsRecordsNothing)
{
    scene.ShowOnlyTypeRange(0, 100);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
}

// The path starts at the first point and always goes on to the nearest point not yet taken. From
// -1 the remaining distances are 4 to 3 and 11 to 10, so 3 comes before 10.
TEST(GeometryOrderTest, OrderByNearestNeighbour)
{
    using Zelk::Math::Point;
    const std::vector<Point> points
        = { Point(0, 0, 0), Point(10, 0, 0), Point(1, 0, 0), Point(-1, 0, 0), Point(3, 0, 0) };
    // From 0: 1 and -1 tie and the earlier (1) is taken; from 1: -1 and 3 tie, -1 is earlier.
    const std::vector<Point> expected
        = { Point(0, 0, 0), Point(1, 0, 0), Point(-1, 0, 0), Point(3, 0, 0), Point(10, 0, 0) };
    EXPECT_EQ(Geometry::OrderByNearestNeighbour(points), expected);
    EXPECT_TRUE(Geometry::OrderByNearestNeighbour({}).empty());
}

// The arch, the shown jaws and the camera change together in one step. The camera turns to (0, 0,
// 180) for the upper arch and (180, 0, 180) for the lower.
TEST_F(GeometrySettersTest, ArchJawChoiceIsOneStepWithJawsAndView)
{
    scene.SetCurrentArchJaw(false);
    EXPECT_EQ(Steps(), 0) << "no arch is the upper one, so the lower choice is no change";
    scene.SetCurrentArchJaw(true);
    EXPECT_EQ(scene.GetParameters().currentArch, scene.GetUpperArch());
    EXPECT_EQ(log.events, (Events { "JawsU-", "Camera", "RP", "CC" }));
    EXPECT_EQ(log.cameraRotation, Zelk::Math::Vector(0, 0, 180));
    scene.SetCurrentArchJaw(false);
    EXPECT_EQ(scene.GetParameters().currentArch, scene.GetLowerArch());
    EXPECT_EQ(log.cameraRotation, Zelk::Math::Vector(180, 0, 180));
    EXPECT_EQ(Steps(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().currentArch, scene.GetUpperArch());
}

TEST_F(GeometrySettersTest, AllObjectsTakeOneColourInOneStep)
{
    for (int type : { 0, 0x10000 }) {
        auto* object = new Zelk::Geometry::GeometryObject(&scene, false, &scene);
        object->SetType(static_cast<unsigned>(type));
        scene.AdoptObject(object);
    }
    const Zelk::Geometry::Color red { 1.0f, 0.0f, 0.0f, 1.0f };
    // Allocated on the heap because AddHistorySet takes it over; the test does not delete it.
    // Until it is added, the colour changes cannot be undone through the manager.
    auto* set = new Zelk::History::HistorySet;
    scene.SetAllObjectsColor(red, set);
    HistoryManager::Instance().AddHistorySet(set);
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects())
        EXPECT_EQ(item->GetMoveableParameters().color, red);
    // One undo must reach both objects, since their colour changes share the set.
    HistoryManager::Instance().Undo();
    for (const Zelk::Geometry::Moveable* item : scene.GetObjects())
        EXPECT_NE(item->GetMoveableParameters().color, red);
}
