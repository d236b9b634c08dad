/*
 * Undo step for the PAR entries. The constructor copies them, SwapState exchanges copy and live
 * entries, so the same call serves undo and redo, and Finish then notifies the scene if there is
 * one.
 */
#include "zelk/measurements/HistoryCommandPARIndexAnalyse.h"

#include "zelk/measurements/MeasurementScene.h"

#include <utility>

namespace Zelk::Measurements {

HistoryCommandPARIndexAnalyse::HistoryCommandPARIndexAnalyse(History::HistorySet* set, PARIndexAnalyse* analyse)
    : HistoryCommand(set)
    , m_analyse(analyse)
    , m_entries(analyse->GetScores())
{
}

void HistoryCommandPARIndexAnalyse::SwapState()
{
    std::swap(m_analyse->GetScores(), m_entries);
}

void HistoryCommandPARIndexAnalyse::Finish()
{
    if (m_analyse->GetScene())
        m_analyse->GetScene()->NotifyComponentsChanged();
}

} // namespace Zelk::Measurements
