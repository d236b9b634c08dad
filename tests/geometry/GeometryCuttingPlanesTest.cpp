/*
 * Checks how planes cut the scene's models, how whole models come back, and how this works with
 * the undo history. A section replaces each whole object in the scene's list by a half at the same
 * index; the half keeps a link to its whole object and to its partner. The scene also keeps a
 * record of the sections made, which ReapplyCuttingPlanes uses to cut again. Custom planes supply
 * the points, and the selected index says which plane is used. The history is shared by the whole
 * process, so the fixture clears it around each test.
 */
#include "zelk/geometry/Geometry.h"
#include "SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ClipPlane.h"
#include "zelk/measurements/CustomPlane.h"

#include <gtest/gtest.h>

#include <memory>

using namespace SceneFixtures;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Math::Matrix;
using Zelk::Measurements::CustomPlane;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kUpperGingiva = 0x700;

class GeometryCuttingPlanesTest : public ::testing::Test {
protected:
    // The order of adding fixes the list: the jaw is entry 0 and the gingiva entry 1, which the
    // tests rely on through Listed.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_jaw = AddObject(m_scene, kUpperJaw);
        m_gingiva = AddObject(m_scene, kUpperGingiva);
        FillCube(*m_jaw, 1.0f, Point(0, 0, 0));
        FillCube(*m_gingiva, 1.0f, Point(5, 0, 0));
    }
    // Runs before the fixture's members are destroyed, so no recorded step outlives the scene it
    // belongs to.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A three-point plane through z = height, bound to the upper jaw, made current. Its normal
    // points down, so a section keeps what lies below it.
    std::shared_ptr<CustomPlane> AddHorizontalPlane(float height)
    {
        auto plane = std::make_shared<CustomPlane>();
        plane->mode = 2;
        const Point corners[3] = { Point(-5, -5, height), Point(5, -5, height), Point(0, 5, height) };
        for (int k = 0; k < 3; ++k) {
            plane->points[k].point.position = corners[k];
            plane->points[k].point.objectType = kUpperJaw;
            plane->points[k].defined = true;
        }
        m_scene.GetCustomPlanes().push_back(plane);
        // The plane is pushed first, so the last index is the new one. Planes from earlier calls
        // stay in the list but are no longer selected.
        SceneTest::EditParameters(m_scene,
            [&](auto& p) { p.selectedPlane = static_cast<int>(m_scene.GetCustomPlanes().size()) - 1; });
        return plane;
    }
    // Reads the current entry, so the result changes after a cut or an undo; the tests compare
    // such pointers to tell whole objects from halves. An index past the end throws.
    GeometryObject* Listed(std::size_t i) const { return dynamic_cast<GeometryObject*>(m_scene.GetObjects().at(i)); }
    static float Top(const GeometryObject* object) { return object->GetBoundBox().max.z; }
    static float Bottom(const GeometryObject* object) { return object->GetBoundBox().min.z; }

    Geometry m_scene;
    GeometryObject* m_jaw = nullptr;
    GeometryObject* m_gingiva = nullptr;
};

TEST_F(GeometryCuttingPlanesTest, CutWithoutSetChangesNothing)
{
    // The plane runs through the middle of both cubes, so without a set the call must do nothing
    // at all.
    m_scene.CutObjectsByPlane(Point(-5, -5, 0), Point(5, -5, 0), Point(0, 5, 0), nullptr);
    EXPECT_EQ(Listed(0), m_jaw);
    EXPECT_EQ(Listed(1), m_gingiva);
}

