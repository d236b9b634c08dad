#include "SceneEventRecorder.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/SymetryAnalyse.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryParameters;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// A scene in the middle of picking: every list a tool switch empties holds points.
void FillPickState(Geometry& scene, PickTool tool)
{
    scene.SetPickTool(tool);
    SceneTest::EditParameters(scene, [](GeometryParameters& p) {
        p.coordinateSystemPoints.emplace_back(1.0f, 2.0f, 3.0f);
        p.cuttingPolygon.emplace_back(4.0f, 5.0f, 6.0f);
        p.planePoints.emplace_back(7.0f, 8.0f, 9.0f);
        p.additionalPoints.points.emplace_back(1.0f, 1.0f, 1.0f);
        p.additionalPoints.height = 25.0f;
    });
}

void ExpectPickStateCleared(const GeometryParameters& p)
{
    EXPECT_TRUE(p.coordinateSystemPoints.empty());
    EXPECT_TRUE(p.cuttingPolygon.empty());
    EXPECT_TRUE(p.planePoints.empty());
    EXPECT_TRUE(p.additionalPoints.points.empty());
    EXPECT_FLOAT_EQ(p.additionalPoints.height, 10.0f);
}

void ExpectPickStateKept(const GeometryParameters& p, PickTool tool)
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
    PickTool before;
    PickTool after;
};

