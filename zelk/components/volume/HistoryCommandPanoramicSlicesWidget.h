#pragma once

#include "zelk/components/volume/PanoramicSlicesWidgetViewState.h"
#include "zelk/components/volume/HistoryCommandViewState.h"

namespace Zelk::Components {
class PanoramicSlicesWidget;
}

namespace Zelk::History::Components {

// The cross-section view's view state, exchanged whole on undo and redo.
class HistoryCommandPanoramicSlicesWidget : public HistoryCommandViewState<Zelk::Components::PanoramicSlicesWidget, Zelk::Components::PanoramicSlicesWidgetViewState> {
public:
    // Kind 0 is the only kind that refreshes after the exchange; a null state copies the view's now.
    HistoryCommandPanoramicSlicesWidget(HistorySet* set, int kind, Zelk::Components::PanoramicSlicesWidget* view,
        const Zelk::Components::PanoramicSlicesWidgetViewState* state = nullptr);
};

} // namespace Zelk::History::Components
