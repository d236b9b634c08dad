/*
 * Drives an implant in a fresh scene through picking, parameter edits, gizmo handles and
 * placement, and compares the outcome with exact depths, points and undo counts. Two process-wide
 * instances take part, the undo history and the application settings, so the fixture resets both
 * around a test. Picks go through one helper whose depth argument is read as well as written: it
 * carries the nearest hit so far into the implant. What may be picked depends on switches of the
 * scene together with the implant's own visible flag.
 */
#include "ImplantFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/implants/Implant.h"
#include "zelk/math/GeometryObjectPoint.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Implants::Implant;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

class ImplantTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history outlives a test, and steps left by another one would shift the undo counts
        // that are compared with exact numbers below.
        HistoryManager::Instance().Clear();
        // The classic gizmo's arrows are known without a drawing.
        ApplicationSettings::Instance().SetCustomGizmosDesign(false);
    }
    void TearDown() override
    {
        ApplicationSettings::Instance().SetCustomGizmosDesign(true);
        HistoryManager::Instance().Clear();
    }

    // The caller sets depth to the nearest hit so far, or to 10000 for none; a surface counts only
    // if it lies nearer, that is, at a smaller depth. The callback accepts whatever point it is
    // asked about.
    bool Pick(Implant& implant, float x, float y, float& depth, GeometryObjectPoint& hit)
    {
        return implant.PickPoint(
            x, y, depth, ImplantFixtures::View(), hit, [](const Point&) { return true; });
    }

    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    // Refers into sceneOwner, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    Zelk::Geometry::Geometry& scene = *sceneOwner;
};

} // namespace

TEST_F(ImplantTest, PickFollowsTheSceneLayerSwitches)
{
    // Takes index 0, so the implant under test has index 1 and the check of the hit's index cannot
    // pass on a zero.
    ImplantFixtures::AddImplant(scene, 30.0f);
    Implant* implant = ImplantFixtures::AddImplant(scene);
    // The insert, copied from its template, is a wider ring around the body.
    Zelk::Implants::ImplantLayer* insert = implant->GetDefinition()->GetLayer(2);
    insert->SetHeightVector({ 2.0 });
    // One segment has one height and two radii, one for each end.
    insert->SetRadiusVector({ 3.0, 3.0 });
    insert->offset = -1.0;
    ASSERT_TRUE(implant->Generate());

    struct Row {
        const char* name;
        bool bodyShown;
        bool insertShown;
        bool visible;
        bool hit;
        // Ten scene units make one view unit: the ring of radius 3 is met at -0.3, in front of the
        // body's -0.2.
        float depth; // of the surface hit, in view units
    };
    const Row rows[] = {
        { "body", true, false, true, true, -0.2f },
        { "nothing shown", false, false, true, false, 0 },
        { "insert in front of the body", true, true, true, true, -0.3f },
        { "hidden implant", true, true, false, false, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[0] = row.bodyShown; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[2] = row.insertShown; });
        implant->GetMoveableParameters().visible = row.visible;
        // Set anew for each row: the -0.3 left by the third row would make the hidden implant miss
        // because of the depth, not the flag.
        float depth = 10000.0f;
        GeometryObjectPoint hit;
        // The insert ring spans y from -0.1 to 0.1 on the screen, the body -0.5 to 0.5.
        ASSERT_EQ(Pick(*implant, 0.0f, 0.0f, depth, hit), row.hit);
        if (!row.hit)
            continue;
        EXPECT_NEAR(depth, row.depth, 0.01f);
        EXPECT_EQ(hit.objectType, 1) << "the implant's index in the scene's list";
    }
}

TEST_F(ImplantTest, PickKeepsANearerHitAndMissesBesideTheBody)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    GeometryObjectPoint hit;
    // Nearer than the body's surface at about -0.2, so the pick has to turn the body down.
    float depth = -0.5f;
    EXPECT_FALSE(Pick(*implant, 0.0f, 0.0f, depth, hit)) << "something nearer was hit before";
    // Back to far, so that the two misses below come from the position and from the absent scene.
    depth = 10000.0f;
    EXPECT_FALSE(Pick(*implant, 0.3f, 0.0f, depth, hit)) << "beside the body";
    Implant loose(nullptr);
    EXPECT_FALSE(Pick(loose, 0.0f, 0.0f, depth, hit)) << "an implant of no scene";
}

