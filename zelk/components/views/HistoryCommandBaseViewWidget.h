#pragma once

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::History::Components {

// Keeps a copy of a layout's whole view state (the active view with it) and exchanges it with the
// layout's. A stereo change also switches the anaglyph colours and, when the command keeps a
// study, has the current scene's render data rebuilt.
class HistoryCommandBaseViewWidget : public HistoryCommand {
public:
    HistoryCommandBaseViewWidget(HistorySet* set, Zelk::Components::BaseViewWidget* layout, Studies::Study* study);

    void Prepare() override {}
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    QPointer<Zelk::Components::BaseViewWidget> m_layout;
    Studies::Study* m_study;
    Zelk::Components::BaseViewWidget::ViewState m_saved;
    bool m_stereoChanged = false;
};

} // namespace Zelk::History::Components
