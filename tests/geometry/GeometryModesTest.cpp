#include "SceneEventRecorder.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// A scene in the middle of picking: every list a tool switch empties holds points.
void FillPickState(Geometry& scene, int tool)
{
    GeometryParameters& p = scene.GetParameters();
    p.pickTool = tool;
    p.coordinateSystemPoints.emplace_back(1.0f, 2.0f, 3.0f);
    p.cuttingPolygon.emplace_back(4.0f, 5.0f, 6.0f);
    p.planePoints.emplace_back(7.0f, 8.0f, 9.0f);
    p.additionalPoints.points.emplace_back(1.0f, 1.0f, 1.0f);
    p.additionalPoints.height = 25.0f;
}

void ExpectPickStateCleared(const GeometryParameters& p)
{
    EXPECT_TRUE(p.coordinateSystemPoints.empty());
    EXPECT_TRUE(p.cuttingPolygon.empty());
    EXPECT_TRUE(p.planePoints.empty());
    EXPECT_TRUE(p.additionalPoints.points.empty());
    EXPECT_FLOAT_EQ(p.additionalPoints.height, 10.0f);
}

void ExpectPickStateKept(const GeometryParameters& p, int tool)
{
    EXPECT_EQ(p.pickTool, tool);
    EXPECT_EQ(p.coordinateSystemPoints.size(), 1u);
    EXPECT_EQ(p.cuttingPolygon.size(), 1u);
    EXPECT_EQ(p.planePoints.size(), 1u);
    EXPECT_EQ(p.additionalPoints.points.size(), 1u);
    EXPECT_FLOAT_EQ(p.additionalPoints.height, 25.0f);
}

struct ToolSwitch {
    const char* name;
    std::function<void(Geometry&)> call;
    int before;
    int after;
};

const ToolSwitch kSwitches[] = {
    { "SetPickMode", [](Geometry& g) { g.SetPickMode(6, nullptr); }, 0, 6 },
    { "toggle on", [](Geometry& g) { g.SetPointToPointMeasurementMode(); }, 8, 7 },
    { "toggle off", [](Geometry& g) { g.SetPointToPointMeasurementMode(); }, 7, 0 },
    { "segment", [](Geometry& g) { g.SetSegmentMeasurementMode(); }, 0, 8 },
    { "segment area", [](Geometry& g) { g.SetSegmentAreaMeasurementMode(); }, 0, 9 },
    { "angle", [](Geometry& g) { g.SetAngleMeasurementMode(); }, 0, 10 },
    { "point to plane", [](Geometry& g) { g.SetPointToPlaneMeasurementMode(); }, 0, 11 },
    { "sagittal plane", [](Geometry& g) { g.SetSagittalPlaneMode(); }, 0, 12 },
    { "frontal plane off", [](Geometry& g) { g.SetFrontalPlaneMode(); }, 13, 0 },
    { "horizontal plane", [](Geometry& g) { g.SetHorizontalPlaneMode(); }, 0, 14 },
    { "overbite", [](Geometry& g) { g.SetOverbiteMeasurementMode(); }, 0, 17 },
    { "overjet off", [](Geometry& g) { g.SetOverjetMeasurementMode(); }, 18, 0 },
    { "guide", [](Geometry& g) { g.SetGuideMode(); }, 0, 22 },
    { "reference point", [](Geometry& g) { g.SetReferencePointMeasurementMode(); }, 0, 25 },
    { "occlusion", [](Geometry& g) { g.SetOcclusionMeasurementMode(); }, 0, 36 },
    { "coordinate system", [](Geometry& g) { g.StartCoordinateSystemPoints(); }, 0, 2 },
    { "condyles", [](Geometry& g) { g.StartCondylePoints(); }, 0, 3 },
    { "additional points", [](Geometry& g) { g.StartAdditionalPoints(); }, 0, 26 },
    { "intraoral set", [](Geometry& g) { g.StartIntraoralSetPoints(); }, 0, 30 },
    { "nerve points", [](Geometry& g) { g.StartNerveObjectPoints(); }, 0, 27 },
    { "add contour point", [](Geometry& g) { g.StartAddContourPoint(); }, 0, 19 },
    { "remove contour point", [](Geometry& g) { g.StartRemoveContourPoint(); }, 0, 20 },
    { "macro", [](Geometry& g) { g.StartMacroMeasurementPoints(nullptr); }, 0, 24 },
    { "help line", [](Geometry& g) { g.StartCephalometryHelpLine(); }, 0, 32 },
    { "erase soft tissue", [](Geometry& g) { g.StartEraseSoftTissue(); }, 0, 34 },
    { "cephalometric step", [](Geometry& g) { g.StartCephalometryPointStep(nullptr); }, 0, 28 },
    { "cephalometric pick", [](Geometry& g) { g.StartCephalometricPointPick(nullptr); }, 0, 35 },
    { "clear", [](Geometry& g) { g.ClearPickedPoints(); }, 7, 0 },
};

} // namespace

