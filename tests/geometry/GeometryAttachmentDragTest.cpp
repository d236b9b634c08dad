/*
 * Drags an attachment over its tooth by the first arrow of its gizmo and checks that the placement
 * record, the object and the undo history change together. AttachmentDragStart picks the arrow and
 * records the undo step, AttachmentDrag slides the placement and takes the attachment with it, and
 * AttachmentDragFinished lets go. The scene finds the placement through a lookup set by the
 * fixtures and keyed by the attachment's type code. One fixture uses cubes and a seat made by
 * hand; the other seats a box on a wedge-shaped crown, where contact with the surface can be
 * measured.
 */
#include "SceneFixtures.h"

#include "brackets/WedgeCrown.h"
#include "support/BoxAttachmentShape.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

Matrix View()
{
    Matrix view;
    view.Scale(0.05f, 0.05f, 0.05f);
    return view;
}

// Halfway along the attachment's first arrow, on the screen.
Point OnFirstArrowOf(const GeometryObject& attachment)
{
    // Brought to length 1, so that the 5 below is a distance in scene units whatever length the
    // axis has. On the screen that is 5 * 0.05 = 0.25 from the pivot.
    Vector axis = attachment.GetAxis(1);
    axis.Normalize();
    return (attachment.GetPivot() + axis * 5.0f) * View();
}

// A tooth with a fixed attachment on it, selected; its placement record is handed out by code.
class AttachmentDragTest : public ::testing::Test {
protected:
    // The order matters: the tooth comes first because the attachment's code is made from its
    // type, and the attachment has its code before the selection, which is stored as that code.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The setting belongs to the whole application, so TearDown turns it on again for the
        // tests that follow.
        Settings::Instance().SetCustomGizmosDesign(false);
        tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(3));
        SceneFixtures::FillCube(*tooth, 4.0f, Point(0, 0, 0));
        tooth->CalculateLocalAxes();
        attachment = new GeometryObject(&scene, false, &scene);
        // The code is negative before the cast and wraps around: a tooth of type 2816 would give
        // -28161, passed as 4294939135 with 32-bit unsigned.
        attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * tooth->GetType() + 1)), tooth);
        attachment->GetObjectParameters().attachmentType = 1;
        SceneFixtures::FillCube(*attachment, 0.5f, Point(0, 0, 4));
        // The test makes the object with new but does not delete it; it goes to the scene here,
        // and the member pointer is kept for the checks.
        scene.AdoptObject(attachment);
        attachment->CalculateLocalAxes();
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = attachment->GetType(); });
        SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = true; });

        // Filled by hand instead of from a tooth surface: the reference points count as set, the
        // four corners lie around (0, 0, 4), and the three seat points span the plane z = 4.
        Zelk::Brackets::BracketSettings& s = placement.GetSettings();
        s.use = true;
        for (bool& set : s.referencePointSet)
            set = true;
        const Point corners[4] = { Point(-1, 0, 4), Point(0, 1, 4), Point(1, 0, 4), Point(0, -1, 4) };
        for (int i = 0; i < 4; ++i)
            s.positionPoints[i].position = corners[i];
        const Point surface[3] = { Point(0, 0, 4), Point(3, 0, 4), Point(0, 3, 4) };
        placement.SetSeat(surface, {}, 1.0f);
        // The value that a slide has to change, and that has to stay at exactly 0.5 when nothing
        // is dragged.
        s.mesialDistalCenter = 0.5f;
        // The lookup hands out the address of the fixture's own record, so the tests see the
        // drag's changes in it directly. Other codes get nullptr.
        scene.SetAttachmentPlacementLookup(
            [this](int code) { return code == attachment->GetType() ? &placement : nullptr; });
    }
    void TearDown() override
    {
        Settings::Instance().SetCustomGizmosDesign(true);
        // TearDown runs before the members are destroyed, so the undo steps go while the scene and
        // the placement still exist.
        HistoryManager::Instance().Clear();
    }
    Point OnFirstArrow() const { return OnFirstArrowOf(*attachment); }

    Geometry scene;
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    ToothBracket placement;
};

} // namespace

