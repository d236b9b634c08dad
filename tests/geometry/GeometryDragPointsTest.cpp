/*
 * Tests dragging of points the scene keeps in lists: coordinate-system points, superimposition
 * model points, reference points and drill-guide plane points. Each drag starts with a CheckMove
 * call whose last argument decides whether a hit is only reported or also grabbed. A grab records
 * the undo step, the Move calls then change the stored point, and the Finished call lets go. The
 * tests set up points directly in the scene's parameters and read results back from there, from
 * the shared undo history and from a log that observes the scene.
 */
#include "SceneEventLog.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/VolumePoint.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

class GeometryDragPointsTest : public ::testing::Test {
protected:
    // The tests compare undo counts with fixed numbers such as 0 and 1, so they need an empty
    // history to start from.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.AddObserver(&log);
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The type is set before the scene adopts the object, and the test never deletes it. The
    // returned pointer is only for further setup.
    GeometryObject* Add(int type)
    {
        auto* object = new GeometryObject(&scene, false, &scene);
        object->SetType(static_cast<unsigned>(type));
        scene.AdoptObject(object);
        return object;
    }
    // A point belongs to the object whose type it names; its coordinates are in that object's own
    // frame.
    static GeometryObjectPoint At(float x, float y, int type)
    {
        GeometryObjectPoint p(x, y, 0);
        p.objectType = type;
        return p;
    }

    Geometry scene;
    SceneTest::EventLog log;
};

} // namespace

TEST_F(GeometryDragPointsTest, CoordinateSystemPointIsGrabbedOnlyInItsTypeRange)
{
    // The object is moved, so the point is found where its object puts it.
    Add(0x10000)->GetObjectParameters().transformation.Translate(100, 0, 0);
    // Stored at x = 1 on an object shifted by 100, the point appears at x = 101.
    SceneTest::EditParameters(scene, [&](auto& p) { p.coordinateSystemPoints = { At(1, 1, 0x10000) }; });
    const struct {
        const char* name;
        float x;
        unsigned first, last;
        bool hit;
    } rows[] = {
        { "where the object puts it", 101.005f, 0x10000, 0x100FF, true },
        { "at its stored position", 1.0f, 0x10000, 0x100FF, false },
        { "view without its object", 101.0f, 0, 0xFF, false },
    };
    // With false as the last argument even the hit in the first row must neither start a drag nor
    // record a step.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(
            scene.CheckMoveCoordinateSystemPoint(row.x, 1, Matrix(), row.first, row.last, false), row.hit);
        EXPECT_FALSE(scene.IsListPointDragged(Geometry::kCoordinateList));
    }
    // Adding the object and editing the parameters recorded nothing either, so the press below
    // accounts for the whole count.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    ASSERT_TRUE(scene.CheckMoveCoordinateSystemPoint(101, 1, Matrix(), 0x10000, 0x100FF, true));
    EXPECT_TRUE(scene.IsListPointDragged(Geometry::kCoordinateList));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    scene.MoveCoordinateSystemPointTo(At(3, 4, 0x10000));
    EXPECT_EQ(scene.GetParameters().coordinateSystemPoints[0].position, Point(3, 4, 0));
    scene.MoveCoordinateSystemPointFinished();
    // The drag is over, so this move must leave the point at (3, 4, 0).
    scene.MoveCoordinateSystemPointTo(At(9, 9, 0x10000));
    EXPECT_EQ(scene.GetParameters().coordinateSystemPoints[0].position, Point(3, 4, 0));
    // The step holds the state from before the press, so a single undo skips the moves and returns
    // to (1, 1, 0).
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene.GetParameters().coordinateSystemPoints[0].position, Point(1, 1, 0));
}

TEST_F(GeometryDragPointsTest, SingleModeKeepsAModelPointOnItsJaw)
{
    const int lowerTooth = Zelk::Geometry::GetTypeOfToothIndex(20);
    const int upperTooth = Zelk::Geometry::GetTypeOfToothIndex(3);
    Add(lowerTooth);
    Add(upperTooth);
    Add(0x10000);
    SceneTest::EditParameters(scene, [&](auto& p) {
        p.superimpositionPoints = { At(0, 0, lowerTooth) };
        p.superimpositionSingleMode = true;
    });
    // The type range is wide enough to take in all three objects, so only single mode limits where
    // the point may go.
    ASSERT_TRUE(scene.CheckMoveSuperimpositionPoint(0, 0, Matrix(), 0, 0xFFFFFF, true));

    // The point sits on a lower tooth, and in single mode a move onto an upper tooth is refused.
    // Type 0x10000 below is accepted, so the point may change object within its jaw.
    scene.MoveSuperimpositionPointTo(At(5, 5, upperTooth));
    EXPECT_EQ(scene.GetParameters().superimpositionPoints[0].objectType, lowerTooth);
    scene.MoveSuperimpositionPointTo(At(6, 6, 0x10000));
    EXPECT_EQ(scene.GetParameters().superimpositionPoints[0].objectType, 0x10000);
    EXPECT_EQ(scene.GetParameters().superimpositionPoints[0].position, Point(6, 6, 0));

    // Switching the mode off in the middle of the drag takes effect on the next move, with no new
    // press.
    SceneTest::EditParameters(scene, [&](auto& p) { p.superimpositionSingleMode = false; });
    scene.MoveSuperimpositionPointTo(At(7, 7, upperTooth));
    EXPECT_EQ(scene.GetParameters().superimpositionPoints[0].objectType, upperTooth);
    scene.MoveSuperimpositionPointFinished();
    EXPECT_FALSE(scene.IsListPointDragged(Geometry::kModelList));
}

