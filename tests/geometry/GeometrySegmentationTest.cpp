/*
 * Drives a scene through its contour steps and tooth choices and checks both the state left behind
 * and the notifications sent on the way. An event log registered as observer turns the
 * notifications into short strings, so their order can be compared as a list. Undo goes through
 * the shared HistoryManager, which therefore has to be emptied around each test. Passing nullptr
 * as the history set makes a step record its own undo entry, while passing a set leaves recording
 * and announcing to the caller.
 */
#include "SceneEventLog.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::WorkMode;

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Math::Vector;
using Events = std::vector<std::string>;

namespace {

class GeometrySegmentationTest : public ::testing::Test {
protected:
    // The history is shared by the whole process, so entries left by another test would spoil the
    // undo counts checked here.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        NotificationsOf(scene).AddObserver(&log);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Members are initialised in the order of declaration, and the reference below is bound by
    // dereferencing this owner, so the owner has to stay first.
    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::EventLog log;
};

} // namespace

TEST_F(GeometrySegmentationTest, StepsSetStateJawsViewAndTooth)
{
    // Tooth indices count from zero, eight to a quadrant: 7 is the eighth tooth of the first
    // quadrant (18), and 23 = 2 * 8 + 7 is the eighth of the third (38). Indices from 16 on belong
    // to the lower jaw, which is why step 4 with tooth 16 expects the lower view.
    const struct {
        unsigned step;
        int modelState;
        const char* jaws;
        Vector rotation;
        int tooth;
    } rows[] = {
        // The picking steps start at the back of the arch: 18 and 38.
        { 1, 2, "JawsU-", Vector(180, 180, 0), 7 },
        { 2, 2, "Jaws-L", Vector(0, 180, 0), 23 },
        { 4, 2, "Jaws-L", Vector(0, 180, 0), 16 },
        { 5, 3, "JawsU-", Vector(180, 180, 0), 0 },
        { 7, 5, "JawsUL", Vector(90, 180, 0), Zelk::Geometry::GeometryParameters::kNoTooth },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        // Each row gets its own scene and log, so neither state nor events of an earlier step can
        // make a later row pass. The fixture's scene is not used here.
        const Zelk::Geometry::OwnedScene freshOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& fresh = *freshOwner;
        SceneTest::EventLog events;
        NotificationsOf(fresh).AddObserver(&events);
        // Cleared just before the step, so that the count of 1 expected below belongs to
        // SetContourStep alone.
        HistoryManager::Instance().Clear();
        SegmentationOf(fresh).SetContourStep(row.step, nullptr);
        EXPECT_EQ(SegmentationOf(fresh).GetContourStep(), static_cast<int>(row.step));
        EXPECT_EQ(DisplayOf(fresh).GetWorkMode(), WorkMode::Segmentation);
        EXPECT_EQ(SegmentationOf(fresh).GetModelState(), row.modelState);
        EXPECT_EQ(ParametersOf(fresh).GetParameters().currentContourTooth, row.tooth);
        // The picking steps take clicks as contour points at once.
        EXPECT_EQ(PickingOf(fresh).GetPickTool(), row.step <= 2 ? PickTool::ToothContour : PickTool::None);
        // Guards the indexing of the first two events and the end() - 2 iterator below; with a
        // shorter log both would be out of range, so the test has to stop here.
        ASSERT_GE(events.events.size(), 2u);
        EXPECT_EQ(events.events[0], row.jaws);
        EXPECT_EQ(events.events[1], "Camera");
        EXPECT_EQ(events.cameraRotation, row.rotation);
        // 0: each view fits its zoom to the jaw it shows.
        EXPECT_FLOAT_EQ(events.cameraZoom, 0.0f);
        const Events tail(events.events.end() - 2, events.events.end());
        EXPECT_EQ(tail, (Events { "CC", "GC" }));
        // Entering a step is one undo step, and undo leaves the step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(SegmentationOf(fresh).GetContourStep(), 0);
        EXPECT_EQ(SegmentationOf(fresh).GetModelState(), 0);
        EXPECT_EQ(ParametersOf(fresh).GetParameters().currentContourTooth, Zelk::Geometry::GeometryParameters::kNoTooth);
        EXPECT_EQ(PickingOf(fresh).GetPickTool(), PickTool::None);
        // Done while this row's scene still exists, since it is destroyed at the end of the
        // iteration and recorded commands should not outlast it.
        HistoryManager::Instance().Clear();
    }
}

