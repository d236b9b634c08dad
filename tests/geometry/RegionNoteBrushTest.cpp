// Region and consultation notes: numbers, colours, undo, and the brush that paints their faces.
#include "ImplantJobFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/RegionNoteBrush.h"
#include "zelk/geometry/Selection.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/StudyTabTools.h"

#include <gtest/gtest.h>

using Zelk::Geometry::PickTool;

using Zelk::Geometry::Color;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::RegionNoteBrush;
using Zelk::Geometry::RenderableFace;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::History::HistoryManager;
using namespace ImplantJobs;

namespace {

class RegionNoteBrushTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

TEST_F(RegionNoteBrushTest, NotesTakeTheSmallestFreeNumberAndUndoTakesThemOut)
{
    for (std::uint8_t n : { 0, 1, 3 })
        RecordsOf(m_scene).AddRegionNote(n)->colour = 0xFF000000u | n;
    EXPECT_EQ(Zelk::Geometry::AddRegionNote(m_scene, L"Visit", L"gum", 2026, 12, 17, false, Color()), 2);
    EXPECT_EQ(ParametersOf(m_scene).GetParameters().currentRegionNote, 2);
    EXPECT_EQ(PickingOf(m_scene).GetPickTool(), PickTool::ConsultationNoteRegion);
    // Without a colour of its own it takes the colour of the note with the largest number.
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().at(2)->colour, 0xFF000003u);
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().at(2)->body, L"gum");
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().at(2)->header, L"Visit");
    // A consultation note takes its colour from the region notes too.
    EXPECT_EQ(Zelk::Geometry::AddConsultationNote(m_scene, L"", L"talk", 2026, 12, 17, false, Color()), 0);
    EXPECT_EQ(RecordsOf(m_scene).GetConsultationNotes().at(0)->colour, 0xFF000003u);

    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().count(2), 0u);
    EXPECT_TRUE(RecordsOf(m_scene).GetConsultationNotes().empty());
    HistoryManager::Instance().Redo();
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().count(2), 1u);
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().at(2)->header, L"Visit");
}

// With every key from 0 to 254 taken nothing is added and nothing changes, not even note 0.
TEST_F(RegionNoteBrushTest, AFullMapAddsNothing)
{
    for (int n = 0; n < 255; ++n) {
        RecordsOf(m_scene).AddRegionNote(static_cast<std::uint8_t>(n))->body = L"kept";
        RecordsOf(m_scene).AddConsultationNote(static_cast<std::uint8_t>(n))->body = L"kept";
    }
    EXPECT_FALSE(Zelk::Geometry::AddRegionNote(m_scene, L"h", L"new", 2026, 1, 2, false, Color()).has_value());
    EXPECT_FALSE(Zelk::Geometry::AddConsultationNote(m_scene, L"h", L"new", 2026, 1, 2, false, Color()).has_value());
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().size(), 255u);
    EXPECT_EQ(RecordsOf(m_scene).GetRegionNotes().at(0)->body, L"kept");
    EXPECT_EQ(RecordsOf(m_scene).GetConsultationNotes().at(0)->body, L"kept");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(RegionNoteBrushTest, StrokePaintsNearFacesAsOneUndoStep)
{
    // A strip of faces along x, one per mm.
    std::vector<Point> strip;
    for (int i = 0; i < 10; ++i)
        strip.insert(strip.end(), { Point(float(i), 0, 0), Point(float(i + 1), 0, 0), Point(float(i), 1, 0) });
    GeometryObject* object = MakeObject(m_scene, strip);
    RenderableFace* faces = object->GetFaces();
    faces[2].flags |= RenderableFace::InRegion;
    faces[2].regionId = 2;
    Zelk::Geometry::SetCurrentRegionNote(m_scene, 5);
    HistoryManager::Instance().Clear();

    RegionNoteBrush brush(m_scene);
    Zelk::Math::GeometryObjectPoint point(1.5f, 0.0f, 0.0f);
    point.objectType = object->GetType();
    ASSERT_TRUE(brush.AddRegionNotePoint(point));
    ASSERT_TRUE(brush.AddRegionNotePoint(point));
    brush.FinishStroke();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // Faces 0 to 2 have a corner nearer than 1.5; face 3's nearest corner is exactly 1.5 away.
    for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
        SCOPED_TRACE(f);
        const bool painted = (faces[f].flags & RenderableFace::InRegion) && faces[f].regionId == 5;
        EXPECT_EQ(painted, f <= 2);
    }
    HistoryManager::Instance().Undo();
    EXPECT_EQ(faces[2].regionId, 2);
    EXPECT_TRUE(faces[2].flags & RenderableFace::InRegion);
    EXPECT_FALSE(faces[1].flags & RenderableFace::InRegion);
}

