/*
 * Runs a study's load on a worker thread and keeps the result, which stays false without a study.
 */
#include "mainwindow/MainWindowThreadLoadStudy.h"

#include "mainwindow/MainWindow.h"

#include "zelk/studies/Study.h"

namespace Vexa {

MainWindowThreadLoadStudy::MainWindowThreadLoadStudy(MainWindow* window, Zelk::Studies::Study* study, int mode)
    : QThread(window)
    , m_window(window)
    , m_study(study)
    , m_mode(mode)
{
}

void MainWindowThreadLoadStudy::run()
{
    if (!m_study)
        return;
    // Any mode other than 0 is passed as true.
    m_loaded.store(m_study->Load(nullptr, 0, m_mode != 0));
}

} // namespace Vexa
