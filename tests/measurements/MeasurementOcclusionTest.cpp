/*
 * Sets one point of an occlusion measurement and checks the second point that a vertical search
 * from it finds on the opposing jaw. The scenes are flat plates at chosen heights, so an expected
 * value is simply a difference in z. Two rules for choosing the hit are covered, one for scenes
 * with separate teeth and one for scenes without. The later tests cover dragging, a moved jaw, the
 * calls that must not search, and the single undo step of a one-click measurement.
 */
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Measurements::PointToPointMeasurement;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kOcclusion = 4;
constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
// Upper tooth types are the tooth number times 256. Lower ones also carry the lower jaw's 0x10000:
// 287 is 256 + 31, so 287 * 256 = 0x10000 + 31 * 256.
constexpr int kTooth11 = 11 * 256;
constexpr int kTooth21 = 21 * 256;
constexpr int kTooth31 = 287 * 256;
constexpr int kTooth41 = 297 * 256;
constexpr int kTooth42 = 298 * 256;
constexpr int kTooth32 = 288 * 256;

// A horizontal square of two triangles around (cx, cy) at height z, its front facing up or down.
GeometryObject* AddPlate(Geometry& scene, int type, float cx, float cy, float z, bool facingUp)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    ItemsOf(scene).AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    object->SetNameValue(L"Plate " + std::to_wstring(type));
    object->CreateVertices(4);
    object->CreateFaces(2);
    // Half the side: a plate around (0, 0) covers -2 to 2 on both axes, which decides whether a
    // vertical ray at a given x and y meets it.
    const float s = 2.0f;
    // The corners run counter-clockwise seen from above, so the order 0, 1, 2 gives a normal along
    // +z and the swapped order 0, 2, 1 one along -z. Both triangles share the diagonal from corner
    // 0 to corner 2, where x equals y.
    const Point corners[4]
        = { Point(cx - s, cy - s, z), Point(cx + s, cy - s, z), Point(cx + s, cy + s, z), Point(cx - s, cy + s, z) };
    for (int i = 0; i < 4; ++i)
        object->GetVertices()[i].position = corners[i];
    const unsigned up[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
    const unsigned down[2][3] = { { 0, 2, 1 }, { 0, 3, 2 } };
    for (int f = 0; f < 2; ++f)
        for (int k = 0; k < 3; ++k)
            object->GetFaces()[f].indices[k] = facingUp ? up[f][k] : down[f][k];
    // Must come after the positions and the indices are filled in, as the normals follow from
    // both.
    object->CalculateNormals();
    return object;
}

// Makes a picked point on an object type. The element index 3 is no face of a two-triangle plate,
// so a found point that reports 0 cannot have copied it from the start.
GeometryObjectPoint On(int type, float x, float y, float z)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    p.elementIndex = 3;
    return p;
}

// The measurement is not put into the scene's list; the tests hand it straight to the calls under
// test. Without the kind set here no search takes place.
std::shared_ptr<PointToPointMeasurement> Occlusion()
{
    auto m = std::make_shared<PointToPointMeasurement>();
    m->SetKind(kOcclusion);
    return m;
}

