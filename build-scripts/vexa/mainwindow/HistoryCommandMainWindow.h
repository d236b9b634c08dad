#pragma once

#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::Components {
class BaseViewWidget;
}

namespace Vexa {
class MainWindow;
}

namespace Zelk::History::Components {

// Keeps which layout the main window shows and exchanges it with the window's on undo and redo.
// Kind 1 is the current-layout state, the only kind there is.
class HistoryCommandMainWindow : public HistoryCommand {
public:
    HistoryCommandMainWindow(HistorySet* set, Vexa::MainWindow* window, int kind);

    void Prepare() override {}
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    QPointer<Vexa::MainWindow> m_window;
    int m_kind;
    QPointer<Zelk::Components::BaseViewWidget> m_shown;
    int m_second = 0;
};

} // namespace Zelk::History::Components
