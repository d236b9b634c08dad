/*
 * Runs the study's save on a thread of its own and keeps the result in an atomic for HasSaved.
 */
#include "mainwindow/MainWindowThreadSaveStudy.h"

#include "mainwindow/MainWindow.h"

#include "zelk/studies/Study.h"

namespace Vexa {

MainWindowThreadSaveStudy::MainWindowThreadSaveStudy(MainWindow* window, Zelk::Studies::Study* study)
    : QThread(window)
    , m_study(study)
{
}

void MainWindowThreadSaveStudy::run()
{
    if (m_study)
        m_saved.store(m_study->SaveStudy());
}

} // namespace Vexa