TEST_F(GeometryDragPointsTest, ReferencePointFollowsTheVolumePoint)
{
    Zelk::Geometry::GeometryParameters::SuperimpositionTarget target;
    target.point = Point(10, 10, 0);
    SceneTest::EditParameters(scene, [&](auto& p) { p.superimpositionTargets = { target, target }; });
    SceneTest::EditParameters(scene, [](auto& p) { p.superimpositionTargets[1].point = Point(20, 20, 0); });
    // Nothing has been grabbed yet, so there is no target for the move to change.
    EXPECT_FALSE(scene.MoveSuperimpositionVolumePoint(Zelk::Math::VolumePoint(Point(1, 1, 1), 3)));
    // The two targets lie at (10, 10) and (20, 20); the press lands 0.005 from the second, hence
    // index 1.
    ASSERT_TRUE(scene.CheckMoveSuperimpositionVolumePoint(20, 20.005f, Matrix(), true));
    EXPECT_EQ(scene.GetListDragIndex(Geometry::kReferenceList), 1);
    // Cleared here so that the log shows only what the move itself reports, which must be a single
    // event.
    log.events.clear();
    scene.MoveSuperimpositionVolumePoint(Zelk::Math::VolumePoint(Point(1, 2, 3), 7));
    EXPECT_EQ(scene.GetParameters().superimpositionTargets[1].point, Point(1, 2, 3));
    // The target takes over the value of the volume point along with its position.
    EXPECT_EQ(scene.GetParameters().superimpositionTargets[1].value, 7);
    EXPECT_EQ(log.events, std::vector<std::string> { "RP" });
}

TEST_F(GeometryDragPointsTest, DrillGuidePlanePointDrag)
{
    // A reference, so the reads below see the scene's present points after the move and after the
    // undo.
    const auto& region = scene.GetParameters().additionalPoints;
    SceneTest::EditParameters(scene, [](auto& p) {
        // The first three points span the plane, and the fourth belongs to the outline lying in
        // it.
        p.additionalPoints.points = { Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0), Point(3, 3, 0) };
    });
    EXPECT_FALSE(scene.CheckMoveGeometryObjectPoint(10, 0, Matrix(), true)) << "drill-guide tab hidden";
    scene.StartTools(Zelk::Studies::TabTools::kDrillGuide);
    // The same spot was refused before the drill-guide tab was started, so the hit depends on the
    // tab and not just on the position.
    EXPECT_TRUE(scene.CheckMoveGeometryObjectPoint(10, 0.005f, Matrix(), false));
    EXPECT_EQ(scene.GetPointDragKind(), 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    ASSERT_TRUE(scene.CheckMoveGeometryObjectPoint(10, 0.005f, Matrix(), true));
    EXPECT_EQ(scene.GetPointDragKind(), 9);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Lifting a plane point carries the outline onto the new plane.
    EXPECT_TRUE(scene.MoveDrillGuidePlanePoint(Point(10, 0, 4)));
    EXPECT_EQ(region.points[1], Point(10, 0, 4));
    // The plane through (0, 0, 0), (10, 0, 4) and (0, 10, 0) is z = 0.4x. Comparing with the
    // point's own x holds even if carrying it over shifts x; at x = 3 the height would be 1.2.
    EXPECT_NEAR(region.points[3].z, 0.4f * region.points[3].x, 1e-4f);
    scene.MoveGeometryObjectPointFinished();
    EXPECT_FALSE(scene.MoveDrillGuidePlanePoint(Point(10, 0, 8)));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(region.points[1], Point(10, 0, 0));
}

// A pick's view is the way from it toward the eye in the frame of the object it meets: seen along
// the views' -z, the eye's side is +z for an object placed as the scene lies and turns with an
// object turned in the scene; an object the scene does not hold gives none.
TEST_F(GeometryDragPointsTest, APicksViewIsTheWayToTheEyeInItsObjectsFrame)
{
    constexpr int kLower = 0x10000, kUpper = 0x20000;
    Add(kLower);
    Add(kUpper)->GetObjectParameters().transformation.RotateX(90.0f);
    Point turned(0.0f, 0.0f, -1.0f);
    // A direction goes from the scene into the object's frame by the inverse of the object's
    // placement. This one is a pure rotation, so no translation disturbs the direction.
    Matrix back;
    back.RotateX(90.0f);
    back.Invert();
    turned.Transform(back);
    const struct {
        const char* name;
        int type;
        Point eyeward;
    } rows[] = {
        { "placed as the scene lies", kLower, Point(0.0f, 0.0f, -1.0f) },
        { "turned in the scene", kUpper, turned },
        { "no such object", 0x30000, Point() },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The pick is off centre, yet the expected direction does not lean with it.
        const Zelk::Math::VectorD eyeward = scene.EyewardOfPick(0.2f, -0.1f, Matrix(), row.type);
        EXPECT_NEAR(eyeward.x, row.eyeward.x, 1e-5);
        EXPECT_NEAR(eyeward.y, row.eyeward.y, 1e-5);
        EXPECT_NEAR(eyeward.z, row.eyeward.z, 1e-5);
    }
    // Guards the second row: without a real turn it would expect the same as the first and prove
    // nothing. The sign depends on the sense of rotation, hence the absolute value.
    EXPECT_GT(std::abs(turned.y), 0.99f) << "the turn moves the eye's side off z";
}
