/*
 * Checks the scene's picking and measuring helpers: the tool they leave active, the points they
 * drop, the reports they send and the undo steps they record. A test puts the scene into a known
 * state with ArrangePickTool and EditParameters, which leave no undo step, then calls a helper and
 * compares parameters, log and step count. Several tests then undo to see the earlier state
 * return. The history manager is shared by the process, so it is cleared around each test and
 * again in loops whose rows count steps from zero.
 */
#include "SceneEventLog.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Events = std::vector<std::string>;
namespace Geo = Zelk::Geometry;

namespace {

class SceneMeasurementModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&log);
    }
    // Runs before scene is destroyed, so no recorded step outlives it.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }
    // A points on no object (their positions are world positions) at x = 0 and x = f, B points at
    // x = 0 and x = g.
    void SetPairs(int countA, float f, int countB, float g)
    {
        std::vector<Zelk::Math::GeometryObjectPoint> points;
        std::vector<Zelk::Geometry::GeometryParameters::SuperimpositionTarget> targets;
        for (int i = 0; i < countA; ++i) {
            // The last point alone takes the given x, the others stay at 0: a count of 3 with f =
            // 10 gives 0, 0, 10, and a single point sits at f itself.
            Zelk::Math::GeometryObjectPoint a(i == countA - 1 ? f : 0.0f, 0.0f, 0.0f);
            a.objectType = Geo::GeometryObjectTypes::GetNoneType();
            points.push_back(a);
        }
        for (int i = 0; i < countB; ++i)
            targets.push_back({ Zelk::Math::Point(i == countB - 1 ? g : 0.0f, 0.0f, 0.0f), 0 });
        // Both lists are replaced in one edit, so the scene is not seen with new A points and old
        // B points.
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.superimpositionPoints = std::move(points);
            p.superimpositionTargets = std::move(targets);
        });
    }

    Geometry scene;
    SceneTest::EventLog log;
};

} // namespace

