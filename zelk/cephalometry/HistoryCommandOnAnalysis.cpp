/*
 * Holds what the analysis undo steps share: the analysis pointer, a weak watch on its life, and
 * the scene refresh after a swap.
 */
#include "zelk/cephalometry/HistoryCommandOnAnalysis.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/cephalometry/CephalometryScene.h"

namespace Zelk::Cephalometry {

// Without an analysis the watch is an empty weak pointer, which counts as expired, so
// IsAnalysisAlive also covers null.
HistoryCommandOnAnalysis::HistoryCommandOnAnalysis(History::HistorySet* set, Cephalometry* analysis)
    : HistoryCommand(set)
    , m_analysis(analysis)
    , m_alive(analysis ? analysis->WatchLife() : std::weak_ptr<const void>())
{
}

void HistoryCommandOnAnalysis::Finish()
{
    if (!IsAnalysisAlive())
        return;
    if (CephalometryScene* scene = m_analysis->GetScene()) {
        scene->NotifyComponentsChanged();
        scene->NotifyRepaint();
    }
}

} // namespace Zelk::Cephalometry