TEST_F(GeometryCuttingPlanesTest, CutSkipsForceItemsAndKeepsTheHalfAbove)
{
    // The cube around y = 5 reaches from z = -1 to 1, so the plane at 0.5 would cut it if its type
    // were not skipped.
    GeometryObject* vector = AddObject(m_scene, m_scene.GetNewVectorType());
    FillCube(*vector, 1.0f, Point(0, 5, 0));
    HistorySet set;
    // Normal (0, 0, -100): the kept side is below the plane.
    m_scene.CutObjectsByPlane(Point(-5, -5, 0.5f), Point(5, -5, 0.5f), Point(0, 5, 0.5f), &set);
    GeometryObject* half = Listed(0);
    ASSERT_NE(half, m_jaw);
    EXPECT_EQ(half->GetCutOriginal(), m_jaw);
    // Both halves exist after a cut: the one in the list ends at 0.5, its partner begins there,
    // and both lead back to the same whole object.
    ASSERT_NE(half->GetCutPartner(), nullptr);
    EXPECT_EQ(half->GetCutPartner()->GetCutOriginal(), m_jaw);
    EXPECT_NEAR(Top(half), 0.5f, 1e-4);
    EXPECT_NEAR(Bottom(half->GetCutPartner()), 0.5f, 1e-4);
    EXPECT_EQ(Listed(2), vector);
    // One command for each object cut, the jaw and the gingiva.
    EXPECT_EQ(set.GetCommandCount(), 2);
}

TEST_F(GeometryCuttingPlanesTest, SectionOncePerPlaneAndUndoable)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    GeometryObject* half = Listed(0);
    ASSERT_EQ(half->GetCutOriginal(), m_jaw);
    // A section keeps a margin of 0.001 from the plane, whereas CutObjectsByPlane cuts right on
    // it. The tolerance of 0.0001 is fine enough to tell the two apart.
    EXPECT_NEAR(Top(half), -0.001f, 1e-4);
    EXPECT_NEAR(Bottom(half), -1.0f, 1e-4);
    EXPECT_EQ(m_scene.GetParameters().cuttingPlanes.size(), 1u);
    EXPECT_EQ(m_scene.GetParameters().appliedClipPlanes.size(), 1u);

    // The plane has already been applied, so a second call makes neither a new half nor an undo
    // step.
    m_scene.SectionByActivePlane();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(Listed(0), half);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Listed(0), m_jaw);
    EXPECT_EQ(Listed(1), m_gingiva);
    EXPECT_TRUE(m_scene.GetParameters().appliedClipPlanes.empty());
    EXPECT_TRUE(m_scene.GetParameters().cuttingPlanes.empty());

    // The undo also took back the record of the plane, so the same plane can cut again. The count
    // is 1 because the undone step no longer counts.
    m_scene.SectionByActivePlane();
    EXPECT_EQ(Listed(0)->GetCutOriginal(), m_jaw);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(GeometryCuttingPlanesTest, RedoAfterTheHistoryOutlivesTheHalves)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    GeometryObject* half = Listed(0);
    HistoryManager::Instance().Undo();
    // The redo puts back the very same half and does not cut a new one.
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Listed(0), half);
    // The history lets go; the half keeps its whole object alive for the reset.
    HistoryManager::Instance().Clear();
    {
        // The scope keeps the restore out of the history that was just cleared.
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        m_scene.RestoreUncutObjects(nullptr);
    }
    EXPECT_EQ(Listed(0), m_jaw);
    EXPECT_EQ(Top(Listed(0)), 1.0f);
}

TEST_F(GeometryCuttingPlanesTest, SecondSectionKeepsTheFirstWholeObject)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    AddHorizontalPlane(-0.5f);
    m_scene.SectionByActivePlane();
    GeometryObject* half = Listed(0);
    // The second cut goes through a half, yet the new half points to the jaw itself and not to the
    // first half. One restore therefore brings back the whole model, however many sections were
    // made.
    EXPECT_EQ(half->GetCutOriginal(), m_jaw);
    EXPECT_NEAR(Top(half), -0.501f, 1e-4);

    const int steps = HistoryManager::Instance().GetUndoCount();
    // Given no set, the restore records an undo step of its own, and undoing it returns the latest
    // half.
    m_scene.RestoreUncutObjects(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    EXPECT_EQ(Listed(0), m_jaw);
    EXPECT_EQ(Listed(1), m_gingiva);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Listed(0), half);
}

TEST_F(GeometryCuttingPlanesTest, ToolsThatNeedWholeModelsRestoreThemInTheirStep)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    GeometryObject* half = Listed(0);
    // Choosing the tool restores the whole models within the tool's own undo step, so the count is
    // 2: the section and the tool. A single undo brings the half back.
    m_scene.SetOverbiteMeasurementMode();
    EXPECT_EQ(Listed(0), m_jaw);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Listed(0), half);
}