TEST_F(SceneMeasurementModesTest, ParButtonsTurnTheCameraOnlyForOcclusionAndCentreLine)
{
    // z is the camera's turn about the third axis and is read just for the rows that turn.
    const struct {
        int button;
        bool turns;
        float z;
    } rows[] = { { 1, false, 0 }, { 6, false, 0 }, { 7, true, -90 }, { 8, false, 0 }, { 9, false, 0 },
        { 10, true, 0 }, { 11, true, 90 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        HistoryManager::Instance().Clear();
        log.events.clear();
        // Set after the log was cleared, so the empty log expected of the other buttons also
        // relies on this helper sending nothing.
        SceneTest::ArrangePickTool(scene, PickTool::PointToPointMeasurement);
        Geo::PreparePARAssessmentView(scene, row.button);
        EXPECT_EQ(Steps(), row.turns ? 1 : 0);
        if (!row.turns) {
            EXPECT_TRUE(log.events.empty());
            EXPECT_EQ(scene.GetPickTool(), PickTool::PointToPointMeasurement);
            continue;
        }
        EXPECT_EQ(log.events, (Events { "Camera", "JawsUL", "CC", "RP" }));
        // The first two angles are the same for the three turning buttons; z alone tells them
        // apart.
        EXPECT_EQ(log.cameraRotation, Zelk::Math::Vector(90.0f, 180.0f, row.z));
        EXPECT_EQ(scene.GetPickTool(), PickTool::None);
        HistoryManager::Instance().Undo();
        // The tool comes back with the row's single step, so its reset was recorded together with
        // the view change.
        EXPECT_EQ(scene.GetPickTool(), PickTool::PointToPointMeasurement);
    }
}

TEST_F(SceneMeasurementModesTest, CancelsResetTheToolAndDropOnlyTheirOwnPoints)
{
    // keepsPicked is about coordinateSystemPoints, keepsPolygon about cuttingPolygon. Each row
    // fills both lists, so a cancel that dropped the other one's points would show.
    const struct {
        const char* name;
        void (*cancel)(Geometry&);
        bool keepsPicked;
        bool keepsPolygon;
    } rows[] = {
        { "condyle points", Geo::CancelCondylePoints, true, true },
        { "split object", Geo::CancelSplitObject, true, true },
        { "orientation", Geo::CancelOrientationPoints, false, true },
        { "surgery", Geo::CancelSurgeryPoints, true, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        // Refers to the scene's live parameters, so the checks after the cancel and after the undo
        // see the current values. The lambdas below have a p of their own.
        const auto& p = scene.GetParameters();
        SceneTest::ArrangePickTool(scene, PickTool::RightCondylePoint);
        SceneTest::EditParameters(
            scene, [&](auto& p) { p.coordinateSystemPoints = { Zelk::Math::GeometryObjectPoint(1, 2, 3) }; });
        SceneTest::EditParameters(scene, [&](auto& p) {
            p.cuttingPolygon = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
        });
        // Forgets the set-up, so the log holds what the cancel alone sent.
        log.events.clear();
        row.cancel(scene);
        // Tool and points change in one step, which is why a single undo below restores the tool,
        // the picked point and all three corners.
        EXPECT_EQ(Steps(), 1);
        EXPECT_EQ(scene.GetPickTool(), PickTool::None);
        EXPECT_EQ(p.coordinateSystemPoints.empty(), !row.keepsPicked);
        EXPECT_EQ(p.cuttingPolygon.empty(), !row.keepsPolygon);
        EXPECT_EQ(log.events, (Events { "MD", "CC", "RP" }));
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetPickTool(), PickTool::RightCondylePoint);
        EXPECT_EQ(p.coordinateSystemPoints.size(), 1u);
        EXPECT_EQ(p.cuttingPolygon.size(), 3u);
    }
}

TEST_F(SceneMeasurementModesTest, ToolQueries)
{
    // Not each measuring tool counts as a point tool: PointToPlaneMeasurement gives false, while
    // the coordinate system and condyle tools give true.
    const struct {
        PickTool tool;
        bool point;
        bool erase;
    } rows[] = { { PickTool::None, false, false }, { PickTool::CuttingPolygon, false, false },
        { PickTool::CoordinateSystemPoints, true, false }, { PickTool::LeftCondylePoint, true, false },
        { static_cast<PickTool>(5), false, false }, // a value no tool has
        { PickTool::PointToPointMeasurement, true, false }, { PickTool::AngleMeasurement, true, false },
        { PickTool::PointToPlaneMeasurement, false, false }, { PickTool::EraseSoftTissue, false, true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.tool));
        SceneTest::ArrangePickTool(scene, row.tool);
        EXPECT_EQ(Geo::IsPointMeasurementTool(scene), row.point);
        EXPECT_EQ(Geo::IsEraseSoftTissueTool(scene), row.erase);
    }
    // The wafer is shown once its plane has three points; the surgery tab's polygon is no wafer.
    SceneTest::EditParameters(scene, [&](auto& p) {
        p.cuttingPolygon = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
    });
    // Two plane points beside a three-corner cuttingPolygon: a false result shows that the polygon
    // is not what gets counted.
    SceneTest::EditParameters(scene, [&](auto& p) { p.planePoints = { { 0, 0, 0 }, { 1, 0, 0 } }; });
    EXPECT_FALSE(Geo::HasCuttingPolygon(scene));
    SceneTest::EditParameters(scene, [&](auto& p) {
        p.planePoints = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 } };
    });
    EXPECT_TRUE(Geo::HasCuttingPolygon(scene));
}

TEST_F(SceneMeasurementModesTest, SuperimpositionListsChangeInUndoSteps)
{
    // Nothing to remove or clear, the mode as it is: no step, nothing sent (clearing empty lists
    // used to leave a step that undid nothing).
    Geo::RemoveLastSuperimpositionPointA(scene);
    Geo::RemoveLastSuperimpositionPointB(scene);
    Geo::ClearSuperimpositionPoints(scene);
    // The mode starts as false, so this is no change.
    scene.SetSuperimpositionSingleMode(false);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());

    // Leaves 3 A and 2 B points; the two removals below bring them to 2 and 1.
    SetPairs(3, 1.0f, 2, 1.0f);
    Geo::RemoveLastSuperimpositionPointA(scene);
    Geo::RemoveLastSuperimpositionPointB(scene);
    EXPECT_EQ(scene.GetParameters().superimpositionPoints.size(), 2u);
    EXPECT_EQ(scene.GetParameters().superimpositionTargets.size(), 1u);
    log.events.clear();
    // Both lists in one step, the tabs and the views told once.
    Geo::ClearSuperimpositionPoints(scene);
    EXPECT_TRUE(scene.GetParameters().superimpositionPoints.empty());
    EXPECT_TRUE(scene.GetParameters().superimpositionTargets.empty());
    EXPECT_EQ(log.events, (Events { "CC", "RP" }));
    scene.SetSuperimpositionSingleMode(true);
    // Remove A, remove B, clear and the mode switch make one step each; SetPairs adds none.
    EXPECT_EQ(Steps(), 4);
    HistoryManager::Instance().Undo();
    // The first undo takes back the mode and this one the clearing, so both lists return together
    // at the sizes the removals left.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(scene.GetParameters().superimpositionSingleMode);
    EXPECT_EQ(scene.GetParameters().superimpositionPoints.size(), 2u);
    EXPECT_EQ(scene.GetParameters().superimpositionTargets.size(), 1u);
}

