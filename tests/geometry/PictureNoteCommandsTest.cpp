/*
 * Checks that history commands bring pictures and notes back exactly: the same bytes, the same
 * objects, the same places. The tests build a scene, pair a change with its command, hand that to
 * HistoryManager and step through Undo and Redo. Commands for a record or for bytes are made
 * before the change, since they need the old state, while a NoteAdded command is made once the
 * note is in the scene. Ownership moves along: an object belongs to the scene while it is listed
 * there and to the command while it is out.
 */
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/HistoryCommandInternalImage.h"
#include "zelk/geometry/SceneCommands.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/RegionNote.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::HistoryCommandInternalImage;
using Zelk::History::HistoryManager;
using Zelk::History::HistorySet;
using Zelk::Images::InternalImage;
namespace Commands = Zelk::Geometry::SceneCommands;

namespace {

// Undo commands refer to the scenes: they go before the scenes do.
struct HistoryGuard {
    // The manager is shared by all tests of the process, so each case has to start from an empty
    // history.
    HistoryGuard() { HistoryManager::Instance().Clear(); }
    ~HistoryGuard() { HistoryManager::Instance().Clear(); }
};

// The scene takes over the new picture, and the returned pointer is only for looking at it. Index
// -1 puts it at the end, so pictures stand in the order of the calls.
InternalImage* AddPicture(Geometry& scene, int number, const std::string& bytes)
{
    auto* picture = new InternalImage(number);
    picture->Allocate(bytes.size(), L"picture " + std::to_wstring(number), L"");
    picture->GetData() = bytes;
    RecordsOf(scene).InsertInternalImage(picture, -1);
    return picture;
}

std::vector<int> Numbers(const Geometry& scene)
{
    std::vector<int> numbers;
    for (const InternalImage* picture : RecordsOf(scene).GetInternalImages())
        numbers.push_back(picture->GetNumber());
    return numbers;
}

// Gives only the numbers in use. Whether the same note object came back is checked apart, by
// comparing pointers.
std::vector<int> NoteNumbers(const Zelk::Geometry::SceneRecords::RegionNoteMap& notes)
{
    std::vector<int> numbers;
    for (const auto& entry : notes)
        numbers.push_back(entry.first);
    return numbers;
}

// Expects one step in the history and leaves it undone. The second undo matters: it shows that the
// redo kept the old state for another way back. The state function is called anew after each step,
// so it must read the live object.
void UndoRedoUndo(const std::function<std::string()>& state, const std::string& before, const std::string& after)
{
    HistoryManager::Instance().Undo();
    EXPECT_EQ(state(), before);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(state(), after);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(state(), before);
}

} // namespace

