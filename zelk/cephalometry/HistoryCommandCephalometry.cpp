/*
 * Keeps one copy of an analysis's tracing state and exchanges it with the live one, so the same
 * call serves undo and redo in turn.
 */
#include "zelk/cephalometry/HistoryCommandCephalometry.h"

#include <utility>

namespace Zelk::Cephalometry {

HistoryCommandCephalometry::HistoryCommandCephalometry(History::HistorySet* set, Cephalometry* analysis)
    : HistoryCommandOnAnalysis(set, analysis)
    , m_stored(analysis->GetTracingState())
{
}

// The live state is copied out first, because SetTracingState replaces it.
void HistoryCommandCephalometry::SwapState()
{
    if (!IsAnalysisAlive())
        return;
    Cephalometry::TracingState live = GetAnalysis()->GetTracingState();
    GetAnalysis()->SetTracingState(m_stored);
    m_stored = std::move(live);
}

} // namespace Zelk::Cephalometry