TEST_F(SceneMeasurementModesTest, SuspiciousPairsWarnAboveFiveMillimetres)
{
    // Compares the distance between the last two points of each list. With A at 0 and 10 and B at
    // 0 and 15.01 the distances differ by 5.01 and warn; a difference of exactly 5 does not. Lists
    // of unequal length, or a single pair, are not compared.
    const struct {
        const char* name;
        int countA;
        float f;
        int countB;
        float g;
        bool warns;
    } rows[] = {
        { "difference 5.01", 2, 10.0f, 2, 15.01f, true },
        { "difference exactly 5", 2, 10.0f, 2, 15.0f, false },
        { "B behind A: no check yet", 3, 10.0f, 2, 30.0f, false },
        { "one pair only", 1, 0.0f, 1, 0.0f, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetPairs(row.countA, row.f, row.countB, row.g);
        // Starts filled, so rows without a warning also prove that the call empties the text.
        QString warning = "stale";
        // True even in the row that warns: the text carries the doubt, not the return value.
        EXPECT_TRUE(Geo::CheckSuperimpositionPointsOnModel(scene, warning));
        EXPECT_EQ(!warning.isEmpty(), row.warns);
    }
    // Distances of 10 and 16 differ by 6, enough for the text checked below, which numbers points
    // from 1 and gives two decimals.
    SetPairs(2, 10.0f, 2, 16.0f);
    QString warning;
    Geo::CheckSuperimpositionPointsInVolume(scene, warning);
    EXPECT_EQ(warning,
        "Distance between point 1 and 2 is\n    10.00 mm on Zelk model\n    16.00 mm on volume data (DICOM files)\n\n"
        "Please check if points are picked correctly");
}

TEST_F(SceneMeasurementModesTest, PreparedWaferLiesBetweenTheJawsUnlessOneIsShown)
{
    // One jaw only: the step is still taken and the surgery polygon dropped, but no wafer shows.
    SceneTest::ArrangePickTool(scene, PickTool::CuttingPolygon);
    // This polygon belongs to the surgery tab, and preparing a wafer drops it even when no wafer
    // can be made.
    SceneTest::EditParameters(scene, [&](auto& p) { p.cuttingPolygon = { { 0, 0, 0 }, { 1, 0, 0 } }; });
    SceneFixtures::FillCube(*SceneFixtures::AddObject(scene, 0), 1.0f, Zelk::Math::Point(0, 0, 3));
    Geo::PrepareCuttingPolygon(scene);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(scene.GetParameters().planePoints.empty());
    EXPECT_TRUE(scene.GetParameters().cuttingPolygon.empty());
    EXPECT_EQ(scene.GetPickTool(), PickTool::None);

    // Both jaws: three plane points midway between them and the four corners of the outline.
    SceneFixtures::FillCube(*SceneFixtures::AddObject(scene, 0x10000), 1.0f, Zelk::Math::Point(0, 0, -3));
    // The upper cube spans z = 2 to 4 and the lower one -4 to -2, so the middle of the gap is z =
    // 0.
    Geo::PrepareCuttingPolygon(scene);
    const auto& points = scene.GetParameters().planePoints;
    // An assert, since the loop below indexes the list: 3 points for the plane and 4 for the
    // outline.
    ASSERT_EQ(points.size(), 7u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(points[i].z, 0.0f, 1e-4f) << i;
    // The wafer (the objects), the tabs and the views hear of it once.
    ASSERT_GE(log.events.size(), 3u);
    // The log was not cleared since the start, so just its last three entries are compared; the
    // size check before keeps end() - 3 inside the list.
    EXPECT_EQ(Events(log.events.end() - 3, log.events.end()), (Events { "GC", "CC", "RP" }));

    // A shown wafer stays as it is.
    const int steps = Steps();
    // The plane already has its three points, so this call returns without a step.
    Geo::PrepareCuttingPolygon(scene);
    EXPECT_EQ(Steps(), steps);
    // Takes back the call that made the wafer, as the one after it recorded nothing.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetParameters().planePoints.empty());
}
