/*
 * Moves one note between a scene's note map and the command. TakeOut serves both the constructor
 * and SwapState by moving the map's unique_ptr into m_held, so one side at a time owns the note.
 * The kind tells which side that is and changes in SwapState only after a successful move. Prepare
 * and Finish bracket the step with the scene's update counter.
 */
#include "zelk/geometry/HistoryCommandNoteEntry.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/utils/Log.h"

namespace Zelk::Geometry {

HistoryCommandNoteEntry::HistoryCommandNoteEntry(
    History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number, Map map)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_note(note)
    , m_number(number)
    , m_map(map)
{
    // If the entry could not be taken over, the cleared pointer makes each later SwapState return
    // at once.
    if (m_kind == Removed && !TakeOut())
        m_note = nullptr;
}

// Defined here because the header only forward-declares RegionNote, and unique_ptr needs the
// complete type to delete it.
HistoryCommandNoteEntry::~HistoryCommandNoteEntry() = default;

bool HistoryCommandNoteEntry::TakeOut()
{
    if (!m_scene || !m_note)
        return false;
    SceneRecords::RegionNoteMap& notes = m_map == RegionNotes ? RecordsOf(*m_scene).GetRegionNotes()
                                                              : RecordsOf(*m_scene).GetConsultationNotes();
    const auto found = notes.find(m_number);
    // Another note under the number is not this command's to take.
    if (found == notes.end() || found->second.get() != m_note)
        return false;
    // The move comes before the erase, so the erased entry is empty and the note survives.
    m_held = std::move(found->second);
    notes.erase(found);
    return true;
}

void HistoryCommandNoteEntry::Prepare()
{
    if (m_scene)
        UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandNoteEntry::SwapState()
{
    if (!m_scene || !m_note)
        return;
    if (m_kind == Present) {
        if (TakeOut())
            m_kind = Removed;
        return;
    }
    if (m_kind != Removed || !m_held)
        return;
    SceneRecords::RegionNoteMap& notes = m_map == RegionNotes ? RecordsOf(*m_scene).GetRegionNotes()
                                                              : RecordsOf(*m_scene).GetConsultationNotes();
    // For a free number this creates an empty entry, which the move below fills.
    auto& slot = notes[m_number];
    if (slot) {
        // Overwriting would free a note that is in use.
        Utils::Log("Note undo: number %d is taken, the note stays out", static_cast<int>(m_number));
        return;
    }
    slot = std::move(m_held);
    m_kind = Present;
}

void HistoryCommandNoteEntry::Finish()
{
    if (!m_scene)
        return;
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyRepaint();
}

} // namespace Zelk::Geometry