const ToolSwitch kSwitches[] = {
    { "SetPickMode", [](Geometry& g) { g.SetPickMode(PickTool::SplitObject, nullptr); }, PickTool::None,
        PickTool::SplitObject },
    { "toggle on", [](Geometry& g) { g.SetPointToPointMeasurementMode(); }, PickTool::SegmentMeasurement,
        PickTool::PointToPointMeasurement },
    { "toggle off", [](Geometry& g) { g.SetPointToPointMeasurementMode(); },
        PickTool::PointToPointMeasurement, PickTool::None },
    { "segment", [](Geometry& g) { g.SetSegmentMeasurementMode(); }, PickTool::None,
        PickTool::SegmentMeasurement },
    { "segment area", [](Geometry& g) { g.SetSegmentAreaMeasurementMode(); }, PickTool::None,
        PickTool::SegmentAreaMeasurement },
    { "angle", [](Geometry& g) { g.SetAngleMeasurementMode(); }, PickTool::None, PickTool::AngleMeasurement },
    { "point to plane", [](Geometry& g) { g.SetPointToPlaneMeasurementMode(); }, PickTool::None,
        PickTool::PointToPlaneMeasurement },
    { "sagittal plane", [](Geometry& g) { g.SetSagittalPlaneMode(); }, PickTool::None,
        PickTool::SagittalPlane },
    { "frontal plane off", [](Geometry& g) { g.SetFrontalPlaneMode(); }, PickTool::FrontalPlane,
        PickTool::None },
    { "horizontal plane", [](Geometry& g) { g.SetHorizontalPlaneMode(); }, PickTool::None,
        PickTool::HorizontalPlane },
    { "overbite", [](Geometry& g) { g.SetOverbiteMeasurementMode(); }, PickTool::None, PickTool::Overbite },
    { "overjet off", [](Geometry& g) { g.SetOverjetMeasurementMode(); }, PickTool::Overjet, PickTool::None },
    { "guide", [](Geometry& g) { g.SetGuideMode(); }, PickTool::None, PickTool::GuideLine },
    { "reference point", [](Geometry& g) { g.SetReferencePointMeasurementMode(); }, PickTool::None,
        PickTool::ReferencePoint },
    { "occlusion", [](Geometry& g) { g.SetOcclusionMeasurementMode(); }, PickTool::None,
        PickTool::OcclusionMeasurement },
    { "coordinate system", [](Geometry& g) { g.StartCoordinateSystemPoints(); }, PickTool::None,
        PickTool::CoordinateSystemPoints },
    { "condyles", [](Geometry& g) { g.StartCondylePoints(); }, PickTool::None, PickTool::RightCondylePoint },
    { "additional points", [](Geometry& g) { g.StartAdditionalPoints(); }, PickTool::None,
        PickTool::DrillGuideRegionPoints },
    { "intraoral set", [](Geometry& g) { g.StartIntraoralSetPoints(); }, PickTool::None,
        PickTool::IntraoralSetPoints },
    { "nerve points", [](Geometry& g) { g.StartNerveObjectPoints(); }, PickTool::None,
        PickTool::NerveObjectPoints },
    { "add contour point", [](Geometry& g) { g.StartAddContourPoint(); }, PickTool::None,
        PickTool::AddContourPoint },
    { "remove contour point", [](Geometry& g) { g.StartRemoveContourPoint(); }, PickTool::None,
        PickTool::RemoveContourPoint },
    { "macro", [](Geometry& g) { g.StartMacroMeasurementPoints(nullptr); }, PickTool::None,
        PickTool::MacroMeasurementPoint },
    { "help line", [](Geometry& g) { g.StartCephalometryHelpLine(); }, PickTool::None,
        PickTool::CephalometryHelpLine },
    { "erase soft tissue", [](Geometry& g) { g.StartEraseSoftTissue(); }, PickTool::None,
        PickTool::EraseSoftTissue },
    { "cephalometric step", [](Geometry& g) { g.StartCephalometryPointStep(nullptr); }, PickTool::None,
        PickTool::CephalometricStepPoint },
    { "cephalometric pick", [](Geometry& g) { g.StartCephalometricPointPick(nullptr); }, PickTool::None,
        PickTool::CephalometricPointPosition },
    { "clear", [](Geometry& g) { g.ClearPickedPoints(); }, PickTool::PointToPointMeasurement,
        PickTool::None },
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
    FillPickState(scene, PickTool::LeftCondylePoint);
    auto set = std::make_unique<Zelk::History::HistorySet>();
    scene.StartCephalometryPointStep(set.get());
    scene.StartMacroMeasurementPoints(set.get());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "nothing of its own while the caller collects";
    EXPECT_EQ(scene.GetPickTool(), PickTool::MacroMeasurementPoint);
    HistoryManager::Instance().AddHistorySet(set.release());
    HistoryManager::Instance().Undo();
    ExpectPickStateKept(scene.GetParameters(), PickTool::LeftCondylePoint);
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, ClearWithNothingToClearRecordsNothing)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    // The drill-guide region alone does not count.
    SceneTest::EditParameters(
        scene, [](auto& p) { p.additionalPoints.points.emplace_back(1.0f, 1.0f, 1.0f); });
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
    scene.SetPickMode(PickTool::SplitObject, nullptr);
    EXPECT_FALSE(scene.IsArticulatorPoseActive());
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, NerveToolTakesTheSelectedObjectAsActive)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    scene.SetSelectionIsObject(true);
    scene.SetSelectedObjectType(0x1F412);
    scene.StartNerveObjectPoints();
    EXPECT_EQ(scene.GetParameters().toolObjectType, 0x1F412);
    scene.SetSelectionIsObject(false);
    scene.StartNerveObjectPoints();
    EXPECT_EQ(scene.GetParameters().toolObjectType, -1);
    HistoryManager::Instance().Clear();
}

