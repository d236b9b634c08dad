/*
 * Undoes and redoes macro edits by exchanging the command's records with the scene's live
 * programs. Indices, ProgramName and ItemView swap values and keep their kind; the added and
 * removed kinds move a whole program or item and flip to their opposite, so the next SwapState
 * reverses the step. Prepare raises the scene's update counter, and Finish lowers it before
 * notifying.
 */
#include "zelk/geometry/HistoryCommandMacro.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/measurements/MacroPrograms.h"

#include <algorithm>
#include <utility>

namespace Zelk::Geometry {

namespace {

// Trades just these six fields, so undoing a view change leaves anything else in the item as it
// is.
void SwapView(Measurements::MacroProgramItem& a, Measurements::MacroProgramItem& b)
{
    std::swap(a.measurement, b.measurement);
    std::swap(a.rotate, b.rotate);
    std::swap(a.translation, b.translation);
    std::swap(a.scale, b.scale);
    std::swap(a.maxilla, b.maxilla);
    std::swap(a.mandible, b.mandible);
}

} // namespace

HistoryCommandMacro::HistoryCommandMacro(History::HistorySet* set, Geometry* scene)
    : HistoryCommand(set)
    , m_kind(Indices)
    , m_scene(scene)
{
    const Measurements::MacroPrograms& macros = MeasuringOf(*scene).GetMacroPrograms();
    m_program = macros.currentProgram;
    m_item = macros.currentItem;
}

HistoryCommandMacro::HistoryCommandMacro(History::HistorySet* set, Geometry* scene, Kind kind, std::uint32_t program)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_program(program)
{
    // ProgramAdded stores nothing yet: SwapState fills the record when it takes the program out.
    const auto& programs = MeasuringOf(*scene).GetMacroPrograms().programs;
    if (m_kind == ProgramName && program < programs.size())
        m_programRecord.name = programs[program].name;
}

HistoryCommandMacro::HistoryCommandMacro(
    History::HistorySet* set, Geometry* scene, Kind kind, std::uint32_t program, std::uint32_t item)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_program(program)
    , m_item(item)
{
    const auto& programs = MeasuringOf(*scene).GetMacroPrograms().programs;
    if (m_kind == ItemView && program < programs.size() && item < programs[program].items.size()) {
        // SwapView writes to both sides, so it gets a copy. Swapping with the listed item itself
        // would put the record's default view into it.
        Measurements::MacroProgramItem live = programs[program].items[item];
        SwapView(m_itemRecord, live);
    }
}

HistoryCommandMacro::HistoryCommandMacro(
    History::HistorySet* set, Geometry* scene, std::uint32_t program, Measurements::MacroProgram&& removed)
    : HistoryCommand(set)
    , m_kind(ProgramRemoved)
    , m_scene(scene)
    , m_program(program)
    , m_programRecord(std::move(removed))
{
}

HistoryCommandMacro::HistoryCommandMacro(History::HistorySet* set, Geometry* scene, std::uint32_t program,
    std::uint32_t item, Measurements::MacroProgramItem&& removed)
    : HistoryCommand(set)
    , m_kind(ItemRemoved)
    , m_scene(scene)
    , m_program(program)
    , m_item(item)
    , m_itemRecord(std::move(removed))
{
}

void HistoryCommandMacro::Prepare()
{
    UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandMacro::SwapState()
{
    Measurements::MacroPrograms& macros = MeasuringOf(*m_scene).GetMacroPrograms();
    auto& programs = macros.programs;
    // Has no meaning for Indices, where m_program holds a current-program number to exchange and
    // not the place of a program to edit.
    const bool hasProgram = m_program < programs.size();
    switch (m_kind) {
    case Indices:
        // With 2 and 0 stored and 3 and 1 live, the swap makes 2 and 0 current and keeps 3 and 1
        // for the redo.
        std::swap(macros.currentProgram, m_program);
        std::swap(macros.currentItem, m_item);
        break;
    case ProgramAdded:
        if (hasProgram) {
            m_programRecord = std::move(programs[m_program]);
            programs.erase(programs.begin() + m_program);
        }
        m_kind = ProgramRemoved;
        break;
    case ProgramRemoved:
        // The index is capped at the list's size: index 5 with three programs listed inserts at 3,
        // the end, because an iterator beyond end() would be undefined.
        programs.insert(programs.begin() + std::min<std::size_t>(m_program, programs.size()), std::move(m_programRecord));
        // A moved-from record has no dependable content, so it is replaced by a fresh one.
        m_programRecord = Measurements::MacroProgram();
        m_kind = ProgramAdded;
        break;
    case ItemAdded:
        if (hasProgram && m_item < programs[m_program].items.size()) {
            auto& items = programs[m_program].items;
            // Moved out before the erase, which closes the gap and would otherwise destroy the
            // content needed to put the item back.
            m_itemRecord = std::move(items[m_item]);
            items.erase(items.begin() + m_item);
        }
        m_kind = ItemRemoved;
        break;
    case ItemRemoved:
        if (hasProgram) {
            auto& items = programs[m_program].items;
            // Capped like the program index: item 4 of a program that holds two goes in at 2.
            items.insert(items.begin() + std::min<std::size_t>(m_item, items.size()), std::move(m_itemRecord));
            m_itemRecord = Measurements::MacroProgramItem();
        }
        m_kind = ItemAdded;
        break;
    case ProgramName:
        if (hasProgram)
            std::swap(programs[m_program].name, m_programRecord.name);
        break;
    case ItemView:
        // Both indices are checked, the program's first, because the item list can only be reached
        // through an existing program.
        if (hasProgram && m_item < programs[m_program].items.size())
            SwapView(programs[m_program].items[m_item], m_itemRecord);
        break;
    }
}

void HistoryCommandMacro::Finish()
{
    UpdateCounterOf(*m_scene).Decrement();
    NotificationsOf(*m_scene).NotifyModified();
    NotificationsOf(*m_scene).NotifyComponentsChanged();
    NotificationsOf(*m_scene).NotifyRepaint();
}

} // namespace Zelk::Geometry
