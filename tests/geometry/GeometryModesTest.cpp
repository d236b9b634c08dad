/*
 * Tests how a scene changes its pick tool and its tab tools, and what each change does to
 * parameters, undo history and observers. Most tests build a fresh scene, arrange a state through
 * the SceneTest helpers, make one call and then compare the parameters, the undo count and the
 * recorded events. Many of them are tables whose rows run through one shared loop. The undo
 * history is a single instance shared by the whole process, so tests that count steps empty it
 * first. Changes of the pick tool are expected to be undoable, while tab tools are view state that
 * undo does not touch.
 */
#include "SceneEventRecorder.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/DrillGuideRegionPick.h"
#include "zelk/geometry/GeometryObjectJobs.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/RegionNoteBrush.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/Selection.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/picktools/PickToolRegistry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/SymetryAnalyse.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::SceneTool;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// A scene in the middle of picking: every list a tool switch empties holds points, and the drill
// guide, which the switch leaves as it is but for its own tool, has a point and a height.
void FillPickState(Geometry& scene, PickTool tool)
{
    SceneTest::ArrangePickTool(scene, tool);
    // One entry per list is enough for the two checks below: size 1 means kept or restored, size 0
    // means emptied. The height of 25 is there to show that the drill guide's dimensions outlive
    // even a switch that empties its points.
    SceneTest::EditParameters(scene, [](GeometryParameters& p) {
        p.coordinateSystemPoints.emplace_back(1.0f, 2.0f, 3.0f);
        p.cuttingPolygon.emplace_back(4.0f, 5.0f, 6.0f);
        p.planePoints.emplace_back(7.0f, 8.0f, 9.0f);
        p.additionalPoints.points.emplace_back(1.0f, 1.0f, 1.0f);
        p.additionalPoints.height = 25.0f;
    });
}

// Which outcome is right for the drill guide's points is read from the tool stored in p, not from
// an argument. The same check therefore serves right after a switch and again after its redo, but
// only on a scene that FillPickState has filled.
void ExpectPickStateCleared(const GeometryParameters& p)
{
    EXPECT_TRUE(p.coordinateSystemPoints.empty());
    EXPECT_TRUE(p.cuttingPolygon.empty());
    EXPECT_TRUE(p.planePoints.empty());
    // The drill guide's tool starts a new region; every other switch leaves it.
    EXPECT_EQ(p.additionalPoints.points.size(), p.pickTool == PickTool::DrillGuideRegionPoints ? 0u : 1u);
    EXPECT_FLOAT_EQ(p.additionalPoints.height, 25.0f);
}

// The counterpart for a switch that was undone or never took place. It compares sizes, not
// coordinates, so it relies on FillPickState having put exactly one point into each list. The tool
// is passed in because it has to be the one from before the switch.
void ExpectPickStateKept(const GeometryParameters& p, PickTool tool)
{
    EXPECT_EQ(p.pickTool, tool);
    EXPECT_EQ(p.coordinateSystemPoints.size(), 1u);
    EXPECT_EQ(p.cuttingPolygon.size(), 1u);
    EXPECT_EQ(p.planePoints.size(), 1u);
    EXPECT_EQ(p.additionalPoints.points.size(), 1u);
    EXPECT_FLOAT_EQ(p.additionalPoints.height, 25.0f);
}

// One row of the table below: the call is made on a scene whose tool is before, and must leave it
// at after. The name goes into the trace, so a failing check tells which row it belongs to.
struct ToolSwitch {
    const char* name;
    std::function<void(Geometry&)> call;
    PickTool before;
    PickTool after;
};

