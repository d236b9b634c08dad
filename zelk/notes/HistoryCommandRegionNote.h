#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/notes/RegionNote.h"

namespace Zelk::Notes {

// A full copy of a note's fields before a change; undo and redo exchange it with the note. The
// note belongs to its scene, which outlives the history entries of its notes.
class HistoryCommandRegionNote : public History::HistoryCommand {
public:
    HistoryCommandRegionNote(History::HistorySet* set, RegionNote* note);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override { }
    void Discard() override { }

private:
    RegionNote* m_note;
    RegionNote m_stored;
};

} // namespace Zelk::Notes
