#pragma once

#include "programs/Byx_old/case/Workspace.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace ByxOld {

class HintWindow;
class MainWindow;
class Stage30;
class Stage31;
class Stage310;
class Stage320;
class Stage330;
class StageLoader;
class DrawingPrint;
class SuperimposedWindow;

// The run of the program: the language from the installation, the shared drawing objects, the case
// of the hand-over file and the main window at the first stage.
class Startup {
public:
    Startup();
    ~Startup();

    // False when the case cannot be loaded: the reason was shown and the program ends.
    bool Run(const QString& handOver);
    // Init of the current stage; with reload (the menu's Undo) the stage is read again from its
    // saved file, nothing recorded.
    void Restart(bool reload);

    Workspace& State() { return m_workspace; }
    MainWindow* Window() const { return m_window.get(); }
    Stage30* FirstStage() const { return m_stage30.get(); }
    Stage31* TeethStage() const { return m_stage31.get(); }
    Stage310* DisplacementStage() const { return m_stage310.get(); }
    Stage320* ArchStage() const { return m_stage320.get(); }
    Stage330* WidthStage() const { return m_stage330.get(); }
    // The superimposed-arch window last opened, if any.
    SuperimposedWindow* Superimposed() const { return m_superimposed.get(); }
    StageLoader* Loader() const { return m_loader.get(); }
    HintWindow* Hints() const { return m_hints.get(); }
    // How many pictures the last load turned (0 when the cache served).
    bool LastLoadTurned() const { return m_lastTurned; }

    // DefLanguage of the installation: 0 Italian, 10000 English.
    static int32_t Leggi_Lingua();

private:
    bool Load();
    void StartFirstStage();
    // SaveAs of the main window: the case copied into a new case of the patient, worked on from then.
    void SaveAsNewCase();

    Workspace m_workspace;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<HintWindow> m_hints;
    std::unique_ptr<Stage30> m_stage30;
    std::unique_ptr<Stage31> m_stage31;
    std::unique_ptr<Stage310> m_stage310;
    std::unique_ptr<Stage320> m_stage320;
    std::unique_ptr<Stage330> m_stage330;
    std::unique_ptr<StageLoader> m_loader;
    std::unique_ptr<SuperimposedWindow> m_superimposed;
    std::unique_ptr<DrawingPrint> m_drawingPrint;
    bool m_lastTurned = false;
    // Case folders left by "Salva come...": their turned-picture caches go at exit too.
    QStringList m_leftFolders;
};

} // namespace ByxOld