// The Set...Mode calls without arguments are toggles, so the starting tool decides the result.
// SetPointToPointMeasurementMode turns SegmentMeasurement into PointToPointMeasurement, but called
// while PointToPointMeasurement is on it goes to None. A new row needs a starting tool that
// differs from the expected one: the loop demands one undo step, and a switch to the current tool
// records none.
const ToolSwitch kSwitches[] = {
    { "SetPickMode", [](Geometry& g) { PickingOf(g).SetPickMode(PickTool::SplitObject, nullptr); }, PickTool::None,
        PickTool::SplitObject },
    { "toggle on", [](Geometry& g) { PickingOf(g).SetPointToPointMeasurementMode(); }, PickTool::SegmentMeasurement,
        PickTool::PointToPointMeasurement },
    { "toggle off", [](Geometry& g) { PickingOf(g).SetPointToPointMeasurementMode(); },
        PickTool::PointToPointMeasurement, PickTool::None },
    { "segment", [](Geometry& g) { PickingOf(g).SetSegmentMeasurementMode(); }, PickTool::None,
        PickTool::SegmentMeasurement },
    { "segment area", [](Geometry& g) { PickingOf(g).SetSegmentAreaMeasurementMode(); }, PickTool::None,
        PickTool::SegmentAreaMeasurement },
    { "angle", [](Geometry& g) { PickingOf(g).SetAngleMeasurementMode(); }, PickTool::None, PickTool::AngleMeasurement },
    { "point to plane", [](Geometry& g) { PickingOf(g).SetPointToPlaneMeasurementMode(); }, PickTool::None,
        PickTool::PointToPlaneMeasurement },
    { "sagittal plane", [](Geometry& g) { PickingOf(g).SetSagittalPlaneMode(); }, PickTool::None,
        PickTool::SagittalPlane },
    { "frontal plane off", [](Geometry& g) { PickingOf(g).SetFrontalPlaneMode(); }, PickTool::FrontalPlane,
        PickTool::None },
    { "horizontal plane", [](Geometry& g) { PickingOf(g).SetHorizontalPlaneMode(); }, PickTool::None,
        PickTool::HorizontalPlane },
    { "overbite", [](Geometry& g) { PickingOf(g).SetOverbiteMeasurementMode(); }, PickTool::None, PickTool::Overbite },
    { "overjet off", [](Geometry& g) { PickingOf(g).SetOverjetMeasurementMode(); }, PickTool::Overjet, PickTool::None },
    { "guide", [](Geometry& g) { PickingOf(g).SetGuideMode(); }, PickTool::None, PickTool::GuideLine },
    { "reference point", [](Geometry& g) { PickingOf(g).SetReferencePointMeasurementMode(); }, PickTool::None,
        PickTool::ReferencePoint },
    { "occlusion", [](Geometry& g) { PickingOf(g).SetOcclusionMeasurementMode(); }, PickTool::None,
        PickTool::OcclusionMeasurement },
    { "coordinate system", [](Geometry& g) { PickingOf(g).StartCoordinateSystemPoints(); }, PickTool::None,
        PickTool::CoordinateSystemPoints },
    { "condyles", [](Geometry& g) { PickingOf(g).StartCondylePoints(); }, PickTool::None, PickTool::RightCondylePoint },
    { "additional points", [](Geometry& g) { PickingOf(g).StartAdditionalPoints(); }, PickTool::None,
        PickTool::DrillGuideRegionPoints },
    { "intraoral set", [](Geometry& g) { PickingOf(g).StartIntraoralSetPoints(); }, PickTool::None,
        PickTool::IntraoralSetPoints },
    { "nerve points", [](Geometry& g) { PickingOf(g).StartNerveObjectPoints(); }, PickTool::None,
        PickTool::NerveObjectPoints },
    { "add contour point", [](Geometry& g) { PickingOf(g).StartAddContourPoint(); }, PickTool::None,
        PickTool::AddContourPoint },
    { "remove contour point", [](Geometry& g) { PickingOf(g).StartRemoveContourPoint(); }, PickTool::None,
        PickTool::RemoveContourPoint },
    { "macro", [](Geometry& g) { PickingOf(g).StartMacroMeasurementPoints(nullptr); }, PickTool::None,
        PickTool::MacroMeasurementPoint },
    { "help line", [](Geometry& g) { PickingOf(g).StartCephalometryHelpLine(); }, PickTool::None,
        PickTool::CephalometryHelpLine },
    { "erase soft tissue", [](Geometry& g) { PickingOf(g).StartEraseSoftTissue(); }, PickTool::None,
        PickTool::EraseSoftTissue },
    { "cephalometric step", [](Geometry& g) { PickingOf(g).StartCephalometryPointStep(nullptr); }, PickTool::None,
        PickTool::CephalometricStepPoint },
    { "cephalometric pick", [](Geometry& g) { PickingOf(g).StartCephalometricPointPick(nullptr); }, PickTool::None,
        PickTool::CephalometricPointPosition },
    { "clear", [](Geometry& g) { PickingOf(g).ClearPickedPoints(); }, PickTool::PointToPointMeasurement,
        PickTool::None },
};

} // namespace

