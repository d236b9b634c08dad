#pragma once

#include <functional>

namespace ByxOld {

class MainWindow;
class Stage30;
struct Workspace;

// Rebuilds the work up to a stage by replaying the stored inputs of every stage before it, in
// order, through the operations the user's clicks start. The main window takes no user input
// meanwhile; other events still run.
class StageLoader {
public:
    StageLoader(Workspace& workspace, MainWindow& window, Stage30& stage30);

    // k -1 asks for the stage; complete makes the stage before k complete, so the work lands at
    // the start of stage k, not inside k - 1.
    void Carica_Fasi(int k, bool complete);

    // The stage chosen in the selection dialog: 0-6, or 127 for cancel.
    std::function<int()> chooseStage;
    // The later stages' replays and completing keys, once those stages exist.
    std::function<void()> restoreUpperTeeth, restoreLowerTeeth, completeTeeth;
    std::function<void()> restoreDisplacement, completeDisplacement;
    std::function<void()> replayArchConstruction, replayArchAdjustment;
    std::function<void(const char* key)> archKey;

private:
    Workspace& m_w;
    MainWindow& m_window;
    Stage30& m_stage30;
};

} // namespace ByxOld
