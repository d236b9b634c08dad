/*
 * Sets up the panoramic view's undo command by passing the kind, view and optional state on to
 * HistoryCommandViewState unchanged.
 */
#include "zelk/components/HistoryCommandPanoramicWidget.h"

#include "zelk/components/PanoramicWidget.h"

namespace Zelk::History::Components {

HistoryCommandPanoramicWidget::HistoryCommandPanoramicWidget(HistorySet* set, int kind, Zelk::Components::PanoramicWidget* view,
    const Zelk::Components::PanoramicWidgetViewState* state)
    : HistoryCommandViewState(set, kind, view, state)
{
}

} // namespace Zelk::History::Components