// The undo step is taken at the press, before anything has moved, so it holds the state from
// before the drag. A press beside the arrows must leave no step behind.
TEST_F(AttachmentDragTest, APressOnAnArrowRecordsTheAttachmentOnce)
{
    scene.AttachmentDragStart(View(), OnFirstArrow());
    EXPECT_EQ(attachment->GetSelectedAxis(), 1);
    EXPECT_TRUE(attachment->IsDragging());
    EXPECT_EQ(placement.GetActiveHandle(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    attachment->ResetDragMarks();
    HistoryManager::Instance().Clear();
    // On this view (0.9, 0.9) is (18, 18) in the scene, far away from the attachment near the
    // origin.
    scene.AttachmentDragStart(View(), Point(0.9f, 0.9f, 0.0f));
    EXPECT_EQ(attachment->GetSelectedAxis(), 0);
    EXPECT_FALSE(attachment->IsDragging());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "nothing grabbed";
}

TEST_F(AttachmentDragTest, MovesSlideThePlacementAndTheAttachmentFollowsIt)
{
    const Point press = OnFirstArrow();
    scene.AttachmentDragStart(View(), press);
    ASSERT_EQ(placement.GetActiveHandle(), 1);
    scene.AttachmentDrag(View(), press, Point(press.x + 0.02f, press.y, press.z));
    EXPECT_NE(placement.GetSettings().mesialDistalCenter, 0.5f);
    // The two matrices have to be equal, since the attachment takes its place from the record and
    // keeps none of its own.
    EXPECT_EQ(attachment->GetObjectParameters().bracket.positionMatrix, placement.GetPositionMatrix());
    scene.AttachmentDragFinished();
    EXPECT_EQ(attachment->GetSelectedAxis(), 0);
    EXPECT_FALSE(attachment->IsDragging());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the press's record covers the whole drag";
    HistoryManager::Instance().Undo();
    // The fixture gives the attachment no position matrix, so the state before the press is the
    // identity.
    EXPECT_EQ(attachment->GetObjectParameters().bracket.positionMatrix, Matrix());
}

TEST_F(AttachmentDragTest, NothingHappensWithoutASelectedAttachmentOnATooth)
{
    const struct {
        const char* name;
        std::function<void(Geometry&, GeometryObject&)> setUp;
    } rows[] = {
        { "the tooth is selected",
            [](Geometry& g, GeometryObject&) {
                SceneTest::EditParameters(
                    g, [&](auto& p) { p.selectedObjectType = Zelk::Geometry::GetTypeOfToothIndex(3); });
            } },
        { "a group is selected",
            [](Geometry& g, GeometryObject&) {
                SceneTest::EditParameters(g, [&](auto& p) { p.selectionIsObject = false; });
            } },
        { "the attachment lost its tooth",
            [](Geometry&, GeometryObject& a) { a.GetObjectParameters().attachmentTooth = nullptr; } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.setUp(scene, *attachment);
        // The press is right on the arrow that the tests above grab, so it is the setup that
        // prevents the grab and not the aim.
        const Point press = OnFirstArrow();
        scene.AttachmentDragStart(View(), press);
        scene.AttachmentDrag(View(), press, Point(press.x + 0.02f, press.y, press.z));
        scene.AttachmentDragFinished();
        EXPECT_EQ(attachment->GetSelectedAxis(), 0);
        EXPECT_EQ(placement.GetSettings().mesialDistalCenter, 0.5f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

namespace {

// The wedge crown as tooth 3 with a box attachment seated on its outer face, selected; its
// placement starts from the crown's bracket at 1.5 from the edge.
class AttachmentSlideTest : public ::testing::Test {
protected:
    // The shape provider is set before the attachment is created. Library 1000 and type 1 have to
    // agree in the creation, the placement settings and Gap(), or the shape measured would not be
    // the one seated.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetCustomGizmosDesign(false);
        Zelk::Brackets::AttachmentShapeSource::SetProvider(&ZelkTest::SeatedBoxAttachmentPack);
        tooth = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(3));
        SceneFixtures::FillSurface(*tooth, WedgeCrown::Crown());
        tooth->CalculateLocalAxes();

        attachment = Zelk::Geometry::AttachmentsOnTeeth::CreateAttachmentObject(scene, 1000, 1);
        attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * tooth->GetType() + 1)), tooth);
        attachment->GetObjectParameters().attachmentType = 1;
        scene.AdoptObject(attachment);
        // The link goes both ways: SetAttachmentOf gives the attachment its tooth, and this list
        // gives the tooth its attachment.
        tooth->GetObjectParameters().attachments.push_back(attachment);

        placement = WedgeCrown::MakeBracket(1.5f);
        placement.GetSettings().use = true;
        placement.GetSettings().library = 1000;
        placement.GetSettings().type = 1;
        Zelk::Geometry::AttachmentsOnTeeth::ReseatAttachment(*tooth, *attachment, placement, false);
        // Seating moves the attachment, and the tests find the arrow from its pivot and axes, so
        // the box and the axes are computed after it.
        attachment->CalculateBoundBox();
        attachment->CalculateLocalAxes();
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectionIsObject = true; });
        SceneTest::EditParameters(scene, [&](auto& p) { p.selectedObjectType = attachment->GetType(); });
        SceneTest::EditParameters(scene, [&](auto& p) { p.gizmoFlags[0] = true; });
        scene.SetAttachmentPlacementLookup(
            [this](int code) { return code == attachment->GetType() ? &placement : nullptr; });
    }
    void TearDown() override
    {
        // The provider is shared by the whole process and must not stay set for other tests.
        Zelk::Brackets::AttachmentShapeSource::SetProvider(nullptr);
        Settings::Instance().SetCustomGizmosDesign(true);
        HistoryManager::Instance().Clear();
    }
    // How far the nearest critical point of the attachment lies from the crown's outer face.
    float Gap() const
    {
        // The outer face leans: y falls from 12 to 10.2 while z goes from 5 to 0. A slide that
        // kept y fixed while z changed would therefore leave the face.
        Zelk::Math::Plane outer;
        outer.SetByPoints(Point(-4, 12, 5), Point(4, 12, 5), Point(-4, 10.2f, 0));
        Zelk::Brackets::AttachmentShape shape;
        ZelkTest::SeatedBoxAttachmentPack(1000, 1, shape);
        // Starts far above any real distance, so a shape without critical points fails the contact
        // checks instead of passing them.
        float nearest = 1e9f;
        // The critical points are in the shape's own frame, so the placement takes them into the
        // scene first. The distance is made absolute, so a point counts the same on either side of
        // the face.
        for (const Point& c : shape.criticalPoints)
            nearest = std::min(nearest, static_cast<float>(std::fabs(outer.GetDistance(c * Placed()))));
        return nearest;
    }
    Matrix Placed() const { return attachment->GetObjectParameters().bracket.positionMatrix; }
    Point Origin() const { return Point() * Placed(); }
    Point OnFirstArrow() const { return OnFirstArrowOf(*attachment); }

    Geometry scene;
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    ToothBracket placement;
};

} // namespace