TEST(GeometryModesTest, EveryToolSwitchIsOneUndoStep)
{
    for (const ToolSwitch& row : kSwitches) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        SceneTest::SceneEventRecorder events;
        scene.AddObserver(&events);
        FillPickState(scene, row.before);

        row.call(scene);
        EXPECT_EQ(scene.GetPickTool(), row.after);
        ExpectPickStateCleared(scene.GetParameters());
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        EXPECT_GT(events.Count("Repaint"), 0);

        HistoryManager::Instance().Undo();
        ExpectPickStateKept(scene.GetParameters(), row.before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetPickTool(), row.after);
        ExpectPickStateCleared(scene.GetParameters());
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, CallersSetTakesTheSwitch)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    FillPickState(scene, 4);
    auto set = std::make_unique<Zelk::History::HistorySet>();
    scene.StartCephalometryPointStep(set.get());
    scene.StartMacroMeasurementPoints(set.get());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "nothing of its own while the caller collects";
    EXPECT_EQ(scene.GetPickTool(), 24);
    HistoryManager::Instance().AddHistorySet(set.release());
    HistoryManager::Instance().Undo();
    ExpectPickStateKept(scene.GetParameters(), 4);
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, ClearWithNothingToClearRecordsNothing)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    // The drill-guide region alone does not count.
    scene.GetParameters().additionalPoints.points.emplace_back(1.0f, 1.0f, 1.0f);
    scene.ClearPickedPoints();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(scene.GetParameters().additionalPoints.points.size(), 1u);
}