// The drill guide's dimensions are the tab's, not a tool's: they survive any other tool going on
// and off, and the guide's own tool starting again.
TEST(GeometryModesTest, TheDrillGuideKeepsItsDimensionsAcrossAnotherToolsToggle)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The guide's own tool is on while the dimensions are set, so the first toggle below is a
    // switch away from it, the case in which its data would most easily be lost.
    PickingOf(scene).StartAdditionalPoints();
    AppliancesOf(scene).SetDrillGuideHeight(14.5f);
    AppliancesOf(scene).SetDrillGuideThickness(3.25f);
    AppliancesOf(scene).SetDrillGuideAdditionalHeight(1.75f);
    // Fetches the parameters anew at each call, so every check reads the state after the latest
    // switch and not a reference taken before it. The three values differ from each other, which
    // would also reveal two dimensions being mixed up.
    const auto expectKept = [&scene] {
        const auto& region = ParametersOf(scene).GetParameters().additionalPoints;
        EXPECT_FLOAT_EQ(region.height, 14.5f);
        EXPECT_FLOAT_EQ(region.thickness, 3.25f);
        EXPECT_FLOAT_EQ(region.additionalHeight, 1.75f);
    };
    PickingOf(scene).SetPointToPointMeasurementMode();
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::PointToPointMeasurement);
    expectKept();
    // The same call a second time toggles the measurement off again, so the dimensions are checked
    // on the way in and on the way out.
    PickingOf(scene).SetPointToPointMeasurementMode();
    expectKept();
    PickingOf(scene).SetPickMode(PickTool::SplitObject, nullptr);
    expectKept();
    PickingOf(scene).ClearPickedPoints();
    expectKept();
    // Starting the guide's tool again empties the region's points, as the switch table above
    // expects, but must not reset the dimensions to defaults.
    PickingOf(scene).StartAdditionalPoints();
    expectKept();
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, EveryToolSwitchIsOneUndoStep)
{
    for (const ToolSwitch& row : kSwitches) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, not once for the test: the steps of the previous row would
        // otherwise add to the count, and they belong to a scene that is gone by now.
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        SceneTest::SceneEventRecorder events;
        NotificationsOf(scene).AddObserver(&events);
        // Filling the state must leave the history empty. The count of exactly 1 after the call
        // depends on it, since a step recorded here would be counted as the switch's own.
        FillPickState(scene, row.before);

        row.call(scene);
        EXPECT_EQ(PickingOf(scene).GetPickTool(), row.after);
        ExpectPickStateCleared(ParametersOf(scene).GetParameters());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        EXPECT_GT(events.Count("Repaint"), 0);

        // Emptying the lists and changing the tool have to travel in the same step. If the lists
        // were emptied outside it, undo would bring the tool back without its points, and the
        // check for one point per list would fail.
        HistoryManager::Instance().Undo();
        ExpectPickStateKept(ParametersOf(scene).GetParameters(), row.before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(PickingOf(scene).GetPickTool(), row.after);
        ExpectPickStateCleared(ParametersOf(scene).GetParameters());
    }
    HistoryManager::Instance().Clear();
}

// A tool's action switches it on or off through one door, TogglePickTool; what the action does beside
// the switch is the tool's own: the plane tools mark the study modified, overbite and overjet let go
// of the measurement being built and bring back the camera and both jaws, all in the switch's step.
TEST(GeometryModesTest, EachToolsActionDoesWhatTheToolAddsToTheSwitch)
{
    // The recorded events are compared as whole sequences, so the order and the number of
    // notifications matter as well as their kind. A tool that sent Repaint before
    // ComponentsChanged, or sent it twice, would fail its row.
    const std::vector<std::string> switched = { "ComponentsChanged", "Repaint" };
    const std::vector<std::string> modified = { "Modified", "ComponentsChanged", "Repaint" };
    const std::vector<std::string> camera = { "SetCameraXYZ", "SetJawsVisibility", "ComponentsChanged", "Repaint" };
    const struct {
        const char* name;
        PickTool tool;
        PickTool before;
        // Refers to one of the three vectors above instead of copying it, so those have to be
        // declared before the rows and live as long as they do.
        const std::vector<std::string>& events;
        bool dropsTheMeasurement;
    } rows[] = {
        { "angle on", PickTool::AngleMeasurement, PickTool::None, switched, false },
        { "angle off", PickTool::AngleMeasurement, PickTool::AngleMeasurement, switched, false },
        { "guide over another tool", PickTool::GuideLine, PickTool::Overbite, switched, false },
        { "sagittal plane on", PickTool::SagittalPlane, PickTool::None, modified, false },
        { "horizontal plane off", PickTool::HorizontalPlane, PickTool::HorizontalPlane, modified, false },
        { "overbite on", PickTool::Overbite, PickTool::GuideLine, camera, true },
        { "overjet off", PickTool::Overjet, PickTool::Overjet, camera, true },
    };
    // Only its address matters here. Static storage keeps the object alive beyond every scene and
    // every history step that holds a pointer to it.
    static Zelk::Measurements::OverbiteMeasurement building;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Geometry& scene = *sceneOwner;
        SceneTest::ArrangePickTool(scene, row.before);
        SceneTest::EditParameters(scene, [](GeometryParameters& p) { p.measurementUnderConstruction = &building; });
        SceneTest::SceneEventRecorder events;
        // Attached after the tool and the measurement have been arranged, so that the recorded
        // sequence holds nothing but what the toggle itself sends.
        NotificationsOf(scene).AddObserver(&events);

        PickingOf(scene).TogglePickTool(row.tool);
        // Toggling the tool that is already on ends in None; any other starting tool is replaced.
        // With Overbite on, toggling GuideLine gives GuideLine, while toggling Overjet with
        // Overjet on gives None.
        const PickTool after = row.before == row.tool ? PickTool::None : row.tool;
        EXPECT_EQ(PickingOf(scene).GetPickTool(), after);
        EXPECT_EQ(events.events, row.events);
        const Zelk::Measurements::Measurement* left = ParametersOf(scene).GetParameters().measurementUnderConstruction;
        // Rows that do not drop the measurement must leave the very same pointer in place, so a
        // tool that cleared it needlessly fails here too.
        EXPECT_EQ(left, row.dropsTheMeasurement ? nullptr : &building);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        // For overbite and overjet this shows that letting go of the measurement is part of the
        // same step: a single undo returns both the tool and the pointer. For the other rows the
        // pointer simply never changed.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(PickingOf(scene).GetPickTool(), row.before);
        EXPECT_EQ(ParametersOf(scene).GetParameters().measurementUnderConstruction, &building);
        NotificationsOf(scene).RemoveObserver(&events);
    }
    HistoryManager::Instance().Clear();
}