TEST(GeometryModesTest, ToolAvailability)
{
    struct Row {
        const char* name;
        PickTool tool;
        std::function<void(Geometry&)> setup;
        bool available;
    };
    Zelk::Measurements::SymetryAnalyse symmetry(nullptr);
    const Row rows[] = {
        { "none", PickTool::None, nullptr, false },
        { "coordinate system always", PickTool::CoordinateSystemPoints, nullptr, true },
        { "brush always", PickTool::BrushSelection, nullptr, true },
        { "measurement without page", PickTool::PointToPointMeasurement, nullptr, false },
        { "measurement on page", PickTool::PointToPointMeasurement,
            [](Geometry& g) { g.SetMeasurementsTabShown(true, 0); }, true },
        { "measurement on macro page", PickTool::PointToPointMeasurement,
            [](Geometry& g) { g.SetMeasurementsTabShown(true, 1); }, false },
        { "occlusion on page", PickTool::OcclusionMeasurement,
            [](Geometry& g) { g.SetMeasurementsTabShown(true, 0); }, true },
        { "macro on macro page", PickTool::MacroMeasurementPoint,
            [](Geometry& g) { g.SetMeasurementsTabShown(true, 1); }, true },
        { "guide on macro page", PickTool::GuideLine, [](Geometry& g) { g.SetMeasurementsTabShown(true, 1); },
            true },
        { "overbite on analysis tab", PickTool::Overbite, [](Geometry& g) { g.SetAnalysisTabShown(true); },
            true },
        { "tooth measurement", PickTool::ToothMeasurement, [](Geometry& g) { g.SetAnalysisTabShown(true); },
            true },
        { "tooth measurement on symmetry", PickTool::ToothMeasurement,
            [&](Geometry& g) {
                g.SetAnalysisTabShown(true);
                g.SetCurrentAnalysis(&symmetry);
            },
            false },
        { "symmetry points", PickTool::SymmetryPoints,
            [&](Geometry& g) {
                g.SetAnalysisTabShown(true);
                g.SetCurrentAnalysis(&symmetry);
            },
            true },
        { "symmetry points without symmetry", PickTool::SymmetryPoints,
            [](Geometry& g) { g.SetAnalysisTabShown(true); }, false },
        { "polygon without points", PickTool::CuttingPolygon, nullptr, false },
        { "polygon with a point", PickTool::CuttingPolygon,
            [](Geometry& g) { g.SetCuttingPolygon({ Point() }); }, true },
        { "contour on tab", PickTool::ToothContour, [](Geometry& g) { g.SetContourTabShown(true); }, true },
        { "contour off tab", PickTool::AddContourPoint, nullptr, false },
        { "note region", PickTool::ConsultationNoteRegion, [](Geometry& g) { g.SetNotesTabShown(true); },
            true },
        { "drill guide below three", PickTool::DrillGuideRegionPoints,
            [](Geometry& g) {
                g.SetDrillGuideTabShown(true);
                SceneTest::EditParameters(g, [](auto& p) { p.additionalPoints.points.resize(2); });
            },
            true },
        { "drill guide at three", PickTool::DrillGuideRegionPoints,
            [](Geometry& g) {
                g.SetDrillGuideTabShown(true);
                SceneTest::EditParameters(g, [](auto& p) { p.additionalPoints.points.resize(3); });
            },
            false },
        { "remove contour point never", PickTool::RemoveContourPoint,
            [](Geometry& g) { g.SetContourTabShown(true); }, false },
        { "help line never", PickTool::CephalometryHelpLine, nullptr, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Geometry scene;
        if (row.setup)
            row.setup(scene);
        scene.SetPickTool(row.tool);
        EXPECT_EQ(scene.IsCurrentToolAvailable(), row.available);
    }
}

TEST(GeometryModesTest, EditingBlockedByThreePlanePoints)
{
    Geometry scene;
    EXPECT_TRUE(scene.IsEditingAllowed());
    scene.SetPlanePoints(std::vector<Point>(3));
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
    scene.SetPickTool(PickTool::BrushSelection);
    EXPECT_TRUE(scene.IsPickingTabShown());
    scene.SetPickTool(PickTool::None);
    scene.SetBracketsTabShown(true);
    EXPECT_FALSE(scene.IsPickingTabShown());
    scene.SetToothMeasurementMode(1);
    EXPECT_TRUE(scene.IsPickingTabShown());
}
