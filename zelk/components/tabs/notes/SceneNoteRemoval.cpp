/*
 * Takes notes out of a scene as undoable steps and looks up consultation notes by key. Both public
 * removals go through one helper, which gathers the commands for the custom view, the note and,
 * for a region note, its painted region in a single history set. The set is handed to the history
 * manager before the scene is told to refresh, so listeners see the finished change. Keys are
 * single bytes from 0 to 254.
 */
#include "zelk/components/tabs/notes/SceneNoteRemoval.h"

#include "zelk/components/views/HistoryCommandCustomViewWidget.h"
#include "zelk/geometry/HistoryCommandNoteEntry.h"
#include "zelk/geometry/RegionPaint.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/Study.h"

#include <memory>

namespace Zelk::Components::SceneNoteRemoval {

namespace {

// Marks a pane that shows no note. For that reason 255 cannot be a key, and the search for a free
// key stops before it.
constexpr std::uint8_t kNoNote = 255;

void Remove(Geometry::Geometry& scene, std::uint8_t number, Studies::Study* study, bool region)
{
    auto& notes = region ? Geometry::RecordsOf(scene).GetRegionNotes()
                         : Geometry::RecordsOf(scene).GetConsultationNotes();
    const auto found = notes.find(number);
    if (found == notes.end() || !found->second)
        return;
    auto set = std::make_unique<History::HistorySet>();
    if (study) {
        // Created while the layout still names the note, ahead of the loop that overwrites its
        // keys; keep that order. Without a study there is no layout to change and the step holds
        // the note alone.
        set->AddCommand(new History::Components::HistoryCommandCustomViewWidget(set.get(), study));
        CustomViewWidgetLayout& layout = study->GetCustomViewLayout();
        for (std::uint8_t& key : layout.noteKeys)
            if (key == number)
                key = kNoNote;
    }
    // The command takes the note out of the map and holds it while it is removed.
    Notes::RegionNote* note = found->second.get();
    // The raw pointer was fetched beforehand because the command changes the map; the iterator
    // must not be used from here on.
    if (region)
        set->AddCommand(new Geometry::HistoryCommandNoteEntry(set.get(), Geometry::HistoryCommandNoteEntry::Removed,
            &scene, note, number, Geometry::HistoryCommandNoteEntry::RegionNotes));
    else
        set->AddCommand(new Geometry::HistoryCommandConsultationNote(
            set.get(), Geometry::HistoryCommandNoteEntry::Removed, &scene, note, number));
    // The removed note's region goes with it; undo paints it again.
    if (region)
        Geometry::RegionPaint::UnpaintRegion(scene, number, *set);
    // Ownership of the set and its commands passes to the manager, so the set must not be touched
    // afterwards.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    Geometry::NotificationsOf(scene).NotifyModified();
    Geometry::DisplayOf(scene).InvalidateObjects(true);
    Geometry::NotificationsOf(scene).NotifyRepaint();
    Geometry::NotificationsOf(scene).NotifyComponentsChanged();
}

} // namespace

bool GetFreeConsultationNoteKey(const Geometry::Geometry& scene, std::uint8_t& key)
{
    // Set first, so the caller finds 0 rather than an old value when the search fails.
    key = 0;
    const auto& notes = Geometry::RecordsOf(scene).GetConsultationNotes();
    // Counts up and takes the first gap: with 0, 1 and 3 in use the key is 2.
    for (int k = 0; k < kNoNote; ++k)
        if (!notes.count(static_cast<std::uint8_t>(k))) {
            key = static_cast<std::uint8_t>(k);
            return true;
        }
    return false;
}

Notes::RegionNote* FindConsultationNote(Geometry::Geometry& scene, std::uint8_t key)
{
    const auto found = Geometry::RecordsOf(scene).GetConsultationNotes().find(key);
    return found == Geometry::RecordsOf(scene).GetConsultationNotes().end() ? nullptr : found->second.get();
}

void RemoveRegionNote(Geometry::Geometry& scene, std::uint8_t region, Studies::Study* study)
{
    Remove(scene, region, study, true);
}

void RemoveConsultationNote(Geometry::Geometry& scene, std::uint8_t key, Studies::Study* study)
{
    Remove(scene, key, study, false);
}

} // namespace Zelk::Components::SceneNoteRemoval
