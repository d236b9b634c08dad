/*
 * Checks the note helpers of a scene: the search for the lowest free consultation key, and the
 * removal of region and consultation notes along with whatever refers to them. The key test needs
 * a bare scene. The removal tests need a whole study, because the panes showing a note sit in its
 * custom layout and the removal is told which study to update. Undo runs through one shared
 * history, so those tests clear it before and after, and their step counts start from zero.
 */
#include "zelk/components/tabs/notes/SceneNoteRemoval.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

using Zelk::History::HistoryManager;
namespace Notes = Zelk::Components::SceneNoteRemoval;

TEST(SceneNoteRemoval, FreeConsultationKeys)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // Starts at 9 so that the 0 expected below can only come from the call writing it.
    std::uint8_t key = 9;
    EXPECT_TRUE(Notes::GetFreeConsultationNoteKey(scene, key));
    EXPECT_EQ(key, 0);
    for (int k : { 0, 1, 3 })
        RecordsOf(scene).AddConsultationNote(static_cast<std::uint8_t>(k));
    EXPECT_TRUE(Notes::GetFreeConsultationNoteKey(scene, key));
    EXPECT_EQ(key, 2);
    EXPECT_NE(Notes::FindConsultationNote(scene, 3), nullptr);
    EXPECT_EQ(Notes::FindConsultationNote(scene, 2), nullptr);
    // Keys 0, 1 and 3 are added a second time. Only 255 stays out, the value an emptied pane holds
    // in the next test, so it is not offered as free; the failing call also resets the key from 2
    // to 0.
    for (int k = 0; k <= 254; ++k)
        RecordsOf(scene).AddConsultationNote(static_cast<std::uint8_t>(k));
    EXPECT_FALSE(Notes::GetFreeConsultationNoteKey(scene, key));
    EXPECT_EQ(key, 0);
}

TEST(SceneNoteRemoval, RemovedNotesLeaveTheirPanesAndComeBackOnUndo)
{
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    RecordsOf(scene).AddRegionNote(3);
    RecordsOf(scene).AddConsultationNote(4);
    // A reference, so the removals and undos below are seen without fetching the layout again.
    auto& panes = study.GetCustomViewLayout().noteKeys;
    panes[0] = 3;
    panes[4] = 3;
    panes[2] = 4;

    Notes::RemoveRegionNote(scene, 3, &study);
    EXPECT_EQ(RecordsOf(scene).GetRegionNotes().count(3), 0u);
    EXPECT_EQ(panes[0], 255);
    EXPECT_EQ(panes[4], 255);
    EXPECT_EQ(panes[2], 4);
    Notes::RemoveConsultationNote(scene, 4, &study);
    EXPECT_EQ(RecordsOf(scene).GetConsultationNotes().count(4), 0u);
    EXPECT_EQ(panes[2], 255);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    Notes::RemoveRegionNote(scene, 3, &study); // gone already: nothing recorded
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(RecordsOf(scene).GetRegionNotes().count(3), 1u);
    EXPECT_EQ(RecordsOf(scene).GetConsultationNotes().count(4), 1u);
    EXPECT_EQ(panes[0], 3);
    EXPECT_EQ(panes[4], 3);
    EXPECT_EQ(panes[2], 4);
    HistoryManager::Instance().Clear();
}

TEST(SceneNoteRemoval, ARemovedRegionNoteTakesItsPaintAlong)
{
    using Zelk::Geometry::RenderableFace;
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    auto* jaw = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
    jaw->SetType(0);
    jaw->CreateVertices(3);
    jaw->CreateFaces(2);
    jaw->GetFaces()[0].flags = RenderableFace::InRegion;
    jaw->GetFaces()[0].regionId = 3;
    jaw->GetFaces()[1].flags = RenderableFace::InRegion;
    // Region 5 has no note and is not being removed, so its face shows that the paint is cleared
    // by region id.
    jaw->GetFaces()[1].regionId = 5;
    ItemsOf(scene).AdoptObject(jaw);
    RecordsOf(scene).AddRegionNote(3);

    Notes::RemoveRegionNote(scene, 3, &study);
    EXPECT_FALSE(jaw->GetFaces()[0].flags & RenderableFace::InRegion);
    EXPECT_TRUE(jaw->GetFaces()[1].flags & RenderableFace::InRegion);
    // Note, panes and paint share one step; a single Undo has to bring them all back.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(jaw->GetFaces()[0].flags & RenderableFace::InRegion);
    EXPECT_EQ(jaw->GetFaces()[0].regionId, 3);
    EXPECT_EQ(RecordsOf(scene).GetRegionNotes().count(3), 1u);
    HistoryManager::Instance().Clear();
}