// The walk order of the step before (upper teeth) must not turn the lower step to the upper jaw.
TEST_F(GeometrySegmentationTest, WalkOrderIsTheStepsOwn)
{
    // Plants an upper-jaw order. Step 2 must replace it with one that starts at 23, the same tooth
    // it makes current.
    SegmentationOf(scene).SetSegmentationWalkOrder({ 7, 6 });
    SegmentationOf(scene).SetContourStep(2, nullptr);
    EXPECT_EQ(ParametersOf(scene).GetParameters().currentContourTooth, 23);
    ASSERT_FALSE(SegmentationOf(scene).GetSegmentationWalkOrder().empty());
    EXPECT_EQ(SegmentationOf(scene).GetSegmentationWalkOrder().front(), 23u);
    // Only the last jaw event counts, as it decides which view the user ends up with. The rfind
    // call with position 0 is a prefix test.
    std::string lastJaws;
    for (const std::string& event : log.events)
        if (event.rfind("Jaws", 0) == 0)
            lastJaws = event;
    EXPECT_EQ(lastJaws, "Jaws-L");
}

TEST_F(GeometrySegmentationTest, CallersSetGetsEverythingAndNothingIsAnnounced)
{
    Zelk::History::HistorySet set;
    // With a caller's set the commands land in that set, so the global undo count stays 0 and the
    // closing events are left out; the caller can then group this step with others.
    SegmentationOf(scene).SetContourStep(3, &set);
    EXPECT_GT(set.GetCommandCount(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    for (const std::string& event : log.events)
        EXPECT_TRUE(event != "CC" && event != "GC" && event != "RP") << event;
}

TEST_F(GeometrySegmentationTest, ToothChoiceInLaterStatesEndsThePickTool)
{
    SceneTest::ArrangePickTool(scene, PickTool::AddContourPoint);
    // A real tooth is preset so that the kNoTooth found later shows that choosing a tooth in model
    // state 4 resets this field.
    SceneTest::EditParameters(scene, [&](auto& p) { p.contourTooth = 4; });
    SegmentationOf(scene).SetCurrentContourTooth(5, nullptr);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::AddContourPoint);

    SegmentationOf(scene).SetModelState(4, nullptr);
    SegmentationOf(scene).SetCurrentContourTooth(20, nullptr);
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::None);
    EXPECT_EQ(ParametersOf(scene).GetParameters().contourTooth, Zelk::Geometry::GeometryParameters::kNoTooth);
    // Tooth 5 shows the upper jaw and tooth 20 the lower, each followed by the same two events.
    // The exact list also proves that SetModelState logged nothing between the two choices.
    EXPECT_EQ(log.events, (Events { "JawsU-", "RP", "CC", "Jaws-L", "RP", "CC" }));
    // A tooth index beyond the jaws leaves the jaws alone.
    log.events.clear();
    SegmentationOf(scene).SetCurrentContourTooth(40, nullptr);
    EXPECT_EQ(log.events, (Events { "RP", "CC" }));
}

TEST_F(GeometrySegmentationTest, LastStepStartsTheSetup)
{
    // Like the other steps, the last one must be a single undo entry, even though it also switches
    // segmentation editing on.
    SegmentationOf(scene).SetContourStep(8, nullptr);
    EXPECT_TRUE(SegmentationOf(scene).IsSegmentationEditing());
    EXPECT_EQ(SegmentationOf(scene).GetContourStep(), 8);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}
