#include "zelk/components/HistoryCommandDICOMWidget.h"

#include "zelk/components/DICOMWidget.h"

#include <utility>

namespace Zelk::History::Components {

HistoryCommandDICOMWidget::HistoryCommandDICOMWidget(HistorySet* set, Zelk::Components::DICOMWidget* view)
    : HistoryCommand(set)
    , m_view(view)
{
    if (view)
        m_saved = view->GetViewState();
}

void HistoryCommandDICOMWidget::SwapState()
{
    if (m_view)
        std::swap(m_saved, m_view->GetViewState());
}

void HistoryCommandDICOMWidget::Finish()
{
    if (!m_view)
        return;
    m_view->NotifyViewStateRestored();
}

} // namespace Zelk::History::Components
