#pragma once

#include <QThread>

#include <atomic>

namespace Zelk::Studies {
class Study;
}

namespace Vexa {

class MainWindow;

// Loads a study on its own thread; the study reports progress to the main window, whose signals
// reach the progress dialog. Neither the window nor the study is owned.
class MainWindowThreadLoadStudy : public QThread {
public:
    MainWindowThreadLoadStudy(MainWindow* window, Zelk::Studies::Study* study, int mode);
    // Valid once the thread has finished.
    bool HasLoaded() const { return m_loaded.load(); }

protected:
    void run() override;

private:
    MainWindow* m_window;
    Zelk::Studies::Study* m_study;
    int m_mode;
    std::atomic<bool> m_loaded { false };
};

} // namespace Vexa
