#pragma once

#include "zelk/components/volume/DICOMWidgetViewState.h"
#include "zelk/components/volume/HistoryCommandViewState.h"

namespace Zelk::Components {
class DICOMWidget;
}

namespace Zelk::History::Components {

// The slice view's view state, exchanged whole on undo and redo; the view is told afterwards.
class HistoryCommandDICOMWidget
    : public HistoryCommandViewState<Zelk::Components::DICOMWidget, Zelk::Components::DICOMWidgetViewState> {
public:
    // Copies the view's state now.
    HistoryCommandDICOMWidget(HistorySet* set, Zelk::Components::DICOMWidget* view);
};

} // namespace Zelk::History::Components
