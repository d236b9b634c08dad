/*
 * Sets up the slice view's undo command through HistoryCommandViewState, with kind 0 and no
 * explicit state.
 */
#include "zelk/components/HistoryCommandDICOMWidget.h"

#include "zelk/components/DICOMWidget.h"

namespace Zelk::History::Components {

HistoryCommandDICOMWidget::HistoryCommandDICOMWidget(HistorySet* set, Zelk::Components::DICOMWidget* view)
    : HistoryCommandViewState(set, 0, view, nullptr)
{
}

} // namespace Zelk::History::Components