TEST(GeometryModesTest, ArticulatorPoseFollowsTheTool)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    scene.StartCondylePoints();
    EXPECT_TRUE(scene.IsArticulatorPoseActive());
    scene.StartCephalometricPointPick(nullptr);
    EXPECT_TRUE(scene.IsArticulatorPoseActive()) << "tool 35 keeps the pose";
    scene.SetPickMode(6, nullptr);
    EXPECT_FALSE(scene.IsArticulatorPoseActive());
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, NerveToolTakesTheSelectedObjectAsActive)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    scene.GetParameters().selectionIsObject = true;
    scene.GetParameters().selectedObjectType = 0x1F412;
    scene.StartNerveObjectPoints();
    EXPECT_EQ(scene.GetParameters().toolObjectType, 0x1F412);
    scene.GetParameters().selectionIsObject = false;
    scene.StartNerveObjectPoints();
    EXPECT_EQ(scene.GetParameters().toolObjectType, -1);
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, ToolAvailability)
{
    struct Row {
        const char* name;
        int tool;
        std::function<void(Geometry&)> setup;
        bool available;
    };
    Zelk::Measurements::SymetryAnalyse symmetry(nullptr);
    const Row rows[] = {
        { "none", 0, nullptr, false },
        { "coordinate system always", 2, nullptr, true },
        { "brush always", 31, nullptr, true },
        { "measurement without page", 7, nullptr, false },
        { "measurement on page", 7, [](Geometry& g) { g.SetMeasurementsTabShown(true, 0); }, true },
        { "measurement on macro page", 7, [](Geometry& g) { g.SetMeasurementsTabShown(true, 1); }, false },
        { "occlusion on page", 36, [](Geometry& g) { g.SetMeasurementsTabShown(true, 0); }, true },
        { "macro on macro page", 24, [](Geometry& g) { g.SetMeasurementsTabShown(true, 1); }, true },
        { "guide on macro page", 22, [](Geometry& g) { g.SetMeasurementsTabShown(true, 1); }, true },
        { "overbite on analysis tab", 17, [](Geometry& g) { g.SetAnalysisTabShown(true); }, true },
        { "tooth measurement", 15, [](Geometry& g) { g.SetAnalysisTabShown(true); }, true },
        { "tooth measurement on symmetry", 15,
            [&](Geometry& g) {
                g.SetAnalysisTabShown(true);
                g.GetParameters().currentAnalysis = &symmetry;
            },
            false },
        { "symmetry points", 16,
            [&](Geometry& g) {
                g.SetAnalysisTabShown(true);
                g.GetParameters().currentAnalysis = &symmetry;
            },
            true },
        { "symmetry points without symmetry", 16, [](Geometry& g) { g.SetAnalysisTabShown(true); }, false },
        { "polygon without points", 1, nullptr, false },
        { "polygon with a point", 1, [](Geometry& g) { g.GetParameters().cuttingPolygon.emplace_back(); },
            true },
        { "contour on tab", 23, [](Geometry& g) { g.SetContourTabShown(true); }, true },
        { "contour off tab", 19, nullptr, false },
        { "note region", 21, [](Geometry& g) { g.SetNotesTabShown(true); }, true },
        { "drill guide below three", 26,
            [](Geometry& g) {
                g.SetDrillGuideTabShown(true);
                g.GetParameters().additionalPoints.points.resize(2);
            },
            true },
        { "drill guide at three", 26,
            [](Geometry& g) {
                g.SetDrillGuideTabShown(true);
                g.GetParameters().additionalPoints.points.resize(3);
            },
            false },
        { "remove contour point never", 20, [](Geometry& g) { g.SetContourTabShown(true); }, false },
        { "help line never", 32, nullptr, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        if (row.setup)
            row.setup(scene);
        scene.GetParameters().pickTool = row.tool;
        EXPECT_EQ(scene.IsCurrentToolAvailable(), row.available);
    }
}

TEST(GeometryModesTest, EditingBlockedByThreePlanePoints)
{
    Geometry scene;
    EXPECT_TRUE(scene.IsEditingAllowed());
    scene.GetParameters().planePoints.resize(3);
    EXPECT_FALSE(scene.IsEditingAllowed());
}

TEST(GeometryModesTest, TabFlagsNotifyOnlyOnChange)
{
    SceneTest::SceneEventRecorder counter;
    Geometry scene;
    scene.AddObserver(&counter);
    scene.SetMeasurementsTabShown(true, 0);
    scene.SetMeasurementsTabShown(true, 0);
    scene.SetMeasurementsTabShown(true, 1);
    EXPECT_FALSE(scene.IsMeasurementsPageShown());
    EXPECT_TRUE(scene.IsMacroPageShown());
    scene.SetNotesTabShown(false);
    EXPECT_EQ(counter.Count("TabsChanged"), 2);
}

TEST(GeometryModesTest, CephalometryModeHidesTheJawsInEveryView)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    SceneTest::SceneEventRecorder events;
    scene.AddObserver(&events);
    scene.SetCephalometryMode(true, false, nullptr);
    EXPECT_TRUE(scene.IsCephalometryMode());
    EXPECT_EQ(events.Count("SetJawsVisibilityOfView"), 0);
    scene.SetCephalometryMode(false, true, nullptr);
    EXPECT_FALSE(scene.IsCephalometryMode());
    EXPECT_EQ(events.Count("SetJawsVisibilityOfView"), 6);
    EXPECT_EQ(events.Count("GeometryChanged"), 2);
}

TEST(GeometryModesTest, PickingTabs)
{
    Geometry scene;
    EXPECT_FALSE(scene.IsPickingTabShown());
    scene.GetParameters().pickTool = 31;
    EXPECT_TRUE(scene.IsPickingTabShown());
    scene.GetParameters().pickTool = 0;
    scene.SetBracketsTabShown(true);
    EXPECT_FALSE(scene.IsPickingTabShown());
    scene.SetToothMeasurementMode(1);
    EXPECT_TRUE(scene.IsPickingTabShown());
}
