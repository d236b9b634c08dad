/*
 * Edits custom planes through the CP functions on a scene with one upper jaw object, and checks
 * both the plane and the number of undo steps each edit leaves. The resulting world plane is read
 * back through GM. The undo history is a singleton shared by all tests, so the fixture empties it
 * before and after each one. Calls given a null history set record a step of their own, while
 * calls given a set are gathered in it.
 */
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/CustomPlane.h"

#include <gtest/gtest.h>

#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Measurements::CustomPlane;
namespace CP = Zelk::Geometry::GeometryCustomPlanes;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;

GeometryObjectPoint At(float x, float y, float z, int type)
{
    // The element index is deliberately not 0, so the reassignment test can see it being reset.
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    p.elementIndex = 7;
    return p;
}

class CustomPlaneEditsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests compare absolute undo counts, so steps left by an earlier test would break them.
        HistoryManager::Instance().Clear();
        auto* object = new GeometryObject(&m_scene, false, NamedMatricesOf(&m_scene));
        object->SetType(kUpperJaw);
        ItemsOf(m_scene).AdoptObject(object);
    }
    // Runs before the fixture's members are destroyed, so the recorded steps go while the scene
    // they were made on still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }
    std::shared_ptr<CustomPlane> Listed(int mode)
    {
        // Puts the plane straight into the scene's list, which records no undo step. The test and
        // the scene share the same object, so an edit made through either is seen by both.
        auto plane = std::make_shared<CustomPlane>();
        plane->mode = mode;
        MeasuringOf(m_scene).GetCustomPlanes().push_back(plane);
        return plane;
    }

    // Must stay declared before m_scene, which is bound to the scene it owns; members are
    // initialised in the order of declaration.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

TEST_F(CustomPlaneEditsTest, HorizontalPlaneTakesThreePointsOneUndoStepEach)
{
    // Mode 2 needs three points, while modes 0 and 1 are complete after one.
    auto plane = Listed(2);
    Zelk::Math::Plane world;
    EXPECT_TRUE(CP::AddPoint(m_scene, plane, At(0, 0, 2, kUpperJaw), nullptr));
    EXPECT_TRUE(CP::AddPoint(m_scene, plane, At(10, 0, 2, kUpperJaw), nullptr));
    EXPECT_FALSE(plane->IsComplete());
    EXPECT_FALSE(GM::GetCustomPlanePlane(m_scene, *plane, world)) << "two points make no plane";
    EXPECT_TRUE(CP::AddPoint(m_scene, plane, At(0, 10, 2, kUpperJaw), nullptr));
    EXPECT_TRUE(plane->IsComplete());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    ASSERT_TRUE(GM::GetCustomPlanePlane(m_scene, *plane, world));
    // All three points have z = 2, so the plane is z = 2 and a point at z = 7 lies 5 away.
    EXPECT_NEAR(world.GetDistance(Point(4, 4, 7)), 5.0, 1e-5);

    // A complete plane takes no more points and records nothing.
    EXPECT_FALSE(CP::AddPoint(m_scene, plane, At(1, 1, 1, kUpperJaw), nullptr));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);

    // One undo takes back only the third point, since each point was a step; redo must bring back
    // its coordinates as well as its defined flag.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(plane->points[2].defined);
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(plane->points[2].defined);
    EXPECT_EQ(plane->points[2].point.position.y, 10.0f);
}

TEST_F(CustomPlaneEditsTest, OnePointPlanesTakeOnlyTheirFirst)
{
    for (int mode : { 0, 1 }) {
        SCOPED_TRACE(mode);
        auto plane = Listed(mode);
        EXPECT_TRUE(CP::AddPoint(m_scene, plane, At(1, 2, 3, kUpperJaw), nullptr));
        EXPECT_TRUE(plane->IsComplete());
        EXPECT_FALSE(CP::AddPoint(m_scene, plane, At(4, 5, 6, kUpperJaw), nullptr));
        Zelk::Math::Plane world;
        ASSERT_TRUE(GM::GetCustomPlanePlane(m_scene, *plane, world));
        // A sagittal plane stands across X, a frontal one across Y.
        const Point off = mode == 0 ? Point(4, 2, 3) : Point(1, 5, 3);
        // The plane passes through (1, 2, 3). For mode 0 it is x = 1, and (4, 2, 3) is 4 - 1 = 3
        // away; for mode 1 it is y = 2, and (1, 5, 3) is 5 - 2 = 3 away.
        EXPECT_NEAR(world.GetDistance(off), 3.0, 1e-5);
        EXPECT_NEAR(world.GetDistance(Point(1, 2, 3)), 0.0, 1e-5);
    }
}

