/*
 * Seats brackets on square teeth and checks what is derived from their measurement points: tooth
 * heights, the movement between two matrices, and the points after a matrix is baked in. Measure
 * sets the points and, given enough of them, the long axis, so it runs before the call under test.
 * Points are held in the tooth's own frame, and World and Length carry them through the tooth's
 * matrix before comparing. The last test binds a segment measurement to two teeth through the
 * shared undo history, which it clears before and after.
 */
#include "zelk/geometry/Geometry.h"
#include "BracketFixtures.h"
#include "SceneFixtures.h"

#include "zelk/geometry/BracketPointMeasurements.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <gtest/gtest.h>

#include <memory>

using namespace BracketFixtures;
using Zelk::History::HistoryManager;
namespace BPM = Zelk::Geometry::BracketPointMeasurements;

namespace {

// Picks the measurement points of a tooth: three for incisors and canines, four otherwise.
void Measure(ToothBracket& bracket, int points, float x = 0.0f)
{
    // Points 0 and 1 lie 8 apart along z, the height the first test expects. With x = 0, point 2
    // lies 3 from the z axis, so a quarter turn about z moves it by 3 times the root of 2.
    const Point p[4] = { Point(x, 0, 0), Point(x, 0, 8), Point(x + 3, 0, 1), Point(x + 3, 1, 6) };
    for (int k = 0; k < points; ++k) {
        Zelk::Math::GeometryObjectPoint q;
        q.position = p[k];
        bracket.GetSettings().SetMeasurementPoint(q, k);
    }
    // With any other count the points are set but no long axis is computed, which the two-point
    // case of the movement test relies on.
    if (points == 3)
        bracket.GetSettings().ComputeLongAxisFromThreePoints();
    else if (points == 4)
        bracket.GetSettings().ComputeLongAxisFromFourPoints();
}

Point World(const Geometry& scene, const Zelk::Measurements::MeasurementPoint& p)
{
    return p.point.position * scene.GetGeometryObjectMatrix(p.point.objectType);
}

float Length(const Geometry& scene, const Zelk::Measurements::Measurement& m)
{
    return Zelk::Math::Distance(World(scene, m.GetPoints()[0]), World(scene, m.GetPoints()[1]));
}

} // namespace

TEST(BracketPointMeasurements, ToothHeightsFollowTheirTeeth)
{
    Geometry scene;
    SceneFixtures::AddObject(scene, 0x700); // the upper gingiva
    GeometryObject* tooth = AddTooth(scene, 3);
    Measure(*AddBracket(scene, 3), 4);
    ASSERT_TRUE(BPM::CreateToothHeightMeasurements(scene));
    const auto& heights = scene.GetToothMeasurements();
    ASSERT_EQ(heights.count(76 + 3), 1u);
    const auto& height = *heights.at(76 + 3);
    EXPECT_EQ(height.GetPoints()[0].point.objectType, tooth->GetType());
    EXPECT_TRUE(height.GetPoints()[1].defined);
    EXPECT_NEAR(Length(scene, height), 8.0f, 1e-5f);

    // Moved 2 mm and tipped, the tooth keeps its height, and its points go with it.
    Matrix moved;
    // The order matters: the first point lies at the origin and is expected at x = 2, so the
    // tipping acts before the shift. The other way round it would land at 2 * cos 20, about 1.88.
    moved.Translate(2.0f, 0.0f, 0.0f);
    moved.RotateY(20.0f);
    tooth->SetMatrix(moved);
    EXPECT_NEAR(Length(scene, height), 8.0f, 1e-4f);
    EXPECT_NEAR(World(scene, height.GetPoints()[0]).x, 2.0f, 1e-5f);
}

TEST(BracketPointMeasurements, IncompleteBracketsKeepTheOldHeight)
{
    Geometry scene;
    AddTooth(scene, 5);
    ToothBracket* molar = AddBracket(scene, 5);
    Measure(*molar, 3);
    auto old = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    // Tooth 5 needs four points and has three, so this very object must still be there after the
    // call.
    scene.GetToothMeasurements()[76 + 5] = old;
    BPM::CreateToothHeightMeasurements(scene);
    EXPECT_EQ(scene.GetToothMeasurements()[76 + 5], old);
    // Without separate teeth a height lies on the jaw.
    Geometry jawOnly;
    Measure(*AddBracket(jawOnly, 20), 4);
    BPM::CreateToothHeightMeasurements(jawOnly);
    // No object was added to this scene, so the point carries the jaw's type instead of a tooth's.
    EXPECT_EQ(jawOnly.GetToothMeasurements().at(76 + 20)->GetPoints()[0].point.objectType, 0x10000);
}

