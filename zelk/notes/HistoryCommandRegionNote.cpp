#include "zelk/notes/HistoryCommandRegionNote.h"

#include "zelk/notes/RegionNoteOwner.h"

#include <utility>

namespace Zelk::Notes {

HistoryCommandRegionNote::HistoryCommandRegionNote(History::HistorySet* set, RegionNote* note)
    : HistoryCommand(set)
    , m_note(note)
    , m_alive(note->lifeToken.Watch())
    , m_stored(*note)
{
}

void HistoryCommandRegionNote::SwapState()
{
    if (m_alive.expired())
        return;
    std::swap(*m_note, m_stored);
    // The owner and listing fields belong to the live note, not to the recorded state.
    std::swap(m_note->owner, m_stored.owner);
    std::swap(m_note->number, m_stored.number);
    std::swap(m_note->modelIndex, m_stored.modelIndex);
    m_note->UpdateLabelSize();
    if (m_note->owner)
        m_note->owner->OnRegionNoteChanged();
}

} // namespace Zelk::Notes