// The switches made from outside the scene's own modes, each through SwitchPickTool: one undo step
// (or a record into the caller's) that puts the previous tool back, the tabs and the views told once.
TEST(GeometryModesTest, EachSwitchOfTheToolIsOneStepThatUndoesIt)
{
    namespace Geo = Zelk::Geometry;
    // Each row makes its change through a different entry point. The call may do more than switch
    // the tool, but everything it does must end up in one undo step by the time it returns,
    // because the loop counts right after it.
    const struct {
        const char* name;
        PickTool before;
        std::function<void(Geometry&)> call;
        PickTool after;
        // The brush's stop clears the selection, which refreshes the objects on its own first.
        bool toldOnce = true;
    } rows[] = {
        { "the switch", PickTool::None, [](Geometry& g) { g.SwitchPickTool(PickTool::SplitObject); },
            PickTool::SplitObject },
        { "the switch into a caller's set", PickTool::AngleMeasurement,
            [](Geometry& g) {
                // With a set passed in, the switch writes its record there and leaves the history
                // alone, hence the count of 0. The step exists only once the set is added, and
                // release() gives up the pointer so that the set is not deleted here as well.
                auto set = std::make_unique<Zelk::History::HistorySet>();
                g.SwitchPickTool(PickTool::None, set.get());
                EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "the caller hands the step over";
                HistoryManager::Instance().AddHistorySet(set.release());
            },
            PickTool::None },
        { "the switch joining an edit", PickTool::None,
            [](Geometry& g) {
                // The open change gathers the switch and the condyle point, and closes when the
                // lambda ends. The two edits therefore make one step and at most one round of
                // notifications; without it the loop's count of 1 would not cover both.
                Geo::ParameterChange change(g);
                g.SwitchPickTool(PickTool::CuttingPolygon);
                g.SetRightCondylePoint(Point(40.0f, 20.0f, 30.0f));
            },
            PickTool::CuttingPolygon },
        { "drill-guide region", PickTool::PointToPointMeasurement, &Geo::StartDrillGuideRegionPick,
            PickTool::DrillGuideRegionPoints },
        { "split object", PickTool::None, &Geo::GeometryObjectJobs::StartSplitObject, PickTool::SplitObject },
        { "cutting polygon", PickTool::GuideLine, &Geo::StartCuttingPolygon, PickTool::CuttingPolygon },
        { "cancelled condyle points", PickTool::LeftCondylePoint, &Geo::CancelCondylePoints, PickTool::None },
        { "PAR view", PickTool::AngleMeasurement, [](Geometry& g) { Geo::PreparePARAssessmentView(g, 7); },
            PickTool::None },
        { "region note", PickTool::None, [](Geometry& g) { Geo::SetCurrentRegionNote(g, 1); },
            PickTool::ConsultationNoteRegion },
        { "brush started", PickTool::None, [](Geometry& g) { g.GetFaceSelection()->Start(); },
            PickTool::BrushSelection },
        { "brush stopped", PickTool::BrushSelection, [](Geometry& g) { g.GetFaceSelection()->Stop(); },
            PickTool::None, false },
        { "right condyle taken", PickTool::RightCondylePoint,
            [](Geometry& g) {
                // Giving the right condyle its point moves the tool on to the left one. The tool
                // changes here as a result of a pick, and undo has to lead back to
                // RightCondylePoint.
                Geo::PickToolRegistry::Shared().Find(PickTool::RightCondylePoint).Points().AddVolumePoint(g, Point(1, 2, 3));
            },
            PickTool::LeftCondylePoint },
        { "contour tool cancelled", PickTool::AddContourPoint,
            [](Geometry& g) { Geo::GeometrySegmentationSteps::CancelLastContourAction(g); }, PickTool::None },
        { "tooth measurement started", PickTool::SegmentMeasurement,
            [](Geometry& g) { g.StartToothMeasurement(11, nullptr); }, PickTool::ToothMeasurement },
        { "model oriented", PickTool::CoordinateSystemPoints,
            [](Geometry& g) {
                // A matrix that really moves the model. Setting it also ends the picking of
                // coordinate system points, and both effects belong to one step.
                Zelk::Math::Matrix shifted;
                shifted.Translate(1.0f, 2.0f, 3.0f);
                g.SetGlobalMatrix(shifted);
            },
            PickTool::None },
        { "tooth contour started", PickTool::None,
            [](Geometry& g) { Geo::GeometrySegmentationSteps::StartToothContour(g, 3, nullptr); },
            PickTool::ToothContour },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        const Geo::OwnedScene sceneOwner = Geo::MakeScene();
        Geometry& scene = *sceneOwner;
        SceneTest::ArrangePickTool(scene, row.before);
        SceneTest::SceneEventRecorder events;
        scene.AddObserver(&events);

        row.call(scene);
        EXPECT_EQ(scene.GetPickTool(), row.after);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        // At most one of each, not exactly one, so a row may do without either of them. The check
        // below that something was recorded keeps a switch from passing in complete silence.
        if (row.toldOnce) {
            EXPECT_LE(events.Count("ComponentsChanged"), 1);
            EXPECT_LE(events.Count("Repaint"), 1);
        }
        EXPECT_FALSE(events.events.empty()) << "the study hears of it";

        // Only the tool is compared after undo and redo. The lists of picked points have their own
        // test above, and the rows here start from scenes where those lists were not filled.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetPickTool(), row.before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetPickTool(), row.after);
        scene.RemoveObserver(&events);
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, SwitchingToTheCurrentToolChangesNothing)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Geometry& scene = *sceneOwner;
    // The lists are filled on purpose: a switch to another tool would empty them, so finding them
    // full at the end proves that the early return comes before any clearing.
    FillPickState(scene, PickTool::SegmentMeasurement);
    SceneTest::SceneEventRecorder events;
    scene.AddObserver(&events);
    // False means that nothing was switched. The same answer is expected on three paths: with a
    // step of its own, into a caller's set, which has to stay empty, and inside an open
    // ParameterChange.
    EXPECT_FALSE(scene.SwitchPickTool(PickTool::SegmentMeasurement));
    auto set = std::make_unique<Zelk::History::HistorySet>();
    EXPECT_FALSE(scene.SwitchPickTool(PickTool::SegmentMeasurement, set.get()));
    EXPECT_TRUE(set->IsEmpty());
    {
        // The braces close the change before the checks that follow. A step or a notification that
        // it sent on closing, although nothing had changed, would be caught by them.
        Zelk::Geometry::ParameterChange change(scene);
        EXPECT_FALSE(scene.SwitchPickTool(PickTool::SegmentMeasurement));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(events.events.empty());
    ExpectPickStateKept(scene.GetParameters(), PickTool::SegmentMeasurement);
    scene.RemoveObserver(&events);
}

TEST(GeometryModesTest, CallersSetTakesTheSwitch)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    FillPickState(scene, PickTool::LeftCondylePoint);
    auto set = std::make_unique<Zelk::History::HistorySet>();
    // Two switches go into one set: from LeftCondylePoint to CephalometricStepPoint, then on to
    // MacroMeasurementPoint. Undoing the set has to pass over the tool in between and end at
    // LeftCondylePoint.
    PickingOf(scene).StartCephalometryPointStep(set.get());
    PickingOf(scene).StartMacroMeasurementPoints(set.get());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "nothing of its own while the caller collects";
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::MacroMeasurementPoint);
    HistoryManager::Instance().AddHistorySet(set.release());
    HistoryManager::Instance().Undo();
    // The first switch emptied the lists and the second found them empty already. They come back
    // full only if the set is undone as a whole, down to the state before the first switch.
    ExpectPickStateKept(ParametersOf(scene).GetParameters(), PickTool::LeftCondylePoint);
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, ClearWithNothingToClearRecordsNothing)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The drill-guide region alone does not count.
    SceneTest::EditParameters(
        scene, [](auto& p) { p.additionalPoints.points.emplace_back(1.0f, 1.0f, 1.0f); });
    // The tool is None and the three lists that a switch empties hold nothing, so there is nothing
    // to clear. The lone region point must neither cause an undo step nor be removed.
    PickingOf(scene).ClearPickedPoints();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(ParametersOf(scene).GetParameters().additionalPoints.points.size(), 1u);
}

