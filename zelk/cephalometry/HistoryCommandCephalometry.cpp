#include "zelk/cephalometry/HistoryCommandCephalometry.h"

#include "zelk/cephalometry/CephalometryScene.h"

namespace Zelk::Cephalometry {

HistoryCommandCephalometry::HistoryCommandCephalometry(History::HistorySet* set, Cephalometry* analysis)
    : HistoryCommand(set)
    , m_analysis(analysis)
    , m_alive(analysis->WatchLife())
    , m_stored(analysis->GetTracingState())
{
}

void HistoryCommandCephalometry::SwapState()
{
    if (m_alive.expired())
        return;
    Cephalometry::TracingState live = m_analysis->GetTracingState();
    m_analysis->SetTracingState(m_stored);
    m_stored = std::move(live);
}

void HistoryCommandCephalometry::Finish()
{
    if (m_alive.expired())
        return;
    if (CephalometryScene* scene = m_analysis->GetScene()) {
        scene->NotifyComponentsChanged();
        scene->NotifyRepaint();
    }
}

} // namespace Zelk::Cephalometry