TEST_F(RegionNoteBrushTest, HiddenNoteIsNotPainted)
{
    GeometryObject* object = MakeObject(m_scene, MakeBoxTriangles(Point(0, 0, 0), Point(1, 1, 1)));
    RecordsOf(m_scene).AddRegionNote(4)->region = false;
    ParametersOf(m_scene).SetCurrentRegionNote(4);
    RegionNoteBrush brush(m_scene);
    Zelk::Math::GeometryObjectPoint point(0.0f, 0.0f, 0.0f);
    point.objectType = object->GetType();
    EXPECT_FALSE(brush.AddRegionNotePoint(point));
    EXPECT_FALSE(brush.IsStrokeOpen());
}

// Picks with tools 21 and 31 go to the two brushes; each stroke ends as one undo step when the
// button is released, and only then.
TEST_F(RegionNoteBrushTest, BrushToolPicksPaintUntilTheStrokeEnds)
{
    namespace Picks = Zelk::Geometry::GeometryMeasurements;
    // The view hands the release to the tool that had the press.
    const auto release = [this] { PickingOf(m_scene).GetPickToolHandler().Release(m_scene); };
    std::vector<Point> strip;
    for (int i = 0; i < 10; ++i)
        strip.insert(strip.end(), { Point(float(i), 0, 0), Point(float(i + 1), 0, 0), Point(float(i), 1, 0) });
    GeometryObject* object = MakeObject(m_scene, strip);
    const RenderableFace* faces = object->GetFaces();
    Zelk::Math::GeometryObjectPoint near(1.5f, 0.0f, 0.0f), far(8.5f, 0.0f, 0.0f);
    near.objectType = far.objectType = object->GetType();

    // Region notes paint only while the notes tab is shown.
    Zelk::Geometry::SetCurrentRegionNote(m_scene, 3);
    HistoryManager::Instance().Clear();
    EXPECT_FALSE(Picks::AddMeasurementPoint(m_scene, near));
    DisplayOf(m_scene).StartTools(TabTools::kNotes);
    ASSERT_TRUE(Picks::AddMeasurementPoint(m_scene, near));
    ASSERT_TRUE(Picks::AddMeasurementPoint(m_scene, far));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    release();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(faces[1].regionId, 3);
    EXPECT_EQ(faces[8].regionId, 3);
    EXPECT_FALSE(faces[5].flags & RenderableFace::InRegion);
    // A release without a stroke adds nothing.
    release();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(faces[1].flags & RenderableFace::InRegion);
    EXPECT_FALSE(faces[8].flags & RenderableFace::InRegion);

    // The face-selection brush: off, a pick selects nothing; on, one stroke is one undo step.
    SceneTest::ArrangePickTool(m_scene, PickTool::BrushSelection);
    EXPECT_FALSE(Picks::AddMeasurementPoint(m_scene, near));
    ItemsOf(m_scene).GetFaceSelection()->Start();
    HistoryManager::Instance().Clear();
    ASSERT_TRUE(Picks::AddMeasurementPoint(m_scene, near));
    ASSERT_TRUE(Picks::AddMeasurementPoint(m_scene, far));
    release();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(faces[1].flags & RenderableFace::Selected);
    EXPECT_TRUE(faces[8].flags & RenderableFace::Selected);
    EXPECT_FALSE(faces[5].flags & RenderableFace::Selected);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(faces[1].flags & RenderableFace::Selected);
    EXPECT_FALSE(faces[8].flags & RenderableFace::Selected);
}

// A scene that goes away in the middle of a stroke leaves no undo step behind.
TEST_F(RegionNoteBrushTest, OpenStrokeDiesWithItsScene)
{
    {
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        GeometryObject* object = MakeObject(scene, MakeBoxTriangles(Point(0, 0, 0), Point(1, 1, 1)));
        DisplayOf(scene).StartTools(TabTools::kNotes);
        Zelk::Geometry::SetCurrentRegionNote(scene, 1);
        HistoryManager::Instance().Clear();
        Zelk::Math::GeometryObjectPoint point(0.0f, 0.0f, 0.0f);
        point.objectType = object->GetType();
        ASSERT_TRUE(Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(scene, point));
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// Tool 30 gives the selected object its three points; the fourth pick starts a new triple, and
// every pick is an undo step of its own. Without a selection the tool cannot be used.
TEST_F(RegionNoteBrushTest, ObjectPointsGoToTheSelectedObjectInTriples)
{
    GeometryObject* object = MakeObject(m_scene, MakeBoxTriangles(Point(0, 0, 0), Point(1, 1, 1)));
    SceneTest::ArrangePickTool(m_scene, PickTool::IntraoralSetPoints);
    Zelk::Math::GeometryObjectPoint point(0.5f, 0.5f, 1.0f);
    point.objectType = object->GetType();
    EXPECT_FALSE(Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(m_scene, point));
    ItemsOf(m_scene).SelectGeometryItem(object->GetType(), true, nullptr);
    SceneTest::ArrangePickTool(m_scene, PickTool::IntraoralSetPoints);
    HistoryManager::Instance().Clear();
    for (int i = 0; i < 4; ++i) {
        point.position.x = float(i);
        ASSERT_TRUE(Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(m_scene, point));
    }
    const auto& points = object->GetObjectParameters().holeRimPoints;
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].position.x, 3.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(object->GetObjectParameters().holeRimPoints.size(), 3u);
}

} // namespace
