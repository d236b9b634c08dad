// Undo steps recorded on notes, pictures and tracings outlive what the scene frees when it is
// cleared: undoing or redoing them afterwards must neither touch freed memory nor bring a dead
// record back.
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/RegionNote.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;

namespace {

// A picture of the scene carrying a tracing, added without an undo step of its own.
Zelk::Cephalometry::Cephalometry* AddTracedPicture(Geometry& scene)
{
    auto* picture = new Zelk::Images::InternalImage(0);
    picture->SetCephalometry(std::make_unique<Zelk::Cephalometry::Cephalometry>());
    RecordsOf(scene).InsertInternalImage(picture, -1);
    return picture->GetCephalometry();
}

} // namespace

TEST(GeometryUndoAfterClearTest, StepsOnFreedRecordsDoNothing)
{
    struct Row {
        const char* name;
        // Records one undo step on something the scene's clearing frees.
        std::function<void(Geometry&)> record;
    };
    const Row rows[] = {
        { "region note",
            [](Geometry& scene) { RecordsOf(scene).AddRegionNote(3)->SetBody(L"changed", 2024, 5, 6); } },
        { "added picture",
            [](Geometry& scene) { RecordsOf(scene).AddInternalImage(new Zelk::Images::InternalImage(0), nullptr, true); } },
        { "tracing", [](Geometry& scene) { AddTracedPicture(scene)->ResetPoints(nullptr); } },
        { "cephalometry record", [](Geometry& scene) { CephalometryOf(scene).SetCephalometryRecord(AddTracedPicture(scene)); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        row.record(scene);
        ASSERT_GE(HistoryManager::Instance().GetUndoCount(), 1);
        ItemsOf(scene).Clear();
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), nullptr) << "the record went with its picture";
        while (HistoryManager::Instance().GetUndoCount() > 0)
            HistoryManager::Instance().Undo();
        while (HistoryManager::Instance().GetRedoCount() > 0)
            HistoryManager::Instance().Redo();
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), nullptr) << "redo brought a freed tracing back";
        while (HistoryManager::Instance().GetUndoCount() > 0)
            HistoryManager::Instance().Undo();
        EXPECT_TRUE(RecordsOf(scene).GetInternalImages().empty());
        EXPECT_TRUE(RecordsOf(scene).GetRegionNotes().empty());
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), nullptr);
        // Discarding the steps frees nothing twice.
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometryUndoAfterClearTest, StepsOnLiveRecordsStillWork)
{
    HistoryManager::Instance().Clear();
    {
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Zelk::Notes::RegionNote* note = RecordsOf(scene).AddRegionNote(3);
        note->SetBody(L"first", 2024, 5, 6);
        note->SetBody(L"second", 2024, 5, 7);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(note->body, L"first");

        Zelk::Cephalometry::Cephalometry* tracing = AddTracedPicture(scene);
        CephalometryOf(scene).SetCephalometryRecord(tracing);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), nullptr);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), tracing);

        // A picture the step took out is the step's own: the scene's clearing leaves it, redo lists it.
        RecordsOf(scene).AddInternalImage(new Zelk::Images::InternalImage(7), nullptr, true);
        HistoryManager::Instance().Undo();
        ASSERT_EQ(RecordsOf(scene).GetInternalImages().size(), 1u);
        ItemsOf(scene).Clear();
        HistoryManager::Instance().Redo();
        ASSERT_EQ(RecordsOf(scene).GetInternalImages().size(), 1u);
        EXPECT_EQ(RecordsOf(scene).GetInternalImages()[0]->GetNumber(), 7);
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryUndoAfterClearTest, TracingsOfPicturesDeletedElsewhereAreLetGo)
{
    HistoryManager::Instance().Clear();
    {
        // The compared tracing may sit in another model's picture, which a load drops without
        // telling this scene.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        const Zelk::Geometry::OwnedScene otherOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& other = *otherOwner;
        CephalometryOf(scene).SetCephalometryRecord(AddTracedPicture(other));
        CephalometryOf(scene).SetSecondTracing(AddTracedPicture(other), true, true, true, true);
        ASSERT_NE(CephalometryOf(scene).GetCephalometryRecord(), nullptr);
        while (!RecordsOf(other).GetInternalImages().empty())
            delete RecordsOf(other).TakeInternalImage(0);
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), nullptr);
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Redo();
        EXPECT_EQ(CephalometryOf(scene).GetCephalometryRecord(), nullptr);
    }
    HistoryManager::Instance().Clear();
}
