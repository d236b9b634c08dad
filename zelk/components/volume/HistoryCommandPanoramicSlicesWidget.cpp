/*
 * Hands kind, view and optional state to the base template, whose calls into the view need the
 * complete PanoramicSlicesWidget included here.
 */
#include "zelk/components/volume/HistoryCommandPanoramicSlicesWidget.h"

#include "zelk/components/volume/PanoramicSlicesWidget.h"

namespace Zelk::History::Components {

HistoryCommandPanoramicSlicesWidget::HistoryCommandPanoramicSlicesWidget(HistorySet* set, int kind, Zelk::Components::PanoramicSlicesWidget* view,
    const Zelk::Components::PanoramicSlicesWidgetViewState* state)
    : HistoryCommandViewState(set, kind, view, state)
{
}

} // namespace Zelk::History::Components