class MeasurementOcclusionTest : public ::testing::Test {
protected:
    // The history is one instance shared by all tests. TearDown runs before the fixture's members
    // are destroyed, so the steps are dropped while the scene still exists.
    void TearDown() override { Zelk::History::HistoryManager::Instance().Clear(); }
    // Must be declared before m_scene: members are initialised in declaration order, and the
    // reference binds to what this owner holds.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

TEST_F(MeasurementOcclusionTest, WithSeparateTeethTheNearestOpposingToothWins)
{
    // The pick starts at z 10 and the ray goes down, so this plate at 12 lies behind it. The
    // plates at 9, 8 and 7 are all nearer than the expected hit at 5, and each has to be passed
    // over for its own reason.
    AddPlate(m_scene, kTooth11, 0, 0, 12, true);
    AddPlate(m_scene, kTooth21, 0, 0, 9, false); // the same jaw
    AddPlate(m_scene, kLowerJaw, 0, 0, 8, false); // jaw model, gingiva, clipped teeth and an attachment
    AddPlate(m_scene, kLowerJaw + 0x700, 0, 0, 8, false);
    AddPlate(m_scene, kLowerJaw + 0x600, 0, 0, 8, false);
    AddPlate(m_scene, -(10 * kTooth31 + 1), 0, 0, 8, false);
    // At distance 3 this would win if the facing were ignored. With separate teeth a plate counts
    // when its front points away from the start, as those of the next three do.
    AddPlate(m_scene, kTooth42, 0, 0, 7, true); // its front faces the ray's start
    // The three eligible teeth lie at distances 8, 5 and 9, and the nearest is the middle one in
    // the list, so neither the first nor the last hit gives the right answer.
    AddPlate(m_scene, kTooth31, 0, 0, 2, false);
    AddPlate(m_scene, kTooth41, 0, 0, 5, false);
    AddPlate(m_scene, kTooth32, 0, 0, 1, false);
    // Covers x and y from 8 to 12, while the ray runs at 0.5. At distance 4 it would beat the
    // expected tooth if the search looked at height alone.
    AddPlate(m_scene, kTooth32 + 1, 10, 10, 6, false); // beside the ray
    // Guards the set-up: without separate teeth the other rule applies, and the checks below would
    // test the wrong one.
    ASSERT_TRUE(ItemsOf(m_scene).HasSeparateTeeth());

    auto m = Occlusion();
    GM::SetPoint(m_scene, m, 0, On(kTooth11, 0.5f, 0.5f, 10));
    const auto& points = m->GetPoints();
    ASSERT_TRUE(points[0].defined);
    ASSERT_TRUE(points[1].defined);
    EXPECT_NEAR(points[1].point.position.Distance(Point(0.5f, 0.5f, 5)), 0.0f, 1e-4f);
    EXPECT_EQ(points[1].point.objectType, kTooth41);
    // The index is that of the face that was hit. The ray at (0.5, 0.5) meets the diagonal shared
    // by both triangles, and the first of them is reported.
    EXPECT_EQ(points[1].point.elementIndex, 0);
    EXPECT_NEAR(GM::GetValue(m_scene, *m), 5.0f, 1e-4f);
}

TEST_F(MeasurementOcclusionTest, FromTheLowerJawTheRayGoesUp)
{
    AddPlate(m_scene, kTooth31, 0, 0, 0, false);
    AddPlate(m_scene, kTooth11, 0, 0, 6, true);
    AddPlate(m_scene, kTooth21, 0, 0, -6, true); // below: the wrong way
    auto m = Occlusion();
    // The ray starts at z 1 and goes up to the plate at 6, so the value is 6 - 1 = 5. The plate at
    // -6 is on the upper jaw too, so only the direction rules it out.
    GM::SetPoint(m_scene, m, 0, On(kTooth31, 0, 0, 1));
    ASSERT_TRUE(m->GetPoints()[1].defined);
    EXPECT_EQ(m->GetPoints()[1].point.objectType, kTooth11);
    EXPECT_NEAR(GM::GetValue(m_scene, *m), 5.0f, 1e-4f);
}

TEST_F(MeasurementOcclusionTest, WithoutSeparateTeethTheFirstObjectHitWins)
{
    AddPlate(m_scene, kUpperJaw, 0, 0, 12, false);
    AddPlate(m_scene, kLowerJaw, 0, 0, 0, true); // farther, but first in the list; either side counts
    // Only 4 away from the start, against 10 for the lower jaw. It would win under the nearest-hit
    // rule, so the expected value of 10 shows that list order decides here.
    AddPlate(m_scene, 0x20100, 0, 0, 6, true);
    ASSERT_FALSE(ItemsOf(m_scene).HasSeparateTeeth());
    auto m = Occlusion();
    GM::SetPoint(m_scene, m, 0, On(kUpperJaw, 0, 0, 10));
    ASSERT_TRUE(m->GetPoints()[1].defined);
    EXPECT_EQ(m->GetPoints()[1].point.objectType, kLowerJaw);
    EXPECT_NEAR(GM::GetValue(m_scene, *m), 10.0f, 1e-4f);
}

TEST_F(MeasurementOcclusionTest, DraggingEitherPointStartsTheSearchAgain)
{
    AddPlate(m_scene, kUpperJaw, 0, 0, 12, false);
    AddPlate(m_scene, kLowerJaw, 0, 0, 0, true);
    auto m = Occlusion();
    // Fills both points, the second at z 0 on the lower jaw, so that there is a found point to
    // drag.
    GM::SetPoint(m_scene, m, 0, On(kUpperJaw, 0, 0, 10));
    // The dragged second point becomes the start; from the lower jaw the ray goes up.
    GM::MovePoint(m_scene, m, 1, On(kLowerJaw, 1, 1, 0));
    // Refers to the measurement's own list, so the checks after the next SetPoint read the new
    // state through the same name.
    const auto& points = m->GetPoints();
    EXPECT_EQ(points[0].point.objectType, kLowerJaw);
    EXPECT_NEAR(points[0].point.position.Distance(Point(1, 1, 0)), 0.0f, 1e-6f);
    ASSERT_TRUE(points[1].defined);
    EXPECT_EQ(points[1].point.objectType, kUpperJaw);
    // The ray keeps the x and y of the dragged point, (1, 1), and rises from 0 to the upper plate
    // at 12.
    EXPECT_NEAR(points[1].point.position.Distance(Point(1, 1, 12)), 0.0f, 1e-4f);
    // Nothing above or below: the second point stays missing and the value is 0.
    GM::SetPoint(m_scene, m, 0, On(kUpperJaw, 50, 50, 10));
    EXPECT_TRUE(points[0].defined);
    // The point found by the previous search must be cleared. Left in place, it would give a
    // distance to a spot that has nothing to do with the new start.
    EXPECT_FALSE(points[1].defined);
    EXPECT_EQ(GM::GetValue(m_scene, *m), 0.0f);
}

TEST_F(MeasurementOcclusionTest, OtherKindsAndAddPointDoNotSearch)
{
    AddPlate(m_scene, kUpperJaw, 0, 0, 12, false);
    AddPlate(m_scene, kLowerJaw, 0, 0, 0, true);
    // Keeps its default kind, so SetPoint stores the point and leaves the second one alone.
    auto plain = std::make_shared<PointToPointMeasurement>();
    GM::SetPoint(m_scene, plain, 0, On(kUpperJaw, 0, 0, 10));
    EXPECT_FALSE(plain->GetPoints()[1].defined);
    auto occlusion = Occlusion();
    // Even for the occlusion kind, AddPoint only stores the point it is given; the search belongs
    // to setting or moving a point.
    GM::AddPoint(m_scene, occlusion, On(kUpperJaw, 0, 0, 10), nullptr);
    EXPECT_FALSE(occlusion->GetPoints()[1].defined);
}

TEST_F(MeasurementOcclusionTest, AMovedJawIsMeasuredWhereItIsShown)
{
    AddPlate(m_scene, kUpperJaw, 0, 0, 12, false);
    GeometryObject* lower = AddPlate(m_scene, kLowerJaw, 0, 0, 0, true);
    auto before = Occlusion();
    GM::SetPoint(m_scene, before, 0, On(kUpperJaw, 0, 0, 10));
    ASSERT_TRUE(before->GetPoints()[1].defined);
    const float gap = GM::GetValue(m_scene, *before);
    EXPECT_NEAR(gap, 10.0f, 1e-4f);

    Zelk::Math::Matrix down;
    down.Translate(0.0f, 0.0f, -2.0f);
    // Only the placement changes; the vertices keep their local z of 0. The plate now shows at z
    // -2, so the gap from 10 becomes 12.
    lower->SetCurrentMatrix(down, nullptr);
    auto after = Occlusion();
    GM::SetPoint(m_scene, after, 0, On(kUpperJaw, 0, 0, 10));
    ASSERT_TRUE(after->GetPoints()[1].defined);
    EXPECT_NEAR(GM::GetValue(m_scene, *after), gap + 2.0f, 1e-4f);
    // The far point is kept on the lower jaw, in its own frame.
    EXPECT_NEAR(after->GetPoints()[1].point.position.z, 0.0f, 1e-4f);
}

TEST_F(MeasurementOcclusionTest, OneClickAddsAnOcclusionMeasurementAsOneUndoStep)
{
    auto& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    AddPlate(m_scene, kUpperJaw, 0, 0, 12, false);
    AddPlate(m_scene, kLowerJaw, 0, 0, 0, true);
    // The plates end at 2, so a pick at (50, 50) finds nothing opposite. The call must then leave
    // neither a half-filled measurement nor an undo step.
    EXPECT_FALSE(GM::AddOcclusionMeasurementPoint(m_scene, On(kUpperJaw, 50, 50, 10)));
    EXPECT_TRUE(MeasuringOf(m_scene).GetMeasurements().empty());
    EXPECT_EQ(history.GetUndoCount(), 0);

    ASSERT_TRUE(GM::AddOcclusionMeasurementPoint(m_scene, On(kUpperJaw, 0, 0, 10)));
    ASSERT_EQ(MeasuringOf(m_scene).GetMeasurements().size(), 1u);
    // Refers to the object held by the list, so it may be used only up to the Undo below, which
    // empties that list.
    const auto& m = *MeasuringOf(m_scene).GetMeasurements().front();
    EXPECT_EQ(m.GetKind(), kOcclusion);
    EXPECT_EQ(m.GetName(), L"Occlusion measurement");
    EXPECT_NEAR(GM::GetValue(m_scene, m), 10.0f, 1e-4f);
    EXPECT_EQ(history.GetUndoCount(), 1);
    // One Undo takes away the measurement together with both its points, so creating it and
    // filling it must not be separate steps.
    history.Undo();
    EXPECT_TRUE(MeasuringOf(m_scene).GetMeasurements().empty());
}
