#pragma once

#include "programs/Byx_old/case/Workspace.h"

#include <QString>

#include <memory>

namespace ByxOld {

class MainWindow;

// The run of the program: the language from the installation, the shared drawing objects, the case
// of the hand-over file and the main window at the first stage.
class Startup {
public:
    Startup();
    ~Startup();

    // False when the case cannot be loaded: the reason was shown and the program ends.
    bool Run(const QString& handOver);
    // Loads the case again and starts the first stage afresh.
    bool RestartFirstStage(bool reload);

    Workspace& State() { return m_workspace; }
    MainWindow* Window() const { return m_window.get(); }
    // How many pictures the last load turned (0 when the cache served).
    bool LastLoadTurned() const { return m_lastTurned; }

    // DefLanguage of the installation: 0 Italian, 10000 English.
    static int32_t Leggi_Lingua();

private:
    bool Load();
    void StartFirstStage();

    Workspace m_workspace;
    std::unique_ptr<MainWindow> m_window;
    bool m_lastTurned = false;
};

} // namespace ByxOld