TEST(BracketPointMeasurements, MovementBetweenTwoMatrices)
{
    Geometry scene;
    const struct {
        const char* name;
        int index;
        int points;
        // A quarter turn moves a point at distance r from the axis by r times the root of 2, and
        // the largest such move is the one reported.
        float displacement;
    } rows[] = {
        // Point 3 moves farthest, but an incisor has three points only.
        { "incisor, three points", 0, 3, 3.0f * 1.41421356f },
        { "premolar, four points", 3, 4, 5.0f * 1.41421356f },
    };
    Matrix turned;
    turned.RotateZ(90.0f);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AddTooth(scene, row.index);
        ToothBracket* bracket = AddBracket(scene, row.index);
        Measure(*bracket, row.points);
        // Set after Measure, so the long axis still comes from the earlier points. It lies 5 from
        // the z axis, which gives the premolar row its 5.
        bracket->GetSettings().measurementPoints[3] = Point(0, 5, 30);
        float displacement = -1.0f, cosine = -1.0f;
        BPM::GetToothMovementBetween(scene, ToothType(row.index), Matrix(), turned, displacement, cosine);
        EXPECT_NEAR(displacement, row.displacement, 1e-4f);
        // The plane of an incisor's axis stands upright: turned a quarter, cosine 0.
        if (row.points == 3) {
            EXPECT_NEAR(cosine, 0.0f, 1e-5f);
        }
    }
    // No tooth, or a tooth without a long axis: nothing.
    float displacement = -1.0f, cosine = -1.0f;
    BPM::GetToothMovementBetween(scene, ToothType(9), Matrix(), turned, displacement, cosine);
    EXPECT_EQ(displacement, 0.0f);
    EXPECT_EQ(cosine, 0.0f);
    AddTooth(scene, 9);
    // At x = 1 both points lie off the turning axis and move by about 1.41; at x = 0 they would
    // stay where they are.
    Measure(*AddBracket(scene, 9), 2, 1.0f);
    BPM::GetToothMovementBetween(scene, ToothType(9), Matrix(), turned, displacement, cosine);
    EXPECT_GT(displacement, 0.0f);
    EXPECT_EQ(cosine, 0.0f);
}

TEST(BracketPointMeasurements, BakingKeepsTheToothWhereItIsShown)
{
    Geometry scene;
    GeometryObject* tooth = AddTooth(scene, 3, 0.0f);
    ToothBracket* bracket = AddBracket(scene, 3);
    Measure(*bracket, 4);
    Matrix m;
    m.Translate(1.0f, 2.0f, 3.0f);
    tooth->SetMatrix(m);
    // Taken before baking, which rewrites the vertices and resets the matrix to the identity.
    const Point corner = tooth->GetVertices()[0].position * m;
    BPM::BakeToothMatrixIntoPoints(scene, tooth, m);
    EXPECT_EQ(tooth->GetMoveableParameters().transformation, Matrix());
    EXPECT_EQ(tooth->GetVertices()[0].position, corner);
    EXPECT_EQ(bracket->GetMeasurementPoint(1), Point(1, 2, 11));
    EXPECT_TRUE(bracket->IsToothMeasured());
}

TEST(SegmentationSteps, SegmentMeasurementsAreBoundToTheirTeethInOneStep)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    SceneFixtures::AddObject(scene, 0); // the upper jaw
    GeometryObject* tooth15 = AddTooth(scene, 4);
    GeometryObject* tooth16 = AddTooth(scene, 5);
    Matrix shifted;
    shifted.Translate(0.0f, 1.0f, 0.0f);
    tooth16->SetMatrix(shifted);
    auto segment = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    segment->GetPoints()[0].point.position = Point(1, 2, 3);
    segment->GetPoints()[1].point.position = Point(4, 5, 6);
    scene.GetToothMeasurements()[32] = segment;

    Zelk::Geometry::GeometrySegmentationSteps::BindSegmentMeasurementsToTeeth(scene);
    EXPECT_EQ(segment->GetPoints()[0].point.objectType, tooth15->GetType());
    EXPECT_EQ(segment->GetPoints()[1].point.objectType, tooth16->GetType());
    EXPECT_EQ(World(scene, segment->GetPoints()[1]), Point(4, 5, 6));
    // Binding changes the frame, not the place: the tooth is shifted by 1 in y, so the stored y is
    // 5 - 1 = 4.
    EXPECT_EQ(segment->GetPoints()[1].point.position, Point(4, 4, 6));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(segment->GetPoints()[1].point.objectType, 0);
    HistoryManager::Instance().Clear();
}
