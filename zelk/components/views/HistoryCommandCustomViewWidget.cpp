/*
 * Makes a change of the study's custom-view record one undo step: swapping twice restores the
 * first state, so undo and redo share SwapState.
 */
#include "zelk/components/views/HistoryCommandCustomViewWidget.h"

#include "zelk/studies/Study.h"

#include <utility>

namespace Zelk::History::Components {

HistoryCommandCustomViewWidget::HistoryCommandCustomViewWidget(HistorySet* set, Studies::Study* study)
    : HistoryCommand(set)
    , m_study(study)
{
    if (study)
        m_saved = study->GetCustomViewLayout();
}

void HistoryCommandCustomViewWidget::SwapState()
{
    // The getter returns a reference, so the swap writes into the study itself.
    if (m_study)
        std::swap(m_saved, m_study->GetCustomViewLayout());
}

void HistoryCommandCustomViewWidget::Finish()
{
    if (!m_study)
        return;
    m_study->Repaint();
    m_study->NotifyViewsHook6();
}

} // namespace Zelk::History::Components
