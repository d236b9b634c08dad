#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/notes/RegionNote.h"

#include <memory>

namespace Zelk::Notes {

// A full copy of a note's fields before a change; undo and redo exchange it with the note. A note
// the scene has freed since (cleared, deleted) is left alone.
class HistoryCommandRegionNote : public History::HistoryCommand {
public:
    HistoryCommandRegionNote(History::HistorySet* set, RegionNote* note);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    RegionNote* m_note;
    std::weak_ptr<const void> m_alive;
    RegionNote m_stored;
};

} // namespace Zelk::Notes
