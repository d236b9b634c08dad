#pragma once

#include "zelk/history/HistoryCommand.h"

#include <QPointer>

#include <utility>

namespace Zelk::History::Components {

// Keeps a copy of a 2D view's whole view state and exchanges it with the view's. A view destroyed
// before its step is undone leaves the command without effect. View must offer GetViewState() and
// NotifyViewStateRestored(); the named commands derive from this and define their constructors where
// the view is complete.
template <class View, class State> class HistoryCommandViewState : public HistoryCommand {
public:
    void Prepare() override {}
    void SwapState() override
    {
        if (m_view)
            std::swap(m_saved, m_view->GetViewState());
    }
    // Kind 0 tells the layout and renders the view again.
    void Finish() override
    {
        if (m_kind == 0 && m_view)
            m_view->NotifyViewStateRestored();
    }
    void Discard() override {}

protected:
    // A null state copies the view's now.
    HistoryCommandViewState(HistorySet* set, int kind, View* view, const State* state)
        : HistoryCommand(set)
        , m_kind(kind)
        , m_view(view)
    {
        if (state)
            m_saved = *state;
        else if (view)
            m_saved = view->GetViewState();
    }

private:
    int m_kind;
    QPointer<View> m_view;
    State m_saved;
};

} // namespace Zelk::History::Components