TEST(GeometryModesTest, ArticulatorPoseFollowsTheTool)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    PickingOf(scene).StartCondylePoints();
    EXPECT_TRUE(PickingOf(scene).IsArticulatorPoseActive());
    // Leaving the condyle tool does not end the pose by itself; it depends on which tool comes
    // next. This one keeps it, SplitObject below ends it.
    PickingOf(scene).StartCephalometricPointPick(nullptr);
    EXPECT_TRUE(PickingOf(scene).IsArticulatorPoseActive()) << "tool 35 keeps the pose";
    PickingOf(scene).SetPickMode(PickTool::SplitObject, nullptr);
    EXPECT_FALSE(PickingOf(scene).IsArticulatorPoseActive());
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, NerveToolTakesTheSelectedObjectAsActive)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
    // The type counts only together with the flag set above. Once the flag is false the type is
    // still stored, yet the tool gets -1, meaning no object.
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = 0x1F412; });
    PickingOf(scene).StartNerveObjectPoints();
    EXPECT_EQ(ParametersOf(scene).GetParameters().toolObjectType, 0x1F412);
    SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = false; });
    // The nerve tool is already on at this point. Starting it again must still read the selection
    // anew, otherwise 0x1F412 from the first start would stay behind.
    PickingOf(scene).StartNerveObjectPoints();
    EXPECT_EQ(ParametersOf(scene).GetParameters().toolObjectType, -1);
    HistoryManager::Instance().Clear();
}

