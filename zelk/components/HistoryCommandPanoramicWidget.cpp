#include "zelk/components/HistoryCommandPanoramicWidget.h"

#include "zelk/components/PanoramicWidget.h"

#include <utility>

namespace Zelk::History::Components {

HistoryCommandPanoramicWidget::HistoryCommandPanoramicWidget(HistorySet* set, int kind,
    Zelk::Components::PanoramicWidget* view, const Zelk::Components::PanoramicWidgetViewState* state)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_view(view)
{
    if (state)
        m_saved = *state;
    else if (view)
        m_saved = view->GetViewState();
}

void HistoryCommandPanoramicWidget::SwapState()
{
    if (m_view)
        std::swap(m_saved, m_view->GetViewState());
}

void HistoryCommandPanoramicWidget::Finish()
{
    if (m_kind == 0 && m_view)
        m_view->NotifyViewStateRestored();
}

} // namespace Zelk::History::Components
