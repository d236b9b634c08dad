/*
 * Exchanges the curve's points and tooth entries with saved copies, so the same command serves
 * undo and redo; Finish then notifies the scene.
 */
#include "zelk/arches/HistoryCommandArchCurve.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"

namespace Zelk::History::Arches {

HistoryCommandArchCurve::HistoryCommandArchCurve(HistorySet* set, int disabled, Zelk::Arches::ArchCurve* curve,
    const Zelk::Arches::ArchCurve* state)
    : HistoryCommand(set), m_curve(curve), m_disabled(disabled)
{
    if (state) {
        m_savedPoints = state->Points;
        m_savedTable.CopyValues(state->ToothTable);
    }
}

void HistoryCommandArchCurve::SwapState()
{
    if (m_disabled != 0 || !m_curve)
        return;
    m_curve->Points.swap(m_savedPoints);
    // The entries change places through a third table, because CopyValues carries them without the
    // start ids; the zeros given here therefore never reach the curve.
    Zelk::Arches::ArchToothTable current(0, 0);
    current.CopyValues(m_curve->ToothTable);
    m_curve->ToothTable.CopyValues(m_savedTable);
    m_savedTable.CopyValues(current);
}

void HistoryCommandArchCurve::Finish()
{
    if (m_disabled != 0 || !m_curve || !m_curve->GetScene())
        return;
    m_curve->GetScene()->NotifyComponentsChanged();
    m_curve->GetScene()->NotifyRepaint();
}

} // namespace Zelk::History::Arches
