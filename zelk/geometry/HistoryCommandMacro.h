#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/measurements/MacroProgram.h"

#include <cstdint>
#include <string>

namespace Zelk::Geometry {

class Geometry;

// Undo of an edit of a scene's macro programs. Each kind keeps what its edit changes and exchanges
// it with the live state, so one call undoes and the next redoes:
// - Indices: the current program and item;
// - ProgramAdded / ProgramRemoved: a program at its index, owned by the command while it is out of
//   the list (undo of an addition takes it out, undo of a removal puts it back);
// - ItemAdded / ItemRemoved: the same for an item of a program;
// - ProgramName: a program's name;
// - ItemView: an item's camera, jaws and measurement.
// Programs and items are found by index: the steps before a command are undone before it runs.
class HistoryCommandMacro : public History::HistoryCommand {
public:
    // The numbers recording callers pass: a removed program or item is out and held (1, 3), an added
    // one is in its list (2, 4).
    enum Kind { Indices = 0, ProgramRemoved = 1, ProgramAdded = 2, ItemRemoved = 3, ItemAdded = 4, ProgramName = 5, ItemView = 6 };

    // Keeps the current indices. The scene must outlive the command.
    HistoryCommandMacro(History::HistorySet* set, Geometry* scene);
    // ProgramAdded (program already in the list at index), ProgramName: keeps what the program at
    // index holds now.
    HistoryCommandMacro(History::HistorySet* set, Geometry* scene, Kind kind, std::uint32_t program);
    // ItemAdded (item already in the program at index), ItemView: keeps what the item holds now.
    HistoryCommandMacro(
        History::HistorySet* set, Geometry* scene, Kind kind, std::uint32_t program, std::uint32_t item);
    // ProgramRemoved: takes over the program taken out of the list at index.
    HistoryCommandMacro(History::HistorySet* set, Geometry* scene, std::uint32_t program,
        Measurements::MacroProgram&& removed);
    // ItemRemoved: takes over the item taken out of the program at index.
    HistoryCommandMacro(History::HistorySet* set, Geometry* scene, std::uint32_t program, std::uint32_t item,
        Measurements::MacroProgramItem&& removed);

    void Prepare() override;
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

    Kind GetKind() const { return m_kind; }

private:
    Kind m_kind;
    Geometry* m_scene;
    std::uint32_t m_program = 0;
    std::uint32_t m_item = 0;
    Measurements::MacroProgram m_programRecord;
    Measurements::MacroProgramItem m_itemRecord;
};

} // namespace Zelk::Geometry
