/*
 * Makes a camera change one undo step. Prepare and Finish must come in pairs, because they raise
 * and lower the view's update counter.
 */
#include "zelk/components/views/HistoryCommandGLWidget.h"

namespace Zelk::History::Components {

HistoryCommandGLWidget::HistoryCommandGLWidget(HistorySet* set, Zelk::Components::GLWidget* view)
    : HistoryCommand(set)
    , m_view(view)
{
    if (view)
        m_saved = view->GetCameraState();
}

void HistoryCommandGLWidget::Prepare()
{
    if (m_view)
        m_view->Increment();
}

void HistoryCommandGLWidget::SwapState()
{
    if (m_view)
        m_view->SwapCameraState(m_saved);
}

void HistoryCommandGLWidget::Finish()
{
    if (!m_view)
        return;
    m_view->Decrement();
    // When two commands hold the same view, the first Finish leaves 1 and stays silent.
    if (m_view->GetUpdateCounter() == 0) {
        m_view->NotifyViewChanged();
        m_view->update();
    }
}

} // namespace Zelk::History::Components
