/*
 * Feeds made-up picks to the scene and checks what the active pick tool turns them into:
 * measurements, coordinate system points, condyle points or custom planes. A pick is taken only
 * while a shown tab offers the tool, so the fixture opens the measurements page before each test
 * and the tests then switch tools. Undo counts show which picks were recorded, and several tests
 * undo the last one. The fixture's two jaws have no geometry, because the picks arrive as ready
 * points.
 */
#include "support/SceneParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Measurements::Measurement;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;

// The type must be that of an object in the scene where a pick is meant to be taken; the fixture
// holds just the two jaws.
GeometryObjectPoint At(float x, float y, float z, int type = kUpperJaw)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    return p;
}

class MeasurementPicksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is shared by all tests, and the undo counts below are absolute, so each test
        // has to start from zero.
        HistoryManager::Instance().Clear();
        for (int type : { kUpperJaw, kLowerJaw }) {
            auto* object = new GeometryObject(&m_scene, false, NamedMatricesOf(&m_scene));
            object->SetType(static_cast<unsigned>(type));
            ItemsOf(m_scene).AdoptObject(object);
        }
        // Without this page open the measurement tools are not offered and picks are refused, as
        // the second test shows by closing it.
        DisplayOf(m_scene).StartTools(TabTools::kMeasurementsPage);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
    // Must record no undo step itself: in the first test one call of this and four picks have to
    // give a count of exactly 4.
    void Tool(PickTool tool) { SceneTest::ArrangePickTool(m_scene, tool); }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }
    std::size_t Count() const { return MeasuringOf(m_scene).GetMeasurements().size(); }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

TEST_F(MeasurementPicksTest, ATooledPickGoesToItsMeasurementKindOneUndoStepEach)
{
    Tool(PickTool::AngleMeasurement);
    ASSERT_TRUE(GM::AddMeasurementPoint(m_scene, At(1, 0, 0)));
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements()[0]->GetName(), L"Angle");
    // The new measurement becomes the selected one: index 0 here, and index 1 once the fourth
    // click has started the second angle.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 0);
    // The second and third clicks complete it; the fourth starts a new angle.
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 0, 0)));
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 1, 0)));
    EXPECT_EQ(Count(), 1u);
    EXPECT_TRUE(MeasuringOf(m_scene).GetMeasurements()[0]->IsComplete());
    // The second pick is the vertex. From (0, 0, 0) the arms to (1, 0, 0) and (0, 1, 0) are
    // perpendicular, giving 90 degrees; measured at the first pick the angle would be 45.
    EXPECT_NEAR(GM::GetValue(m_scene, *MeasuringOf(m_scene).GetMeasurements()[0]), 90.0f, 1e-3f);
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(5, 5, 5)));
    EXPECT_EQ(Count(), 2u);
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedMeasurement, 1);
    EXPECT_EQ(UndoCount(), 4);

    // The fourth click both created the second angle and set its first point, so undoing that one
    // step removes the whole measurement.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Count(), 1u);

    struct Row {
        PickTool tool;
        const wchar_t* name;
        Measurement::Type type;
    };
    const Row rows[] = {
        { PickTool::PointToPointMeasurement, L"Point to point", Measurement::Type::PointToPoint },
        { PickTool::SegmentMeasurement, L"Segment", Measurement::Type::Segment },
        { PickTool::SegmentAreaMeasurement, L"Segment Area", Measurement::Type::SegmentArea },
        { PickTool::ReferencePoint, L"Reference point", Measurement::Type::ReferencePoint },
    };
    for (const Row& row : rows) {
        // Adds the tool's number to the message of a failing check, as all rows share the same
        // lines.
        SCOPED_TRACE(static_cast<int>(row.tool));
        Tool(row.tool);
        // Each row takes one pick, and the next row's tool must start a measurement of its own
        // rather than add to the last one, so the list grows by exactly one.
        const std::size_t before = Count();
        EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(2, 2, 2)));
        ASSERT_EQ(Count(), before + 1);
        EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements().back()->GetName(), row.name);
        EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements().back()->GetMeasurementType(), row.type);
    }
}