TEST(PictureNoteCommandsTest, StoredPictureRecordAndBytesUndoExactly)
{
    struct Case {
        const char* name;
        // Must add its command to the set before it changes the picture, because the command can
        // only learn the old state then.
        std::function<void(Geometry&, InternalImage&, HistorySet*)> edit;
    };
    const Case cases[] = {
        { "record with the scene",
            [](Geometry& scene, InternalImage& picture, HistorySet* set) {
                // The edit below changes several fields at once, which shows that the record is
                // restored as a whole.
                set->AddCommand(new HistoryCommandInternalImage(
                    set, HistoryCommandInternalImage::Record, &scene, &picture, nullptr));
                Zelk::Images::InternalImageRecord record = picture.GetRecord();
                record.name = L"renamed";
                record.description = L"described";
                record.hasDate = true;
                record.day = 3;
                picture.SetRecord(record);
            } },
        { "record without a scene",
            [](Geometry&, InternalImage& picture, HistorySet* set) {
                // A null scene has to be accepted here, both when the command is made and when it
                // runs.
                set->AddCommand(new HistoryCommandInternalImage(
                    set, HistoryCommandInternalImage::Record, nullptr, &picture, nullptr));
                Zelk::Images::InternalImageRecord record = picture.GetRecord();
                record.cephalogram = true;
                picture.SetRecord(record);
            } },
        { "replaced bytes",
            [](Geometry&, InternalImage& picture, HistorySet* set) {
                set->AddCommand(new HistoryCommandInternalImage(
                    set, HistoryCommandInternalImage::Data, nullptr, &picture, nullptr));
                // The length counts 2 marker bytes, a space and 7 letters. It differs from the
                // original 18, so the size alone tells which bytes are in place.
                picture.GetData() = std::string("\xFF\xD8 rotated", 10);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryGuard guard;
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        // The explicit length keeps the zero byte in the middle, where a string made from the bare
        // literal would end. The characters are 2 + 9 + 1 + 5 = 17, and the literal's closing zero
        // makes 18.
        InternalImage* picture = AddPicture(scene, 4, std::string("\xFF\xD8 original\0bytes", 18));
        // Folds the record fields and the bytes into one string, so a single comparison covers
        // both. With hasDate set and day 3, the middle part begins with "13". The picture is
        // captured by pointer, so each call sees its present state.
        auto state = [picture] {
            const auto r = picture->GetRecord();
            std::string text(r.name.begin(), r.name.end());
            text += "|" + std::string(r.description.begin(), r.description.end()) + "|" + std::to_string(r.hasDate)
                + std::to_string(r.day) + std::to_string(r.cephalogram) + "|" + picture->GetData();
            return text;
        };
        const std::string before = state();
        // Not deleted here: AddHistorySet takes the set over, and its commands then undo as one
        // step.
        auto* set = new HistorySet;
        c.edit(scene, *picture, set);
        const std::string after = state();
        // An edit that changed nothing would let all the later comparisons pass without proving
        // anything.
        ASSERT_NE(before, after);
        HistoryManager::Instance().AddHistorySet(set);
        UndoRedoUndo(state, before, after);
        // The record edit leaves the bytes alone and the bytes leave the record alone.
        EXPECT_EQ(picture->GetData().size(), 18u);
    }
}

TEST(PictureNoteCommandsTest, RemovedPictureAndNotesComeBackAtTheirPlace)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (int number : { 1, 2, 3 })
        AddPicture(scene, number, "x");
    // Kept as a raw pointer so that the test can later tell the same object from an equal copy.
    InternalImage* second = RecordsOf(scene).GetInternalImages()[1];
    for (std::uint8_t number : { 4, 9, 12 }) {
        RecordsOf(scene).AddRegionNote(number)->body = L"region";
        RecordsOf(scene).AddConsultationNote(number)->body = L"consultation";
    }
    Zelk::Notes::RegionNote* regionNote = RecordsOf(scene).GetRegionNotes().at(9).get();
    Zelk::Notes::RegionNote* consultationNote = RecordsOf(scene).GetConsultationNotes().at(12).get();

    auto* set = new HistorySet;
    // The command gets the index 1 along with the picture, as the list no longer tells the place
    // once the picture is out.
    set->AddCommand(new HistoryCommandInternalImage(set, HistoryCommandInternalImage::Removed, &scene, second, 1));
    // Taking hands the picture over without freeing it. The result is not kept because the command
    // already holds the pointer.
    RecordsOf(scene).TakeInternalImage(1);
    // Unlike the picture, the notes are not taken out by the test: with their commands in the
    // history, the checks below expect them gone from the maps.
    set->AddCommand(Commands::MakeRegionNoteCommand(set, Commands::NoteRemoved, &scene, regionNote, 9));
    set->AddCommand(Commands::MakeConsultationNoteCommand(set, Commands::NoteRemoved, &scene, consultationNote, 12));
    HistoryManager::Instance().AddHistorySet(set);
    EXPECT_EQ(Numbers(scene), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(NoteNumbers(RecordsOf(scene).GetRegionNotes()), (std::vector<int> { 4, 12 }));
    EXPECT_EQ(NoteNumbers(RecordsOf(scene).GetConsultationNotes()), (std::vector<int> { 4, 9 }));

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Numbers(scene), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(RecordsOf(scene).GetInternalImages()[1], second);
    // Coming back must leave exactly one observer, neither lost by the removal nor registered
    // twice by the return.
    EXPECT_EQ(second->GetObservers().size(), 1u);
    // The same address must be back under the same number, so a copy of the note would fail.
    EXPECT_EQ(RecordsOf(scene).GetRegionNotes().at(9).get(), regionNote);
    EXPECT_EQ(RecordsOf(scene).GetConsultationNotes().at(12).get(), consultationNote);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Numbers(scene), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(NoteNumbers(RecordsOf(scene).GetRegionNotes()), (std::vector<int> { 4, 12 }));
    // Committed removals dropped with the history free the picture and the notes (ASan sees a leak
    // or a second free otherwise).
    HistoryManager::Instance().Clear();
}

TEST(PictureNoteCommandsTest, AddedNoteUndoneIsHeldUntilTheRedoGoes)
{
    // Region and consultation notes live in separate maps but follow the same rules, so both run
    // through the same steps.
    for (bool consultation : { false, true }) {
        SCOPED_TRACE(consultation ? "consultation" : "region");
        HistoryGuard guard;
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Zelk::Notes::RegionNote* note = consultation ? RecordsOf(scene).AddConsultationNote(5) : RecordsOf(scene).AddRegionNote(5);
        // A reference to the scene's own map, so later checks see what undo and redo do to it.
        auto& notes = consultation ? RecordsOf(scene).GetConsultationNotes() : RecordsOf(scene).GetRegionNotes();
        // The note is already in the scene when its command is made. The null set means that the
        // command stands alone and goes to the manager directly.
        HistoryManager::Instance().AddCommand(consultation
                ? Commands::MakeConsultationNoteCommand(nullptr, Commands::NoteAdded, &scene, note, 5)
                : Commands::MakeRegionNoteCommand(nullptr, Commands::NoteAdded, &scene, note, 5));
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(notes.empty());
        HistoryManager::Instance().Redo();
        // The undo only set the note aside: redo must return that very object, not a new one.
        EXPECT_EQ(notes.at(5).get(), note);
        HistoryManager::Instance().Undo();
        // Another note took the number meanwhile: the held note stays out rather than replace it.
        Zelk::Notes::RegionNote* other = consultation ? RecordsOf(scene).AddConsultationNote(5) : RecordsOf(scene).AddRegionNote(5);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(notes.at(5).get(), other);
        HistoryManager::Instance().ClearRedo();
    }
}

TEST(PictureNoteCommandsTest, PictureFreedBeforeItsCommandRunsIsLeftAlone)
{
    HistoryGuard guard;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    InternalImage* picture = AddPicture(scene, 1, "bytes");
    HistoryManager::Instance().AddCommand(
        new HistoryCommandInternalImage(nullptr, HistoryCommandInternalImage::Data, &scene, picture, nullptr));
    // Gives the undo something to restore, so that the command would have work to do if the
    // picture were still there.
    picture->GetData() = "other";
    // Take passes ownership to the caller, so the delete really frees the picture while its
    // command is still in the history.
    delete RecordsOf(scene).TakeInternalImage(0);
    // Neither step may touch the freed picture through the command's pointer, nor put a picture
    // back into the scene.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(RecordsOf(scene).GetInternalImages().empty());
}