TEST_F(CustomPlaneEditsTest, VisibilityNameAndRolesRecordOnlyChanges)
{
    auto plane = Listed(0);
    CP::AddPoint(m_scene, plane, At(1, 2, 3, kUpperJaw), nullptr);
    // Drops the step made by adding the point, so the counts below start from 0.
    HistoryManager::Instance().Clear();

    // All three calls set what the plane already has, so none may record a step.
    CP::SetVisible(m_scene, plane, true);
    CP::SetName(m_scene, plane, plane->name);
    CP::SetProjectionRole(m_scene, plane, CP::ProjectionRole::Measurements, false, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    CP::SetVisible(m_scene, plane, false);
    CP::SetName(m_scene, plane, L"Occlusal");
    CP::SetProjectionRole(m_scene, plane, CP::ProjectionRole::MandibleTeeth, true, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    EXPECT_TRUE(plane->projectLowerToothMeasurements);
    // The mandible role just given answers lookup 3 but not lookup 2, so the two tooth roles are
    // kept apart.
    EXPECT_EQ(GM::GetProjectionPlane(m_scene, 3), plane.get());
    EXPECT_EQ(GM::GetProjectionPlane(m_scene, 2), nullptr);

    // Roles given into one set are one undo step.
    auto* set = new Zelk::History::HistorySet();
    // With a set passed in, the commands wait there; the undo count rises only once AddHistorySet
    // hands the set over.
    CP::SetProjectionRole(m_scene, plane, CP::ProjectionRole::Measurements, true, set);
    CP::SetProjectionRole(m_scene, plane, CP::ProjectionRole::MaxillaTeeth, true, set);
    HistoryManager::Instance().AddHistorySet(set);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4);
    // Takes back both roles of the set together and leaves the mandible role, which was recorded
    // earlier as its own step.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(plane->projectMeasurements);
    EXPECT_FALSE(plane->projectUpperToothMeasurements);
    EXPECT_TRUE(plane->projectLowerToothMeasurements);

    // Steps come back newest first: these two undo the mandible role and then the name, and the
    // third undo below restores the visibility.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(plane->name, L"");
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(plane->visible);
    EXPECT_EQ(plane->mode, 0) << "undo never changes the kind";
}

TEST_F(CustomPlaneEditsTest, PickAndDragIsOneUndoStep)
{
    auto plane = Listed(2);
    CP::AddPoint(m_scene, plane, At(0, 0, 0, kUpperJaw), nullptr);
    CP::AddPoint(m_scene, plane, At(0.5f, 0, 0, kUpperJaw), nullptr);
    HistoryManager::Instance().Clear();
    const Zelk::Math::Matrix view;
    // Depth does not count, only x and y; the lower index wins when both are near.
    EXPECT_EQ(CP::PickPoint(m_scene, plane, 0.5f, 0.005f, view), 1);
    // The points lie at x = 0 and x = 0.5, so x = 0.3 is 0.3 and 0.2 away from them, out of reach
    // of both. The hit above was only 0.005 off.
    EXPECT_EQ(CP::PickPoint(m_scene, plane, 0.3f, 0.0f, view), -1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Grabbing finds the point as picking does, but also records its state before the drag. The
    // SetPoint calls that follow record nothing, so the one undo returns to x = 0 and not to the
    // halfway position 3.
    EXPECT_EQ(CP::GrabPoint(m_scene, plane, 0.0f, 0.0f, view), 0);
    CP::SetPoint(m_scene, *plane, 0, At(3, 3, 3, kUpperJaw));
    CP::SetPoint(m_scene, *plane, 0, At(4, 4, 4, kUpperJaw));
    CP::MovePoint(m_scene, plane, 5, At(9, 9, 9, kUpperJaw)); // no such point
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(plane->points[0].point.position.x, 0.0f);

    // A hidden plane, or a point on a hidden object, is not picked.
    CP::SetVisible(m_scene, plane, false);
    EXPECT_EQ(CP::PickPoint(m_scene, plane, 0.0f, 0.0f, view), -1);
}

TEST_F(CustomPlaneEditsTest, JawObjectsAreReassigned)
{
    using Zelk::Geometry::GeometryObjectTypes;
    const int upper = GeometryObjectTypes::GetMaxillaFirstType();
    const int lower = GeometryObjectTypes::GetMandibleFirstType();
    constexpr int kFree = 0xFF50; // between the jaws' type ranges
    // The checks at the end mean something only if these types really fall inside and outside the
    // jaw ranges, so that is asserted first.
    ASSERT_TRUE(GeometryObjectTypes::IsUpperJawType(upper));
    ASSERT_TRUE(GeometryObjectTypes::IsLowerJawType(lower));
    ASSERT_FALSE(GeometryObjectTypes::IsUpperJawType(kFree) || GeometryObjectTypes::IsLowerJawType(kFree));
    auto plane = Listed(2);
    plane->points[0].point = At(0, 0, 0, upper);
    plane->points[1].point = At(0, 0, 0, lower);
    plane->points[2].point = At(0, 0, 0, kFree); // a free object keeps its type
    auto* set = new Zelk::History::HistorySet();
    // The new mandible type comes before the new maxilla type. Both differ from the old ones by 1,
    // so a point given the other jaw's type would show.
    CP::ReassignJawObjects(m_scene, plane, lower + 1, upper + 1, set);
    // All points are changed by a single command, so one undo would cover the whole reassignment.
    EXPECT_EQ(set->GetCommandCount(), 1);
    // This set is never handed to the history manager, so the test still owns it and must delete
    // it.
    delete set;
    EXPECT_EQ(plane->points[0].point.objectType, upper + 1);
    EXPECT_EQ(plane->points[1].point.objectType, lower + 1);
    EXPECT_EQ(plane->points[2].point.objectType, kFree);
    // Every point loses its element index of 7, even the free one that keeps its type.
    for (const auto& p : plane->points)
        EXPECT_EQ(p.point.elementIndex, 0);
}