// The nerve step stores the object the tool works on and the tool as one undo step: undo brings
// back both as they were before the step, redo both as the step left them.
TEST(GeometryModesTest, NerveStepUndoRestoresTheToolAndItsObject)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::ArrangePickTool(scene, PickTool::CoordinateSystemPoints);
    // The tool starts out with an object of its own, 0x10000, different from the selected one.
    // Undo can then be seen to restore the former object and not merely to reset it to -1.
    SceneTest::EditParameters(scene, [&](auto& p) {
        p.selectionIsObject = true;
        p.selectedObjectType = 0x1F412;
        p.toolObjectType = 0x10000;
    });
    PickingOf(scene).StartNerveObjectPoints();
    // An assertion that ends the test, because the undo and redo below mean nothing unless exactly
    // one step is there to be taken back.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::CoordinateSystemPoints);
    EXPECT_EQ(ParametersOf(scene).GetParameters().toolObjectType, 0x10000);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(PickingOf(scene).GetPickTool(), PickTool::NerveObjectPoints);
    EXPECT_EQ(ParametersOf(scene).GetParameters().toolObjectType, 0x1F412);
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, ToolAvailability)
{
    // One case: setup brings the scene to the state in question, tool is put in place, and
    // available is the expected answer. An empty setup stands for a new scene with no tab tools
    // started.
    struct Row {
        const char* name;
        PickTool tool;
        std::function<void(Geometry&)> setup;
        bool available;
    };
    // Serves as the current analysis through its address alone. Being of this type is what turns
    // SymmetryPoints on and ToothMeasurement off on the analysis tab. It is declared ahead of the
    // rows, whose lambdas refer to it, and outlives the scenes made in the loop.
    Zelk::Measurements::SymetryAnalyse symmetry(nullptr);
    // Tools bound to a tab appear with their page on and, for several, without it.
    // PointToPointMeasurement is available on the measurements page, but neither on the macro page
    // nor with no page at all. Other tools depend on data: the cutting polygon needs at least one
    // point, and the drill guide's region takes points only while it has fewer than three.
    const Row rows[] = {
        { "none", PickTool::None, nullptr, false },
        { "coordinate system always", PickTool::CoordinateSystemPoints, nullptr, true },
        { "brush always", PickTool::BrushSelection, nullptr, true },
        { "measurement without page", PickTool::PointToPointMeasurement, nullptr, false },
        { "measurement on page", PickTool::PointToPointMeasurement,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMeasurementsPage); }, true },
        { "measurement on macro page", PickTool::PointToPointMeasurement,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMacroPage); }, false },
        { "occlusion on page", PickTool::OcclusionMeasurement,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMeasurementsPage); }, true },
        { "macro on macro page", PickTool::MacroMeasurementPoint,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMacroPage); }, true },
        { "guide on macro page", PickTool::GuideLine,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kMacroPage); }, true },
        { "overbite on analysis tab", PickTool::Overbite,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kAnalysis); }, true },
        { "tooth measurement", PickTool::ToothMeasurement,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kAnalysis); }, true },
        { "tooth measurement on symmetry", PickTool::ToothMeasurement,
            [&](Geometry& g) {
                DisplayOf(g).StartTools(TabTools::kAnalysis);
                SceneTest::EditParameters(g, [&](auto& p) { p.currentAnalysis = &symmetry; });
            },
            false },
        { "symmetry points", PickTool::SymmetryPoints,
            [&](Geometry& g) {
                DisplayOf(g).StartTools(TabTools::kAnalysis);
                SceneTest::EditParameters(g, [&](auto& p) { p.currentAnalysis = &symmetry; });
            },
            true },
        { "symmetry points without symmetry", PickTool::SymmetryPoints,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kAnalysis); }, false },
        { "polygon without points", PickTool::CuttingPolygon, nullptr, false },
        { "polygon with a point", PickTool::CuttingPolygon,
            [](Geometry& g) {
                SceneTest::EditParameters(g, [&](auto& p) { p.cuttingPolygon = { Point() }; });
            },
            true },
        { "contour on tab", PickTool::ToothContour,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kContour); }, true },
        { "contour off tab", PickTool::AddContourPoint, nullptr, false },
        { "note region", PickTool::ConsultationNoteRegion,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kNotes); }, true },
        { "drill guide below three", PickTool::DrillGuideRegionPoints,
            [](Geometry& g) {
                // Two points leave room for a third, so the tool is still available. The next row
                // differs only in having three, which marks the exact limit.
                DisplayOf(g).StartTools(TabTools::kDrillGuide);
                SceneTest::EditParameters(g, [](auto& p) { p.additionalPoints.points.resize(2); });
            },
            true },
        { "drill guide at three", PickTool::DrillGuideRegionPoints,
            [](Geometry& g) {
                DisplayOf(g).StartTools(TabTools::kDrillGuide);
                SceneTest::EditParameters(g, [](auto& p) { p.additionalPoints.points.resize(3); });
            },
            false },
        { "remove contour point never", PickTool::RemoveContourPoint,
            [](Geometry& g) { DisplayOf(g).StartTools(TabTools::kContour); }, false },
        { "help line never", PickTool::CephalometryHelpLine, nullptr, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        // A row given nullptr holds an empty function; calling it would throw, so it is tested
        // first.
        if (row.setup)
            row.setup(scene);
        // Put in place after the setup, so that the answer is about row.tool even if starting a
        // tab were to change the current tool.
        SceneTest::ArrangePickTool(scene, row.tool);
        EXPECT_EQ(PickingOf(scene).IsCurrentToolAvailable(), row.available);
    }
}