TEST_F(GeometryCuttingPlanesTest, RestoreWithNothingCutRecordsNothing)
{
    m_scene.RestoreUncutObjects(nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GeometryCuttingPlanesTest, ReapplyFollowsTheModelAndTheKeptSide)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    Matrix up;
    up.Translate(0.0f, 0.0f, 10.0f);
    // The move goes to the whole object, not to the half in the list, because reapplying cuts the
    // whole objects afresh. The gingiva then spans z from 9 to 11, far above the plane at 0.
    m_gingiva->SetTransformation(up);

    // The gingiva's plane points lie on the jaw, which did not move: the gingiva is cut below it.
    HistorySet set;
    m_scene.ReapplyCuttingPlanes(&set);
    EXPECT_EQ(Listed(0)->GetCutOriginal(), m_jaw);
    // Reapplying cuts right on the plane, without the margin of 0.001 that the first section
    // leaves.
    EXPECT_NEAR(Top(Listed(0)), 0.0f, 1e-4);
    EXPECT_EQ(Listed(1)->GetCutOriginal(), m_gingiva);
    // Nothing of the gingiva lies below the plane, so its half is empty, but it stays in the list
    // and keeps its link.
    EXPECT_EQ(Listed(1)->GetFaceCount(), 0u);

    // Turns the kept side to the one above: the jaw now keeps z from 0 to 1, and the gingiva keeps
    // all its faces.
    m_scene.InverseLastSection(nullptr);
    HistorySet again;
    m_scene.ReapplyCuttingPlanes(&again);
    EXPECT_NEAR(Bottom(Listed(0)), 0.0f, 1e-4);
    EXPECT_NEAR(Top(Listed(0)), 1.0f, 1e-4);
    EXPECT_EQ(Listed(1)->GetCutOriginal(), m_gingiva);
    EXPECT_EQ(Listed(1)->GetFaceCount(), m_gingiva->GetFaceCount());
}

TEST_F(GeometryCuttingPlanesTest, InverseLastSectionLeavesUndoCopiesAlone)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    // Holds the record as it is before the change. The inversion must put a new record in its
    // place, because one changed in place would alter this one too, and with it what an undo
    // brings back.
    const auto before = m_scene.GetParameters().cuttingPlanes.back();
    m_scene.InverseLastSection(nullptr);
    EXPECT_TRUE(m_scene.GetParameters().cuttingPlanes.back()->keepOtherSide);
    EXPECT_FALSE(before->keepOtherSide);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(m_scene.GetParameters().cuttingPlanes.back()->keepOtherSide);
}

TEST_F(GeometryCuttingPlanesTest, ClearForgetsTheSectionsButNotTheCuts)
{
    AddHorizontalPlane(0.0f);
    m_scene.SectionByActivePlane();
    GeometryObject* half = Listed(0);
    // Clears both lists of planes but leaves the half in the scene; an undo fills the lists again.
    m_scene.ClearCuttingPlanes(nullptr);
    EXPECT_TRUE(m_scene.GetParameters().cuttingPlanes.empty());
    EXPECT_TRUE(m_scene.GetParameters().appliedClipPlanes.empty());
    EXPECT_EQ(Listed(0), half);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(m_scene.GetParameters().cuttingPlanes.size(), 1u);
    EXPECT_EQ(m_scene.GetParameters().appliedClipPlanes.size(), 1u);
}

