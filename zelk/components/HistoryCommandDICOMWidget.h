#pragma once

#include "zelk/components/DICOMWidgetViewState.h"
#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::Components {
class DICOMWidget;
}

namespace Zelk::History::Components {

// Keeps a copy of a slice view's whole view state and exchanges it with the view's. A view destroyed
// before its step is undone leaves the command without effect.
class HistoryCommandDICOMWidget : public HistoryCommand {
public:
    HistoryCommandDICOMWidget(HistorySet* set, Zelk::Components::DICOMWidget* view);

    void Prepare() override {}
    void SwapState() override;
    // Tells the layout and renders the view again.
    void Finish() override;
    void Discard() override {}

private:
    QPointer<Zelk::Components::DICOMWidget> m_view;
    Zelk::Components::DICOMWidgetViewState m_saved;
};

} // namespace Zelk::History::Components