TEST(GeometryModesTest, EditingBlockedByThreePlanePoints)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    EXPECT_TRUE(DisplayOf(scene).IsEditingAllowed());
    // Three points at the origin are enough: the block shows up through their number, with no
    // sensible plane among them. A new scene, which has none, allows editing.
    SceneTest::EditParameters(scene, [&](auto& p) { p.planePoints = std::vector<Point>(3); });
    EXPECT_FALSE(DisplayOf(scene).IsEditingAllowed());
}

TEST(GeometryModesTest, TabFlagsNotifyOnlyOnChange)
{
    SceneTest::SceneEventRecorder counter;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    NotificationsOf(scene).AddObserver(&counter);
    // The first argument names the tools to end, the second those to start. This call turns the
    // measurement tools on and sends one TabsChanged; the repetition finds nothing to change and
    // sends none. The swap below sends one more, and ending the notes tools, which were never on,
    // adds nothing: 1 + 0 + 1 + 0 = 2.
    DisplayOf(scene).SwitchTools(TabTools::kMacroPage, TabTools::kMeasurementsPage);
    DisplayOf(scene).SwitchTools(TabTools::kMacroPage, TabTools::kMeasurementsPage);
    // The other page: both sets change, one notification.
    DisplayOf(scene).SwitchTools(TabTools::kMeasurementsPage, TabTools::kMacroPage);
    EXPECT_FALSE(DisplayOf(scene).IsToolOn(SceneTool::MeasurementEditing));
    EXPECT_TRUE(DisplayOf(scene).IsToolOn(SceneTool::MacroPoints));
    DisplayOf(scene).EndTools(TabTools::kNotes);
    EXPECT_EQ(counter.Count("TabsChanged"), 2);
}

