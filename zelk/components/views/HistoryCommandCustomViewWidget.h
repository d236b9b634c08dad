#pragma once

#include "zelk/history/HistoryCommand.h"
#include "zelk/studies/CustomViewWidgetLayout.h"

namespace Zelk::Studies {
class Study;
}

namespace Zelk::History::Components {

// Keeps a whole copy of the study's custom-view record and exchanges it with the study's; afterwards
// the study tells its observers to repaint and to rebuild the panes from the record. The study must
// outlive the command (the main window clears the history before a study goes).
class HistoryCommandCustomViewWidget : public HistoryCommand {
public:
    HistoryCommandCustomViewWidget(HistorySet* set, Studies::Study* study);

    void Prepare() override {}
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    Studies::Study* m_study;
    Zelk::Components::CustomViewWidgetLayout m_saved;
};

} // namespace Zelk::History::Components
