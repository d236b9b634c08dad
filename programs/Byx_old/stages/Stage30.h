#pragma once

#include "programs/Byx_old/windows/MainWindow.h"

#include <functional>

namespace ByxOld {

class Bitmap2D;
struct Workspace;

// The first stage: the incisal points marked on the X-ray and on both occlusal pictures put the
// occlusal pictures under the X-ray; the lower one may then be nudged sideways.
class Stage30 : public StageInput {
public:
    Stage30(Workspace& workspace, MainWindow& window);

    // Starts the work and the stage: the base view filled, the marks hidden, phase 1.
    void Avvio_Allineamento();
    void Click_Allineamento(double x, double y);
    void Conferma_Allineamento();
    void Sposta_Vista_Inferiore(int d);
    void Fine_Allineamento();
    void Salva_Allineamento(bool clearLater);
    // Replays the stored stage; false when it was never completed.
    bool Carica_Allineamento();

    // Loads the case's pictures again; false when the program has to end.
    std::function<bool()> reloadProject;
    // Starts the upper teeth once this stage is done.
    std::function<void()> startNextStage;
    // The hints of the stage, shown while the hint button is down.
    std::function<void(int first, int last, const QString& title)> openHints;

    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, double x, double y) override;
    void Key(const QString& key, bool pressed) override;

private:
    bool InBand(const Bitmap2D& picture, double y) const;
    void EnableFinish(bool on);

    Workspace& m_w;
    MainWindow& m_window;
};

} // namespace ByxOld