TEST_F(GeometryCuttingPlanesTest, IncompleteOrMissingPlaneDoesNotSection)
{
    auto plane = AddHorizontalPlane(0.0f);
    // A three-point plane with one undefined point cannot cut, and neither can an index past the
    // end of the list. Both calls end without an undo step.
    plane->points[2].defined = false;
    m_scene.SectionByActivePlane();
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedPlane = 5; });
    m_scene.SectionByActivePlane();
    EXPECT_EQ(Listed(0), m_jaw);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(GeometryCuttingPlanesTest, MovingTheCurrentPlane)
{
    auto horizontal = AddHorizontalPlane(0.0f);
    auto sagittal = std::make_shared<CustomPlane>();
    sagittal->mode = 0;
    sagittal->points[0].point.position = Point(1, 2, 3);
    sagittal->points[0].point.objectType = kUpperJaw;
    sagittal->points[0].defined = true;
    m_scene.GetCustomPlanes().push_back(sagittal);

    // The second plane was pushed without being selected, so each part of the test selects its
    // plane by index.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedPlane = 0; });
    m_scene.MoveCurrentCustomPlane(1.0f);
    // The normal of the plane through the corners points down.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(horizontal->points[k].point.position.z, -1.0f, 1e-5) << k;
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(horizontal->points[0].point.position.z, 0.0f, 1e-6);

    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedPlane = 1; });
    // A plane of mode 0 has a single point, which moves against x: 1 becomes 0.9 while y stays
    // exactly as it was.
    m_scene.MoveCurrentCustomPlane(0.1f);
    EXPECT_NEAR(sagittal->points[0].point.position.x, 0.9f, 1e-5);
    EXPECT_EQ(sagittal->points[0].point.position.y, 2.0f);

    const int steps = HistoryManager::Instance().GetUndoCount();
    // Two planes make 2 the first invalid index, and a move there records nothing.
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.selectedPlane = 2; });
    m_scene.MoveCurrentCustomPlane(1.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

TEST_F(GeometryCuttingPlanesTest, CustomPlaneLookups)
{
    auto first = AddHorizontalPlane(0.0f);
    auto second = AddHorizontalPlane(1.0f);
    CustomPlane stranger;
    // Being active is separate from being selected: the helper has selected a plane, but none is
    // active yet. With two active planes, the earlier one in the list is returned.
    EXPECT_EQ(m_scene.GetActiveCustomPlane(), nullptr);
    second->active = true;
    EXPECT_EQ(m_scene.GetActiveCustomPlane(), second.get());
    first->active = true;
    EXPECT_EQ(m_scene.GetActiveCustomPlane(), first.get());
    // The start value shows that the index is written in both cases: the position when the plane
    // is found, -1 when it is not.
    int index = 7;
    EXPECT_TRUE(m_scene.GetCustomPlaneIndex(second.get(), index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(m_scene.GetCustomPlaneIndex(&stranger, index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(m_scene.HasCustomPlane(first.get()));
    EXPECT_FALSE(m_scene.HasCustomPlane(nullptr));
}

TEST_F(GeometryCuttingPlanesTest, DefiningPointsOfOnePointPlanes)
{
    CustomPlane frontal;
    frontal.mode = 1;
    frontal.points[0].point.position = Point(1, 2, 3);
    frontal.points[0].defined = true;
    // Only the turn of the global matrix gives the axes.
    SceneTest::EditParameters(m_scene, [](auto& p) { p.globalMatrix.Translate(4.0f, 0.0f, 0.0f); });
    Point p;
    // A one-point plane gets its other two points from its own point plus an axis: x for point 1
    // and z for point 2. Comparing differences with point 0 keeps the check free of where that
    // point itself ends up.
    ASSERT_TRUE(m_scene.GetCustomPlaneDefiningPoint(frontal, 1, p));
    Point p0;
    ASSERT_TRUE(m_scene.GetCustomPlaneDefiningPoint(frontal, 0, p0));
    EXPECT_NEAR(p.x - p0.x, 1.0f, 1e-5);
    ASSERT_TRUE(m_scene.GetCustomPlaneDefiningPoint(frontal, 2, p));
    EXPECT_NEAR(p.z - p0.z, 1.0f, 1e-5);
    // The valid indices are 0 to 2. Once the plane's own point is undefined, even index 0 fails.
    EXPECT_FALSE(m_scene.GetCustomPlaneDefiningPoint(frontal, 3, p));
    frontal.points[0].defined = false;
    EXPECT_FALSE(m_scene.GetCustomPlaneDefiningPoint(frontal, 0, p));
}

} // namespace
