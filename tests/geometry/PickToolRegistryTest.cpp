#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <gtest/gtest.h>

#include <set>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::PickTool;
using Zelk::History::HistoryManager;
namespace Picks = Zelk::Geometry::GeometryMeasurements;

namespace {

class PickToolRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

// Every value, the unused ones and those past the list included, has a handler; the measurements
// page and the volume rendering pick for the tools they always did.
TEST_F(PickToolRegistryTest, EachToolsPageAndVolumeProperties)
{
    const std::set<PickTool> page = { PickTool::PointToPointMeasurement, PickTool::SegmentMeasurement,
        PickTool::SegmentAreaMeasurement, PickTool::AngleMeasurement, PickTool::PointToPlaneMeasurement,
        PickTool::SagittalPlane, PickTool::FrontalPlane, PickTool::HorizontalPlane, PickTool::ReferencePoint };
    const std::set<PickTool> volume = { PickTool::CoordinateSystemPoints, PickTool::RightCondylePoint,
        PickTool::LeftCondylePoint, PickTool::PointToPointMeasurement, PickTool::SegmentMeasurement,
        PickTool::SegmentAreaMeasurement, PickTool::AngleMeasurement };
    Geometry scene;
    for (int value = -2; value <= 40; ++value) {
        SCOPED_TRACE(value);
        const auto tool = static_cast<PickTool>(value);
        scene.SetPickTool(tool);
        const Zelk::Geometry::PickToolHandler& handler = scene.GetPickToolHandler();
        EXPECT_EQ(handler.IsMeasurementPageTool(), page.count(tool) == 1);
        EXPECT_EQ(handler.TakesVolumePoints(), volume.count(tool) == 1);
    }
}

// A value no tool has (one an old study may hold) takes no point from any view, even with every
// tab that offers tools shown.
TEST_F(PickToolRegistryTest, ValuesWithoutToolTakeNothing)
{
    Geometry scene;
    scene.SetMeasurementsTabShown(true, 0);
    scene.SetAnalysisTabShown(true);
    scene.SetNotesTabShown(true);
    scene.SetContourTabShown(true);
    scene.SetDrillGuideTabShown(true);
    HistoryManager::Instance().Clear();
    const Zelk::Math::GeometryObjectPoint point(1.0f, 2.0f, 3.0f);
    for (int value : { 0, 5, 29, 37, 1000, -1 }) {
        SCOPED_TRACE(value);
        scene.SetPickTool(static_cast<PickTool>(value));
        EXPECT_FALSE(scene.IsCurrentToolAvailable());
        EXPECT_FALSE(Picks::AddMeasurementPoint(scene, point));
        EXPECT_FALSE(Picks::AddMeasurementPointInVolume(scene, point.position));
        EXPECT_FALSE(Picks::AddSliceMeasurementPoint(scene, point.position));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_TRUE(scene.GetMeasurements().empty());
}

// The handler follows the tool in the parameter block, so undoing a tool switch brings back what
// the views may pick.
TEST_F(PickToolRegistryTest, UndoOfAToolSwitchBringsBackItsHandler)
{
    Geometry scene;
    scene.SetMeasurementsTabShown(true, 0);
    scene.SetPickMode(PickTool::PointToPlaneMeasurement, nullptr);
    EXPECT_TRUE(scene.IsMeasurementPickActive());
    scene.SetPickMode(PickTool::CoordinateSystemPoints, nullptr);
    EXPECT_FALSE(scene.IsMeasurementPickActive());
    EXPECT_TRUE(scene.GetPickToolHandler().TakesVolumePoints());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetPickTool(), PickTool::PointToPlaneMeasurement);
    EXPECT_TRUE(scene.IsMeasurementPickActive());
    EXPECT_FALSE(scene.GetPickToolHandler().TakesVolumePoints());
}

// The condyle tools hand over to each other, whichever view picked.
TEST_F(PickToolRegistryTest, CondylePicksAlternateSides)
{
    Geometry scene;
    scene.SetPickTool(PickTool::RightCondylePoint);
    ASSERT_TRUE(Picks::AddMeasurementPointInVolume(scene, Zelk::Math::Point(1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(scene.GetPickTool(), PickTool::LeftCondylePoint);
    ASSERT_TRUE(Picks::AddMeasurementPointInVolume(scene, Zelk::Math::Point(-1.0f, 0.0f, 0.0f)));
    EXPECT_EQ(scene.GetPickTool(), PickTool::RightCondylePoint);
    EXPECT_FLOAT_EQ(scene.GetParameters().rightCondylePoint.x, 1.0f);
    EXPECT_FLOAT_EQ(scene.GetParameters().leftCondylePoint.x, -1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}
