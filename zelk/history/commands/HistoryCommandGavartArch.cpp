/*
 * Exchanges the upper and lower tooth tables of an arch with stored copies, so the same call
 * serves undo and redo. The arch is held by plain pointer and must outlive the command.
 */
#include "zelk/history/commands/HistoryCommandGavartArch.h"

#include "zelk/arches/GavartArch.h"

namespace Zelk::History::Arches {

namespace {

void ExchangeValues(Zelk::Arches::ArchToothTable& live, Zelk::Arches::ArchToothTable& stored)
{
    // Values only: each table keeps its quadrant starts.
    Zelk::Arches::ArchToothTable current(0, 0);
    current.CopyValues(live);
    live.CopyValues(stored);
    stored.CopyValues(current);
}

} // namespace

HistoryCommandGavartArch::HistoryCommandGavartArch(
    HistorySet* set, int disabled, Zelk::Arches::GavartArch* arch, const Zelk::Arches::GavartArch* state)
    : HistoryCommand(set), m_arch(arch), m_disabled(disabled)
{
    // Only values are copied; the state object is not needed after construction.
    if (state) {
        m_upper.CopyValues(state->upperTable);
        m_lower.CopyValues(state->lowerTable);
    }
}

void HistoryCommandGavartArch::SwapState()
{
    if (m_disabled != 0 || !m_arch)
        return;
    ExchangeValues(m_arch->upperTable, m_upper);
    ExchangeValues(m_arch->lowerTable, m_lower);
    // Runs after both tables are exchanged, because the derived points must be rebuilt from the
    // restored values.
    m_arch->Recompute();
}

} // namespace Zelk::History::Arches