TEST_F(MeasurementPicksTest, ToolsTheShownTabsDoNotOfferTakeNothing)
{
    Tool(PickTool::AngleMeasurement);
    // The tool stays chosen while its page is closed, so the refusal comes from the page. The next
    // case turns this round: the page is open but no tool is chosen.
    DisplayOf(m_scene).EndTools(TabTools::kMeasurementsPage);
    EXPECT_FALSE(GM::AddMeasurementPoint(m_scene, At(1, 0, 0)));
    Tool(PickTool::None);
    DisplayOf(m_scene).StartTools(TabTools::kMeasurementsPage);
    EXPECT_FALSE(GM::AddMeasurementPoint(m_scene, At(1, 0, 0)));
    // The slice views serve only the measurement tools and the nerve points.
    Tool(PickTool::CoordinateSystemPoints);
    EXPECT_FALSE(GM::AddSliceMeasurementPoint(m_scene, Point(1, 0, 0)));
    Tool(PickTool::PointToPointMeasurement);
    EXPECT_TRUE(GM::AddSliceMeasurementPoint(m_scene, Point(1, 0, 0)));
    // A slice pick is a bare position that belongs to no object, and type -1 stands for that.
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements().back()->GetPoints()[0].point.objectType, -1);
    // Only the last pick left anything behind; the three refused ones added no measurement.
    EXPECT_EQ(Count(), 1u);
}

TEST_F(MeasurementPicksTest, PickedPointsKeepTwoMillimetresApartAndStopAtFour)
{
    Tool(PickTool::CoordinateSystemPoints);
    auto& list = ParametersOf(m_scene).GetParameters().coordinateSystemPoints;
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 0, 0)));
    // The limit itself is allowed: 1.99 from the first point is refused, while exactly 2.0 is
    // taken.
    EXPECT_FALSE(GM::AddMeasurementPoint(m_scene, At(1.99f, 0, 0)));
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(2.0f, 0, 0)));
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 5, 0)));
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 10, 0)));
    EXPECT_EQ(list.size(), 4u);
    // With four points in place the call still returns true but stores nothing, so a true result
    // does not prove that a point was added.
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 20, 0)));
    EXPECT_EQ(list.size(), 4u);
    // Four points, four steps: neither the refused pick nor the one past the limit may record
    // anything, or the Undo below would not bring the list down to 3.
    EXPECT_EQ(UndoCount(), 4);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().coordinateSystemPoints.size(), 3u);
}

TEST_F(MeasurementPicksTest, CondylePointsAlternateAndTheContactColouringGoesOff)
{
    PickingOf(m_scene).StartCondylePoints();
    // Turned on first, so that the false checked after the pick is an effect of the pick.
    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionShown(true); });
    SceneTest::Quietly(ParametersOf(m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(2); });
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(7, 0, 0)));
    // The tool names the side that comes next: the first pick has set the right point and the tool
    // has moved on to the left.
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::LeftCondylePoint);
    EXPECT_FALSE(ParametersOf(m_scene).GetParameters().occlusionShown);
    EXPECT_TRUE(PickingOf(m_scene).IsArticulatorPoseActive());
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(-7, 0, 0)));
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::RightCondylePoint);
    // The turn is back at the right side, so this replaces the earlier right point: x goes from 7
    // to 8 while the left one stays at -7.
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(8, 0, 0)));
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::LeftCondylePoint);
    EXPECT_EQ(ArticulatorOf(m_scene).GetArticulator().rightCondylePoint.x, 8.0f);
    EXPECT_EQ(ArticulatorOf(m_scene).GetArticulator().leftCondylePoint.x, -7.0f);
    // A point on an object the scene does not hold is refused.
    EXPECT_FALSE(GM::AddMeasurementPoint(m_scene, At(9, 0, 0, 0x30000)));
}

TEST_F(MeasurementPicksTest, OverbiteTakesItsPointsOneByOneAndRefusesTheOtherTool)
{
    Tool(PickTool::Overbite);
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 0, 10)));
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements()[0]->GetName(), L"Overbite");
    // Holds the address of the object in the scene's list, not a copy; the next pick goes into
    // this same measurement as its second point.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().measurementUnderConstruction, MeasuringOf(m_scene).GetMeasurements()[0].get());
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 1, 9)));
    EXPECT_TRUE(MeasuringOf(m_scene).GetMeasurements()[0]->GetPoints()[1].defined);
    Tool(PickTool::Overjet);
    // The overbite begun above is still there, so a pick with the overjet tool neither starts a
    // new measurement nor adds to that one.
    EXPECT_FALSE(GM::AddMeasurementPoint(m_scene, At(0, 1, 8)));
    EXPECT_EQ(Count(), 1u);
}

