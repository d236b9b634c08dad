/*
 * Passes its arguments to the base template, whose calls into the view need the complete
 * PanoramicWidget included here.
 */
#include "zelk/components/volume/HistoryCommandPanoramicWidget.h"

#include "zelk/components/volume/PanoramicWidget.h"

namespace Zelk::History::Components {

HistoryCommandPanoramicWidget::HistoryCommandPanoramicWidget(HistorySet* set, int kind, Zelk::Components::PanoramicWidget* view,
    const Zelk::Components::PanoramicWidgetViewState* state)
    : HistoryCommandViewState(set, kind, view, state)
{
}

} // namespace Zelk::History::Components
