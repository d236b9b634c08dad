/*
 * Captures a layout's arrangement and main view on construction and swaps them with the live ones
 * in SwapState; Finish then has the layout apply whatever pair it holds by that time.
 */
#include "zelk/components/volume/HistoryCommandDICOMViewWidget.h"

#include "zelk/components/volume/DICOMViewWidget.h"

namespace Zelk::History::Components {

HistoryCommandDICOMViewWidget::HistoryCommandDICOMViewWidget(HistorySet* set, Zelk::Components::DICOMViewWidget* layout)
    : HistoryCommand(set)
    , m_layout(layout)
{
    if (layout) {
        m_arrangement = layout->GetArrangement();
        m_mainView = layout->GetMainView();
    }
}

void HistoryCommandDICOMViewWidget::SwapState()
{
    if (!m_layout)
        return;
    // A QPointer cannot bind to a QWidget*&, so a plain pointer carries the view through the
    // exchange.
    QWidget* mainView = m_mainView;
    m_layout->SwapArrangement(m_arrangement, mainView);
    m_mainView = mainView;
}

void HistoryCommandDICOMViewWidget::Finish()
{
    if (m_layout)
        m_layout->SetArrangementUnrecorded(m_layout->GetArrangement(), m_layout->GetMainView(), nullptr);
}

} // namespace Zelk::History::Components
