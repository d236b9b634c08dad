#pragma once

#include "zelk/components/views/GLWidget.h"
#include "zelk/history/HistoryCommand.h"

#include <QPointer>

namespace Zelk::History::Components {

// Keeps a copy of a 3D view's whole camera and exchanges it with the view's. A view destroyed
// before its step is undone leaves the command without effect.
class HistoryCommandGLWidget : public HistoryCommand {
public:
    HistoryCommandGLWidget(HistorySet* set, Zelk::Components::GLWidget* view);

    // Holds back the view's notifications while the step replays.
    void Prepare() override;
    void SwapState() override;
    // The last release tells the window and repaints.
    void Finish() override;
    void Discard() override {}

private:
    QPointer<Zelk::Components::GLWidget> m_view;
    Zelk::Components::GLWidget::CameraState m_saved;
};

} // namespace Zelk::History::Components
