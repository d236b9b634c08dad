#pragma once

#include "zelk/components/volume/PanoramicWidgetViewState.h"
#include "zelk/components/volume/HistoryCommandViewState.h"

namespace Zelk::Components {
class PanoramicWidget;
}

namespace Zelk::History::Components {

// The panoramic view's view state, exchanged whole on undo and redo.
class HistoryCommandPanoramicWidget : public HistoryCommandViewState<Zelk::Components::PanoramicWidget, Zelk::Components::PanoramicWidgetViewState> {
public:
    // Kind 0 is the only kind that refreshes after the exchange; a null state copies the view's now.
    HistoryCommandPanoramicWidget(HistorySet* set, int kind, Zelk::Components::PanoramicWidget* view,
        const Zelk::Components::PanoramicWidgetViewState* state = nullptr);
};

} // namespace Zelk::History::Components
