#include "SceneFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Vector.h"

#include <gtest/gtest.h>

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

// A tooth with a fixed attachment on it, selected; its placement record is handed out by code.
class AttachmentDragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Settings::Instance().SetCustomGizmosDesign(false);
        tooth = SceneFixtures::AddObject(scene, Geometry::GetTypeOfToothIndex(3));
        SceneFixtures::FillCube(*tooth, 4.0f, Point(0, 0, 0));
        tooth->CalculateLocalAxes();
        attachment = new GeometryObject(&scene, false, &scene);
        attachment->SetAttachmentOf(static_cast<unsigned>(-(10 * tooth->GetType() + 1)), tooth);
        attachment->GetObjectParameters().attachmentType = 1;
        SceneFixtures::FillCube(*attachment, 0.5f, Point(0, 0, 4));
        scene.AdoptObject(attachment);
        attachment->CalculateLocalAxes();
        scene.GetParameters().selectionIsObject = true;
        scene.GetParameters().selectedObjectType = attachment->GetType();
        scene.GetParameters().gizmoFlags[0] = true;

        Zelk::Brackets::BracketSettings& s = placement.GetSettings();
        s.use = true;
        for (bool& set : s.referencePointSet)
            set = true;
        const Point corners[4] = { Point(-1, 0, 4), Point(0, 1, 4), Point(1, 0, 4), Point(0, -1, 4) };
        for (int i = 0; i < 4; ++i)
            s.positionPoints[i].position = corners[i];
        const Point surface[3] = { Point(0, 0, 4), Point(3, 0, 4), Point(0, 3, 4) };
        placement.SetSeat(surface, {}, 1.0f);
        s.mesialDistalCenter = 0.5f;
        scene.SetAttachmentPlacementLookup(
            [this](int code) { return code == attachment->GetType() ? &placement : nullptr; });
    }
    void TearDown() override
    {
        Settings::Instance().SetCustomGizmosDesign(true);
        HistoryManager::Instance().Clear();
    }
    // Halfway along the attachment's first arrow, on the screen.
    Point OnFirstArrow() const
    {
        Vector axis = attachment->GetAxis(1);
        axis.Normalize();
        return (attachment->GetPivot() + axis * 5.0f) * View();
    }

    Geometry scene;
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = nullptr;
    ToothBracket placement;
};

} // namespace

TEST_F(AttachmentDragTest, APressOnAnArrowRecordsTheAttachmentOnce)
{
    scene.AttachmentDragStart(View(), OnFirstArrow());
    EXPECT_EQ(attachment->GetSelectedAxis(), 1);
    EXPECT_TRUE(attachment->IsDragging());
    EXPECT_EQ(placement.GetActiveHandle(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    attachment->ResetDragMarks();
    HistoryManager::Instance().Clear();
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
    EXPECT_EQ(attachment->GetObjectParameters().bracket.positionMatrix, placement.GetPositionMatrix());
    scene.AttachmentDragFinished();
    EXPECT_EQ(attachment->GetSelectedAxis(), 0);
    EXPECT_FALSE(attachment->IsDragging());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the press's record covers the whole drag";
    HistoryManager::Instance().Undo();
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
                g.GetParameters().selectedObjectType = Geometry::GetTypeOfToothIndex(3);
            } },
        { "a group is selected",
            [](Geometry& g, GeometryObject&) { g.GetParameters().selectionIsObject = false; } },
        { "the attachment lost its tooth",
            [](Geometry&, GeometryObject& a) { a.GetObjectParameters().attachmentTooth = nullptr; } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.setUp(scene, *attachment);
        const Point press = OnFirstArrow();
        scene.AttachmentDragStart(View(), press);
        scene.AttachmentDrag(View(), press, Point(press.x + 0.02f, press.y, press.z));
        scene.AttachmentDragFinished();
        EXPECT_EQ(attachment->GetSelectedAxis(), 0);
        EXPECT_EQ(placement.GetSettings().mesialDistalCenter, 0.5f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}