// A body with a mesh file is picked on that mesh, here a box standing beside the profile's cylinder.
TEST_F(ImplantTest, PickTakesTheBodysMeshFile)
{
    ImplantFixtures::AddImplant(scene, 30.0f);
    Implant* implant = ImplantFixtures::AddImplant(scene);
    implant->GetDefinition()->GetLayer(0)->SetMeshData(
        ImplantFixtures::BoxMeshFile(Point(2.5f, -1.0f, -1.0f), Point(3.5f, 1.0f, 1.0f)));
    GeometryObjectPoint hit;
    float depth = 10000.0f;
    ASSERT_TRUE(Pick(*implant, 0.3f, 0.0f, depth, hit)) << "on the box, beside the cylinder";
    // The box spans x from 0.25 to 0.35 in the view, around the picked 0.3, and its face at 1 mm
    // gives the depth -0.1.
    EXPECT_NEAR(depth, -0.1f, 0.01f);
    EXPECT_EQ(hit.objectType, 1) << "the implant's index in the scene's list";
    // Picking differs from painting here: a body with a readable mesh file is painted as the mesh
    // alone, yet its profile can still be hit.
    depth = 10000.0f;
    EXPECT_TRUE(Pick(*implant, 0.0f, 0.0f, depth, hit)) << "the profile is still picked where the box is not";
    SceneTest::EditParameters(scene, [&](auto& p) { p.implantLayers[0] = false; });
    depth = 10000.0f;
    EXPECT_FALSE(Pick(*implant, 0.3f, 0.0f, depth, hit)) << "not while implants are hidden";
}

TEST_F(ImplantTest, ParameterEditsAreUndoSteps)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    implant->SetName(L"first", nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    {
        // The block ends the set before the undo count is read again, so neither filling the set
        // nor dropping it may add a step.
        Zelk::History::HistorySet set;
        implant->SetLeading(true, &set);
        implant->SetLeadingAbutment(true, &set);
        EXPECT_EQ(set.GetCommandCount(), 2);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "inside a set they are the caller's";
    // Takes back the name although the two flags were set later, because the name is the one step
    // in the history.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(implant->GetImplantParameters().name.empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(implant->GetImplantParameters().name, L"first");
}

TEST_F(ImplantTest, NoHandlesWhileHiddenOrWithoutGizmo)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    implant->GetMoveableParameters().points[0] = Point(0, 0, 0);
    const Point onArrow = ImplantFixtures::OnArrow();
    SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = true; });
    const int shown = implant->HitTestHandles(ImplantFixtures::View(), onArrow, 0);
    // Proves first that the point lies on a handle; without this the zeros below could come from a
    // point that misses.
    EXPECT_NE(shown, 0);
    SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = false; });
    EXPECT_EQ(implant->HitTestHandles(ImplantFixtures::View(), onArrow, 0), 0);
    // The gizmo is on again, so the last zero can come only from the implant being hidden.
    SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = true; });
    implant->GetMoveableParameters().visible = false;
    EXPECT_EQ(implant->HitTestHandles(ImplantFixtures::View(), onArrow, 0), 0);
}

TEST_F(ImplantTest, PivotDragMovesOnlyTheGrabbedComponent)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = true; });
    implant->GetMoveableParameters().points[0] = Point(0, 0, 0);
    const Point onArrow = ImplantFixtures::OnArrow();
    // The call with true grabs the handle under the point, and the next one, with false, goes on
    // with the drag.
    implant->MovePivot(ImplantFixtures::View(), onArrow, Point(1, 2, 3), true);
    const int handle = implant->GetSelectedAxis();
    ASSERT_NE(handle, 0);
    implant->MovePivot(ImplantFixtures::View(), onArrow, Point(1, 2, 3), false);
    const Point pivot = implant->GetMoveableParameters().points[0];
    // Bit 1 of the handle stands for x, bit 2 for y, anything else is taken as z. The pivot ends
    // at twice the passed component, so 1 along x gives 2, and the other two stay 0.
    const Point expected = handle & 1 ? Point(2, 0, 0) : handle & 2 ? Point(0, 4, 0) : Point(0, 0, 6);
    EXPECT_EQ(pivot.x, expected.x);
    EXPECT_EQ(pivot.y, expected.y);
    EXPECT_EQ(pivot.z, expected.z);
    // Both calls of the drag share one undo step, and undoing it leads back to the pivot from
    // before the grab.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(implant->GetMoveableParameters().points[0].x, 0.0f);
}

TEST_F(ImplantTest, APlacementCarriesThePivotAndIsUndoneAsOneStep)
{
    Implant* implant = ImplantFixtures::AddImplant(scene);
    // The qualified name runs the base class's version, which leaves the undo count at 0. The
    // pivot is set afterwards, so it starts at exactly (1, 2, 3).
    implant->Zelk::Geometry::Moveable::SetMatrix(Matrix());
    implant->GetMoveableParameters().points[0] = Point(1, 2, 3);
    Matrix shift;
    shift.Translate(10.0f, 0.0f, 0.0f);

    implant->SetMatrixUnrecorded(shift);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_FLOAT_EQ(implant->GetMoveableParameters().points[0].x, 11.0f);

    // The pivot follows the change from the old placement to the new one: from 11 it goes back by
    // 10 to 1.
    implant->SetMatrix(Matrix());
    EXPECT_FLOAT_EQ(implant->GetMoveableParameters().points[0].x, 1.0f);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // Undo returns to the placement before the recorded one, the shift, and brings the pivot back
    // to 11 in the same step.
    EXPECT_EQ(implant->GetMatrix(), shift);
    EXPECT_FLOAT_EQ(implant->GetMoveableParameters().points[0].x, 11.0f);
}
