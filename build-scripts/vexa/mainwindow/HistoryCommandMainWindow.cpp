/*
 * An undo step that remembers one layout state and trades it with the window's current one.
 */
#include "mainwindow/HistoryCommandMainWindow.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"

namespace Zelk::History::Components {

HistoryCommandMainWindow::HistoryCommandMainWindow(HistorySet* set, Vexa::MainWindow* window, int kind)
    : HistoryCommand(set)
    , m_window(window)
    , m_kind(kind)
{
    // Captures the state at construction, so the command must be made before the layout changes.
    if (window)
        window->GetCurrentLayoutState(m_shown, m_second);
}

void HistoryCommandMainWindow::SwapState()
{
    if (!m_window || m_kind != 1)
        return;
    // Read before the window is set, so the next call can bring this state back.
    QPointer<Zelk::Components::BaseViewWidget> shown;
    int second = 0;
    m_window->GetCurrentLayoutState(shown, second);
    m_window->SetCurrentLayoutState(m_shown, m_second);
    m_shown = shown;
    m_second = second;
}

void HistoryCommandMainWindow::Finish()
{
    if (m_window)
        m_window->ComponentsChanged();
}

} // namespace Zelk::History::Components
