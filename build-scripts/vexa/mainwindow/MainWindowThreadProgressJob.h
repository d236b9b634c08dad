#pragma once

#include <QThread>

namespace Vexa {

class MainWindow;

// Runs the job pending in the main window's progress runner on its own thread. The window is not
// owned. The job computes on the CPU only: no OpenGL context is ever current on this thread.
class MainWindowThreadProgressJob : public QThread {
public:
    explicit MainWindowThreadProgressJob(MainWindow* window);

protected:
    void run() override;

private:
    MainWindow* m_window;
};

} // namespace Vexa
