/*
 * Builds the slice view's command with kind 0 and no given state, so the base copies and later
 * refreshes.
 */
#include "zelk/components/volume/HistoryCommandDICOMWidget.h"

#include "zelk/components/volume/DICOMWidget.h"

namespace Zelk::History::Components {

HistoryCommandDICOMWidget::HistoryCommandDICOMWidget(HistorySet* set, Zelk::Components::DICOMWidget* view)
    : HistoryCommandViewState(set, 0, view, nullptr)
{
}

} // namespace Zelk::History::Components
