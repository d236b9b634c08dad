/*
 * Replays the stored stages one after another, each block depending on what the block before it
 * left behind. The stages are reached through callbacks that the owner sets, and the window stays
 * hidden and disabled until the last block is done.
 */
#include "programs/Byx_old/case/StageLoader.h"

#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/stages/Stage30.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/MainWindow.h"

#include <QApplication>
#include <QScrollBar>

namespace ByxOld {

namespace {

void Events()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Calling an empty std::function throws, so a step that nobody has set is passed over instead.
void Call(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

StageLoader::StageLoader(Workspace& workspace, MainWindow& window, Stage30& stage30)
    : m_w(workspace)
    , m_window(window)
    , m_stage30(stage30)
{
}

void StageLoader::Carica_Fasi(int k, bool complete)
{
    // A cancelled choice returns before anything is hidden or disabled, so there is nothing to
    // restore.
    if (k == -1) {
        k = chooseStage ? chooseStage() : 127;
        if (k == 127)
            return;
    }
    m_w.replaying = true;
    m_window.setEnabled(false);
    m_window.Picture1()->hide();
    m_window.HScroll()->hide();
    m_window.VScroll()->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // Each block runs for every k above its number, and its completing step is left out only when
    // it is the last block and complete is false. With k = 3 and complete false the alignment is
    // finished, the upper teeth are restored and completed, and the lower teeth are restored but
    // left open.
    if (k > 0) {
        if (m_stage30.Carica_Allineamento() && !(k == 1 && !complete))
            m_stage30.Fine_Allineamento();
        Events();
    }
    if (k > 1) {
        Call(restoreUpperTeeth);
        Events();
        if (!(k == 2 && !complete))
            Call(completeTeeth);
        Events();
    }
    if (k > 2) {
        Call(restoreLowerTeeth);
        if (!(k == 3 && !complete))
            Call(completeTeeth);
        Events();
    }
    if (k > 3) {
        Call(restoreDisplacement);
        if (!(k == 4 && !complete))
            Call(completeDisplacement);
        Events();
    }
    if (k > 4) {
        Call(replayArchConstruction);
        Events();
    }
    if (k > 5) {
        // For k = 6 the keys are pressed only with complete, first ArcataOK and then OK. Any
        // larger k presses ArcataOK alone, whatever complete says.
        Call(replayArchAdjustment);
        if (archKey && k != 6)
            archKey("ArcataOK");
        if (archKey && k == 6 && complete) {
            archKey("ArcataOK");
            archKey("OK");
        }
        Events();
    }

    m_window.Picture1()->show();
    m_window.HScroll()->show();
    m_window.VScroll()->show();
    // Override cursors stack, so this must match the one setOverrideCursor above.
    QApplication::restoreOverrideCursor();
    // Clicks queued meanwhile reach a window that takes none, and are dropped.
    QCoreApplication::processEvents();
    m_window.Redraw();
    m_window.setEnabled(true);
    m_window.Layout();
    // Cleared last, so that the redraw and the layout still count as part of the replay.
    m_w.replaying = false;
}

} // namespace ByxOld
