// Undo steps recorded on notes, pictures and tracings outlive what the scene frees when it is
// cleared: undoing or redoing them afterwards must neither touch freed memory nor bring a dead
// record back.
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/Geometry.h"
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
    scene.InsertInternalImage(picture, -1);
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
            [](Geometry& scene) { scene.AddRegionNote(3)->SetBody(L"changed", 2024, 5, 6); } },
        { "added picture",
            [](Geometry& scene) { scene.AddInternalImage(new Zelk::Images::InternalImage(0), nullptr, true); } },
        { "tracing", [](Geometry& scene) { AddTracedPicture(scene)->ResetPoints(nullptr); } },
        { "cephalometry record", [](Geometry& scene) { scene.SetCephalometryRecord(AddTracedPicture(scene)); } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry scene;
        row.record(scene);
        ASSERT_GE(HistoryManager::Instance().GetUndoCount(), 1);
        scene.Clear();
        EXPECT_EQ(scene.GetCephalometryRecord(), nullptr) << "the record went with its picture";
        while (HistoryManager::Instance().GetUndoCount() > 0)
            HistoryManager::Instance().Undo();
        while (HistoryManager::Instance().GetRedoCount() > 0)
            HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetCephalometryRecord(), nullptr) << "redo brought a freed tracing back";
        while (HistoryManager::Instance().GetUndoCount() > 0)
            HistoryManager::Instance().Undo();
        EXPECT_TRUE(scene.GetInternalImages().empty());
        EXPECT_TRUE(scene.GetRegionNotes().empty());
        EXPECT_EQ(scene.GetCephalometryRecord(), nullptr);
        // Discarding the steps frees nothing twice.
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometryUndoAfterClearTest, StepsOnLiveRecordsStillWork)
{
    HistoryManager::Instance().Clear();
    {
        Geometry scene;
        Zelk::Notes::RegionNote* note = scene.AddRegionNote(3);
        note->SetBody(L"first", 2024, 5, 6);
        note->SetBody(L"second", 2024, 5, 7);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(note->body, L"first");

        Zelk::Cephalometry::Cephalometry* tracing = AddTracedPicture(scene);
        scene.SetCephalometryRecord(tracing);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scene.GetCephalometryRecord(), nullptr);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetCephalometryRecord(), tracing);

        // A picture the step took out is the step's own: the scene's clearing leaves it, redo lists it.
        scene.AddInternalImage(new Zelk::Images::InternalImage(7), nullptr, true);
        HistoryManager::Instance().Undo();
        ASSERT_EQ(scene.GetInternalImages().size(), 1u);
        scene.Clear();
        HistoryManager::Instance().Redo();
        ASSERT_EQ(scene.GetInternalImages().size(), 1u);
        EXPECT_EQ(scene.GetInternalImages()[0]->GetNumber(), 7);
    }
    HistoryManager::Instance().Clear();
}

TEST(GeometryUndoAfterClearTest, TracingsOfPicturesDeletedElsewhereAreLetGo)
{
    HistoryManager::Instance().Clear();
    {
        // The compared tracing may sit in another model's picture, which a load drops without
        // telling this scene.
        Geometry scene;
        Geometry other;
        scene.SetCephalometryRecord(AddTracedPicture(other));
        scene.SetSecondTracing(AddTracedPicture(other), true, true, true, true);
        ASSERT_NE(scene.GetCephalometryRecord(), nullptr);
        while (!other.GetInternalImages().empty())
            delete other.TakeInternalImage(0);
        EXPECT_EQ(scene.GetCephalometryRecord(), nullptr);
        HistoryManager::Instance().Undo();
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scene.GetCephalometryRecord(), nullptr);
    }
    HistoryManager::Instance().Clear();
}
