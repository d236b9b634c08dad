#include "zelk/contours/ToothContour.h"

#include "ContourTestScene.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <gtest/gtest.h>

using ContourTest::Scene;
using Zelk::Contours::ToothContour;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;

namespace {

constexpr int kJaw = 0;

struct PickFixture : ::testing::Test {
    Scene scene;
    ToothContour contour { &scene };
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        scene.meshes[kJaw] = ContourTest::MakeGrid(20, 1.0);
        for (float x : { 2.5f, 6.5f, 10.5f, 14.5f, 18.5f }) {
            GeometryObjectPoint p(x, 5.25f, 0.0f);
            p.objectType = kJaw;
            p.elementIndex = ContourTest::FindFaceUnder(scene.meshes.at(kJaw), x, 5.25f);
            contour.GetPoints().push_back(p);
        }
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

} // namespace

TEST_F(PickFixture, APointInFrontFacingTheViewerIsGrabbed)
{
    const Matrix identity;
    struct Row {
        float x, y, depth;
        int index;
    };
    // Under the cursor, just off it, behind the surface point already found.
    const Row rows[] = { { 6.5f, 5.25f, 1.0f, 1 }, { 6.505f, 5.255f, 1.0f, 1 }, { 6.52f, 5.25f, 1.0f, -1 },
        { 6.5f, 5.25f, 0.0f, -1 }, { 6.5f, 5.25f, -1.0f, -1 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x * 1000 + row.depth);
        EXPECT_EQ(contour.PickContourPoint(row.x, row.y, row.depth, identity, 3, false), row.index);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Starting a drag records the point and its neighbours as one step.
    EXPECT_EQ(contour.PickContourPoint(14.5f, 5.25f, 1.0f, identity, 3, true), 3);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Its five points and the edited-by-hand mark, which undo takes back with them.
    EXPECT_EQ(HistoryManager::Instance().GetLastUndoSet()->GetCommandCount(), 6);
    EXPECT_TRUE(contour.IsEditedByHand());
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(contour.IsEditedByHand());
    EXPECT_EQ(scene.uncutRestores, 3);
}

TEST_F(PickFixture, APointWhoseFaceTurnsAwayIsNotGrabbed)
{
    // Mirrored in x, every face of the grid turns away from the viewer.
    Matrix mirror;
    mirror[0] = -1.0;
    EXPECT_EQ(contour.PickContourPoint(-6.5f, 5.25f, 1.0f, mirror, 3, true), -1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // A hidden object's points are never candidates.
    scene.meshes.clear();
    EXPECT_EQ(contour.PickContourPoint(6.5f, 5.25f, 1.0f, Matrix(), 3, false), -1);
    ToothContour alone(nullptr);
    alone.GetPoints() = contour.GetPoints();
    EXPECT_EQ(alone.PickContourPoint(6.5f, 5.25f, 1.0f, Matrix(), 3, false), -1);
}

TEST_F(PickFixture, APointOnAFaceTurnedAwayBesideOneFacingTheViewIsGrabbed)
{
    // Where a crown bulges over its foot, the line runs along the crease under it: the point's own
    // face turns away from the occlusal view while the gum's face beside it faces it, and the view
    // draws the point there. A point whose faces all turn away is not grabbed.
    ContourTest::TestMesh crease;
    crease.AddVertex(0.0, 0.0, 0.0);
    crease.AddVertex(2.0, 0.0, 0.0);
    crease.AddVertex(1.0, 2.0, 0.0);
    crease.AddVertex(1.0, -2.0, 0.0);
    crease.AddFace(0, 1, 2); // facing the view
    crease.AddFace(0, 1, 3); // turned away, folded back under it
    crease.AddVertex(5.0, 0.0, 0.0);
    crease.AddVertex(7.0, 0.0, 0.0);
    crease.AddVertex(6.0, -2.0, 0.0);
    crease.AddFace(4, 5, 6); // turned away, alone
    scene.meshes[kJaw] = crease;
    contour.GetPoints().clear();
    for (const auto& [x, face] : { std::pair { 1.0f, 1 }, std::pair { 6.0f, 2 } }) {
        GeometryObjectPoint p(x, -0.5f, 0.0f);
        p.objectType = kJaw;
        p.elementIndex = face;
        contour.GetPoints().push_back(p);
    }
    EXPECT_EQ(contour.PickContourPoint(1.0f, -0.5f, 1.0f, Matrix(), 0, false), 0);
    EXPECT_EQ(contour.PickContourPoint(6.0f, -0.5f, 1.0f, Matrix(), 0, false), -1);
}

TEST_F(PickFixture, OfPointsWithinReachThePressGrabsTheNearest)
{
    // Along a crease the traced points lie a pixel or two apart, and a press reaches several.
    GeometryObjectPoint close(6.508f, 5.25f, 0.0f);
    close.objectType = kJaw;
    close.elementIndex = ContourTest::FindFaceUnder(scene.meshes.at(kJaw), 6.508f, 5.25f);
    contour.GetPoints().insert(contour.GetPoints().begin() + 2, close);
    const Matrix identity;
    struct Row {
        float x;
        int index;
    };
    const Row rows[] = { { 6.501f, 1 }, { 6.503f, 1 }, { 6.505f, 2 }, { 6.509f, 2 }, { 6.516f, 2 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(contour.PickContourPoint(row.x, 5.25f, 1.0f, identity, 0, false), row.index);
    }
    // The drag starts on that one.
    EXPECT_EQ(contour.PickContourPoint(6.507f, 5.25f, 1.0f, identity, 0, true), 2);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}
