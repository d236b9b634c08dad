#pragma once

#include <QThread>

#include <atomic>

namespace Zelk::Studies {
class Study;
}

namespace Vexa {

class MainWindow;

// Saves a study to its save path on its own thread; progress goes through the main window's signals.
// Neither the window nor the study is owned.
class MainWindowThreadSaveStudy : public QThread {
public:
    MainWindowThreadSaveStudy(MainWindow* window, Zelk::Studies::Study* study);
    // Valid once the thread has finished.
    bool HasSaved() const { return m_saved.load(); }

protected:
    void run() override;

private:
    Zelk::Studies::Study* m_study;
    std::atomic<bool> m_saved { false };
};

} // namespace Vexa
