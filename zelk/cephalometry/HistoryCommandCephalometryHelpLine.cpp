/*
 * Exchanges a stored copy of one help line with the line at the same index, so that repeated swaps
 * alternate between undo and redo. A kind other than 0 neither swaps nor refreshes the scene.
 */
#include "zelk/cephalometry/HistoryCommandCephalometryHelpLine.h"

#include "zelk/cephalometry/Cephalometry.h"

#include <utility>

namespace Zelk::Cephalometry {

HistoryCommandCephalometryHelpLine::HistoryCommandCephalometryHelpLine(
    History::HistorySet* set, int kind, Cephalometry* analysis, int index)
    : HistoryCommandOnAnalysis(set, analysis)
    , m_kind(kind)
    , m_index(index)
{
    if (analysis && index >= 0 && index < static_cast<int>(analysis->GetHelpLines().size()))
        m_stored = analysis->GetHelpLines()[static_cast<std::size_t>(index)];
}

void HistoryCommandCephalometryHelpLine::SwapState()
{
    if (m_kind != 0 || !IsAnalysisAlive())
        return;
    auto& lines = GetAnalysis()->GetHelpLines();
    if (m_index < 0 || m_index >= static_cast<int>(lines.size()))
        return;
    std::swap(lines[static_cast<std::size_t>(m_index)], m_stored);
}

// Skips the base class's scene refresh for kinds where SwapState changes nothing.
void HistoryCommandCephalometryHelpLine::Finish()
{
    if (m_kind == 0)
        HistoryCommandOnAnalysis::Finish();
}

} // namespace Zelk::Cephalometry
