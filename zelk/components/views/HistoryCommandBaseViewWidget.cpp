/*
 * Makes a change of a layout's view state one undo step. The constructor copies the state and each
 * SwapState exchanges copy and layout, so the same call serves undo and redo. SwapState must run
 * before Finish, which relies on the stereo flag it leaves.
 */
#include "zelk/components/views/HistoryCommandBaseViewWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"

namespace Zelk::History::Components {

HistoryCommandBaseViewWidget::HistoryCommandBaseViewWidget(
    HistorySet* set, Zelk::Components::BaseViewWidget* layout, Studies::Study* study)
    : HistoryCommand(set)
    , m_layout(layout)
    , m_study(study)
{
    if (layout)
        m_saved = layout->GetViewState();
}

void HistoryCommandBaseViewWidget::SwapState()
{
    if (!m_layout)
        return;
    // Read before the swap, since m_saved receives the old state and the layout then shows the new
    // one.
    const bool stereoBefore = m_layout->GetViewState().stereo;
    m_layout->SwapViewState(m_saved);
    m_stereoChanged = m_layout->GetViewState().stereo != stereoBefore;
}

void HistoryCommandBaseViewWidget::Finish()
{
    if (!m_layout)
        return;
    if (m_stereoChanged) {
        OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
        if (m_layout->GetViewState().stereo) {
            const auto& display = ApplicationSettings::ApplicationSettings::Instance().GetGeneral();
            // Scales the setting to a multiplier: 255 gives 1.0 and 51 gives 0.2. The cyan value
            // serves both green and blue.
            const float red = display.maximumRedColorInStereoMode / 255.0f;
            const float cyan = display.maximumCyanColorInStereoMode / 255.0f;
            gl->SetColorMultipliers(red, cyan, cyan);
        } else {
            gl->SetColorMultipliers(1.0f, 1.0f, 1.0f);
        }
        if (m_study)
            m_study->InvalidateCurrentModel();
    }
    emit m_layout->UpdateComponentsSignal();
    m_layout->RepaintViews();
    m_layout->OnGeometryChanged();
}

} // namespace Zelk::History::Components
