#pragma once

#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::Components {
class ContourTabWidget;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::History::Components {

// Keeps the segmentation tab's neighbour count and exchanges it with the tab's, handing the value
// in place to the study's current scene too. A tab gone before the step runs leaves it without
// effect; the study must outlive the history (the main window clears it first).
class HistoryCommandContourTabWidget : public HistoryCommand {
public:
    // Kind 0 is the only kind; neighbourPoints null keeps the tab's default of 3.
    HistoryCommandContourTabWidget(HistorySet* set, int kind, Zelk::Components::ContourTabWidget* tab,
        Studies::Study* study, const int* neighbourPoints);

    void Prepare() override { }
    void SwapState() override;
    void Finish() override;
    void Discard() override { }

private:
    QPointer<Zelk::Components::ContourTabWidget> m_tab;
    Studies::Study* m_study = nullptr;
    int m_kind;
    int m_neighbourPoints = 3;
};

} // namespace Zelk::History::Components
