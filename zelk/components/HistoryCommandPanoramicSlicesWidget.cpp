/*
 * Undo and redo use the same exchange: each SwapState leaves the replaced state in m_saved, ready
 * for the next call in the other direction.
 */
#include "zelk/components/HistoryCommandPanoramicSlicesWidget.h"

#include "zelk/components/PanoramicSlicesWidget.h"

#include <utility>

namespace Zelk::History::Components {

HistoryCommandPanoramicSlicesWidget::HistoryCommandPanoramicSlicesWidget(HistorySet* set, int kind,
    Zelk::Components::PanoramicSlicesWidget* view, const Zelk::Components::PanoramicSlicesWidgetViewState* state)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_view(view)
{
    // A given state takes precedence over the view's own; with neither, m_saved stays
    // default-constructed.
    if (state)
        m_saved = *state;
    else if (view)
        m_saved = view->GetViewState();
}

void HistoryCommandPanoramicSlicesWidget::SwapState()
{
    // The swap writes through the reference GetViewState returns.
    if (m_view)
        std::swap(m_saved, m_view->GetViewState());
}

void HistoryCommandPanoramicSlicesWidget::Finish()
{
    if (m_view && m_kind == 0)
        m_view->NotifyViewStateRestored();
}

} // namespace Zelk::History::Components
