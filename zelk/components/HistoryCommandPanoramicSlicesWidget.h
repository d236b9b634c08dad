#pragma once

#include "zelk/components/PanoramicSlicesWidgetViewState.h"
#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::Components {
class PanoramicSlicesWidget;
}

namespace Zelk::History::Components {

// Keeps a copy of a cross-section view's view state (the given one, or the view's own when state is
// null) and exchanges it with the view's on undo and redo. Kind 0 then refreshes the layout and
// the view. A view destroyed before its step is undone leaves the command without effect.
class HistoryCommandPanoramicSlicesWidget : public HistoryCommand {
public:
    HistoryCommandPanoramicSlicesWidget(HistorySet* set, int kind, Zelk::Components::PanoramicSlicesWidget* view,
        const Zelk::Components::PanoramicSlicesWidgetViewState* state = nullptr);

    void Prepare() override {}
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    int m_kind;
    QPointer<Zelk::Components::PanoramicSlicesWidget> m_view;
    Zelk::Components::PanoramicSlicesWidgetViewState m_saved;
};

} // namespace Zelk::History::Components