TEST_F(MeasurementPicksTest, CustomPlanesAndThePlaneMeasurements)
{
    Tool(PickTool::PointToPlaneMeasurement);
    // Refused because there is no plane yet to measure to.
    EXPECT_FALSE(GM::AddMeasurementPoint(m_scene, At(0, 0, 0)));
    Tool(PickTool::SagittalPlane);
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 0, 0)));
    ASSERT_EQ(MeasuringOf(m_scene).GetCustomPlanes().size(), 1u);
    EXPECT_EQ(MeasuringOf(m_scene).GetCustomPlanes()[0]->name, L"Sagittal plane");
    EXPECT_EQ(MeasuringOf(m_scene).GetCustomPlanes()[0]->mode, 0);
    // Naming the same plane twice is not the obstacle, since 1 and 1 is accepted further down.
    // Plane 0 has had a single pick, whereas plane 1 is complete by then.
    EXPECT_FALSE(GM::AddPlaneToPlaneMeasurement(m_scene, 0, 0));
    // A horizontal plane takes three picks.
    Tool(PickTool::HorizontalPlane);
    for (const Point& p : { Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, 1) })
        EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(p.x, p.y, p.z)));
    ASSERT_EQ(MeasuringOf(m_scene).GetCustomPlanes().size(), 2u);
    EXPECT_TRUE(MeasuringOf(m_scene).GetCustomPlanes()[1]->IsComplete());
    // The finished plane becomes the current one, which the point-to-plane measurement at the end
    // refers to.
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedPlane, 1);
    // There are two planes, so index 2 is past the end.
    EXPECT_FALSE(GM::AddPlaneToPlaneMeasurement(m_scene, 0, 2));
    EXPECT_TRUE(GM::AddPlaneToPlaneMeasurement(m_scene, 1, 1));
    EXPECT_EQ(MeasuringOf(m_scene).GetMeasurements().back()->GetName(), L"Plane to plane");
    // A point-to-plane measurement refers to the current plane and takes further picks itself.
    Tool(PickTool::PointToPlaneMeasurement);
    EXPECT_TRUE(GM::AddMeasurementPoint(m_scene, At(0, 0, 5)));
    // The horizontal plane went through three points at z 1 and the pick lies at z 5, so the
    // distance is 5 - 1 = 4.
    EXPECT_NEAR(GM::GetValue(m_scene, *MeasuringOf(m_scene).GetMeasurements().back()), 4.0f, 1e-4f);
}

TEST_F(MeasurementPicksTest, CoordinatePlanesAreMadeOnlyWhereTheExactNameIsMissing)
{
    auto xy = std::make_shared<Zelk::Measurements::CustomPlane>();
    xy->name = L"XY";
    auto lower = std::make_shared<Zelk::Measurements::CustomPlane>();
    // Differs from the wanted name only in case and must not count as a match, so a separate plane
    // named YZ is still made.
    lower->name = L"yz";
    // Written straight into the list, past the history, so the single step counted below comes
    // from AddCoordinatePlanes alone.
    MeasuringOf(m_scene).GetCustomPlanes() = { xy, lower };
    GM::AddCoordinatePlanes(m_scene);
    const auto& planes = MeasuringOf(m_scene).GetCustomPlanes();
    // The two planes already there keep their places and the missing ones follow, XZ before YZ: 2
    // + 2 = 4.
    ASSERT_EQ(planes.size(), 4u);
    EXPECT_EQ(planes[2]->name, L"XZ");
    EXPECT_EQ(planes[3]->name, L"YZ");
    EXPECT_TRUE(planes[3]->IsComplete());
    // The third point lies one unit along z.
    EXPECT_EQ(planes[3]->points[2].point.position.z, 1.0f);
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().selectedPlane, 0);
    // Both new planes share one step, so a single Undo returns to the two planes the test put in.
    EXPECT_EQ(UndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(MeasuringOf(m_scene).GetCustomPlanes().size(), 2u);
}
