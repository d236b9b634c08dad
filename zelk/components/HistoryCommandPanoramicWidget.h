#pragma once

#include "zelk/components/PanoramicWidgetViewState.h"
#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::Components {
class PanoramicWidget;
}

namespace Zelk::History::Components {

// Keeps a copy of the panoramic view's whole view state and exchanges it with the view's. A view
// destroyed before its step is undone leaves the command without effect.
class HistoryCommandPanoramicWidget : public HistoryCommand {
public:
    // Kind 0 is the only kind that refreshes after the exchange; a null state copies the view's now.
    HistoryCommandPanoramicWidget(HistorySet* set, int kind, Zelk::Components::PanoramicWidget* view,
        const Zelk::Components::PanoramicWidgetViewState* state = nullptr);

    void Prepare() override {}
    void SwapState() override;
    // Tells the layout and renders the view again.
    void Finish() override;
    void Discard() override {}

private:
    int m_kind;
    QPointer<Zelk::Components::PanoramicWidget> m_view;
    Zelk::Components::PanoramicWidgetViewState m_saved;
};

} // namespace Zelk::History::Components