// A tab's tools started or ended are view state: they send what the tools' rules name, once and
// only on a change, and record nothing. (The implants tab keeps its tools on once it was shown: the
// study's switch does, StudyTabSwitchesTest.)
TEST(GeometryModesTest, EachTabSendsItsOwnNotificationsOnAChange)
{
    using Events = std::vector<std::string>;
    const Events view { "ComponentsChanged", "Repaint" };
    // A tab's tool set, one tool that has to be on while the set is, and the full sequence of
    // events a change sends. An empty sequence is a demand too: the bracket, arch and motion
    // handles switch without telling anyone.
    const struct Row {
        const char* name;
        Zelk::Geometry::SceneTools tools;
        SceneTool tool;
        Events sent;
    } rows[] = {
        { "measurements page", TabTools::kMeasurementsPage, SceneTool::MeasurementEditing,
            { "TabsChanged" } },
        { "macro page", TabTools::kMacroPage, SceneTool::MacroPoints, { "TabsChanged" } },
        { "analysis", TabTools::kAnalysis, SceneTool::AnalysisPicking, { "TabsChanged" } },
        { "notes", TabTools::kNotes, SceneTool::NoteRegions, { "TabsChanged" } },
        { "drill guide", TabTools::kDrillGuide, SceneTool::DrillGuidePicking, view },
        { "contour", TabTools::kContour, SceneTool::ContourEditing, view },
        { "brackets", TabTools::kBrackets, SceneTool::BracketHandles, {} },
        { "arches", TabTools::kArches, SceneTool::ArchHandles, {} },
        { "motion", TabTools::kMotion, SceneTool::MotionHandles, {} },
        { "implants", TabTools::kImplants, SceneTool::ImplantSections, view },
        { "articulator", TabTools::kArticulator, SceneTool::ArticulatorControls,
            { "GeometryChanged", "ComponentsChanged" } },
    };
    HistoryManager::Instance().Clear();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        SceneTest::SceneEventRecorder recorder;
        NotificationsOf(scene).AddObserver(&recorder);

        DisplayOf(scene).StartTools(row.tools);
        EXPECT_TRUE(DisplayOf(scene).IsToolOn(row.tool));
        EXPECT_EQ(recorder.events, row.sent);
        // Only the articulator's controls leave a refresh waiting after they are started; for all
        // other rows it must not be pending.
        EXPECT_EQ(DisplayOf(scene).IsRefreshPending(), row.tool == SceneTool::ArticulatorControls);
        // Emptied so that the second start is judged alone. As that start has to send nothing, the
        // list is still empty when the tools are ended, and the comparison after it sees only what
        // the ending sent.
        recorder.events.clear();
        DisplayOf(scene).StartTools(row.tools);
        EXPECT_TRUE(recorder.events.empty());

        DisplayOf(scene).EndTools(row.tools);
        EXPECT_FALSE(DisplayOf(scene).IsToolOn(row.tool));
        EXPECT_EQ(recorder.events, row.sent);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        NotificationsOf(scene).RemoveObserver(&recorder);
    }
}

// Undoing an edit made while the segmentation tab was shown leaves the tab as it is now.
TEST(GeometryModesTest, UndoLeavesTheTabsAsTheyAre)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    DisplayOf(scene).StartTools(TabTools::kContour);
    // An ordinary undoable edit, made between starting and ending the contour tools. It is
    // recorded while they are on and undone when they are off, so a step that stored the tab tools
    // along with the parameters would switch them on again.
    ParametersOf(scene).SetSafetyZonesShown(true);
    DisplayOf(scene).EndTools(TabTools::kContour);
    // One step, the edit's: neither starting nor ending the tools may record anything, or the undo
    // below would take back something else.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(ParametersOf(scene).GetParameters().safetyZonesShown);
    EXPECT_FALSE(DisplayOf(scene).IsToolOn(SceneTool::ContourEditing));
    HistoryManager::Instance().Redo();
    EXPECT_FALSE(DisplayOf(scene).IsToolOn(SceneTool::ContourEditing));
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, CephalometryModeHidesTheJawsInEveryView)
{
    HistoryManager::Instance().Clear();
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::SceneEventRecorder events;
    NotificationsOf(scene).AddObserver(&events);
    // The recorder is never emptied between the two calls, so the counts add up. Entering with
    // false as the second argument sends no jaw visibility for single views; leaving with true
    // sends it six times, and the two calls together make GeometryChanged come twice.
    CephalometryOf(scene).SetCephalometryMode(true, false, nullptr);
    EXPECT_TRUE(CephalometryOf(scene).IsCephalometryMode());
    EXPECT_EQ(events.Count("SetJawsVisibilityOfView"), 0);
    CephalometryOf(scene).SetCephalometryMode(false, true, nullptr);
    EXPECT_FALSE(CephalometryOf(scene).IsCephalometryMode());
    EXPECT_EQ(events.Count("SetJawsVisibilityOfView"), 6);
    EXPECT_EQ(events.Count("GeometryChanged"), 2);
}

TEST(GeometryModesTest, PickingTabs)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    EXPECT_FALSE(PickingOf(scene).IsPickingToolOn());
    // A current pick tool is enough to count as picking, with no tab tools started. It is taken
    // away again before the next part, so that the bracket tools are judged on their own.
    SceneTest::ArrangePickTool(scene, PickTool::BrushSelection);
    EXPECT_TRUE(PickingOf(scene).IsPickingToolOn());
    SceneTest::ArrangePickTool(scene, PickTool::None);
    DisplayOf(scene).StartTools(TabTools::kBrackets);
    EXPECT_FALSE(PickingOf(scene).IsPickingToolOn());
    // The bracket tools alone do not count as picking, but switching on the tooth measurement mode
    // changes the answer while they are still on.
    MeasuringOf(scene).SetToothMeasurementMode(1);
    EXPECT_TRUE(PickingOf(scene).IsPickingToolOn());
}
