#pragma once

#include "zelk/history/HistoryCommand.h"

#include <cstdint>
#include <memory>

namespace Zelk::Notes {
struct RegionNote;
}

namespace Zelk::Geometry {

class Geometry;

// Undo of a note entering or leaving one of the scene's note maps under its number. Kind 2 (the
// note is in the map) takes it out and becomes kind 1; kind 1 (out, held by the command) puts it
// back under its number and becomes kind 2. A note out of the map is freed with the command.
class HistoryCommandNoteEntry : public History::HistoryCommand {
public:
    enum Kind { Removed = 1, Present = 2 };
    enum Map { RegionNotes, ConsultationNotes };

    // Kind 1 is made as the note leaves its map, which the command does itself: it takes the entry
    // over. Kind 2 is made after the note joined the map. The scene must outlive the command.
    HistoryCommandNoteEntry(
        History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number, Map map);
    ~HistoryCommandNoteEntry() override;

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    int GetKind() const { return m_kind; }

private:
    bool TakeOut();

    int m_kind;
    Geometry* m_scene;
    Notes::RegionNote* m_note;
    std::unique_ptr<Notes::RegionNote> m_held;
    std::uint8_t m_number;
    Map m_map;
};

// The same for the scene's consultation notes.
class HistoryCommandConsultationNote : public HistoryCommandNoteEntry {
public:
    HistoryCommandConsultationNote(
        History::HistorySet* set, int kind, Geometry* scene, Notes::RegionNote* note, std::uint8_t number)
        : HistoryCommandNoteEntry(set, kind, scene, note, number, ConsultationNotes)
    {
    }
};

} // namespace Zelk::Geometry