TEST_F(AttachmentSlideTest, ADragSlidesTheAttachmentOverTheToothAndOneUndoTakesItBack)
{
    ASSERT_LT(Gap(), 0.01f) << "seated on the outer face";
    const Point start = Origin();
    const float centre = placement.GetSettings().mesialDistalCenter;
    const Point press = OnFirstArrow();
    scene.AttachmentDragStart(View(), press);
    ASSERT_EQ(attachment->GetSelectedAxis(), 1);
    Point at = press;
    // Each step starts where the last one ended. Four steps of 0.01 make 0.04 on the screen, or
    // 0.8 in the scene, well above the 0.1 asked for below.
    for (int i = 0; i < 4; ++i) {
        const Point next(at.x + 0.01f, at.y, at.z);
        scene.AttachmentDrag(View(), at, next);
        at = next;
        EXPECT_LT(Gap(), 0.01f) << "it stays on the tooth while it slides";
    }
    scene.AttachmentDragFinished();
    EXPECT_NE(placement.GetSettings().mesialDistalCenter, centre);
    EXPECT_GT(std::fabs(Origin().x - start.x), 0.1f) << "moved along the crown's width";
    EXPECT_LT(Gap(), 0.01f) << "seated in full at the end";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // The undo has to restore both the object's matrix and the record that the fixture owns. A
    // record left at the new centre would no longer match where the attachment sits.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(placement.GetSettings().mesialDistalCenter, centre) << "the record goes back with the object";
    EXPECT_NEAR(Origin().x, start.x, 1e-4);
}

TEST_F(AttachmentSlideTest, MovesWithoutAHandleTakenAtThePressChangeNothing)
{
    const Matrix before = Placed();
    const Point press = OnFirstArrow();
    // No press, then a press beside every handle: the moves find nothing to slide.
    for (bool pressed : { false, true }) {
        SCOPED_TRACE(pressed);
        if (pressed)
            scene.AttachmentDragStart(View(), Point(0.95f, 0.95f, 0.0f));
        // This move is as long as the whole drag in the test above, so one that got through
        // without a handle would show in the matrix.
        scene.AttachmentDrag(View(), press, Point(press.x + 0.04f, press.y, press.z));
        scene.AttachmentDragFinished();
        EXPECT_EQ(Placed(), before);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}
