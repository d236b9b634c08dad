/*
 * Runs the window's pending job on a worker thread, and does nothing without a window.
 */
#include "mainwindow/MainWindowThreadProgressJob.h"

#include "mainwindow/MainWindow.h"

namespace Vexa {

MainWindowThreadProgressJob::MainWindowThreadProgressJob(MainWindow* window)
    : QThread(window)
    , m_window(window)
{
}

void MainWindowThreadProgressJob::run()
{
    if (m_window)
        m_window->RunPendingJob();
}

} // namespace Vexa
