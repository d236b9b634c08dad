// Models of the case: two of them superimposed in a study of their own while the case waits
// aside, and the way back to the case.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/components/ChooseModelForSuperimpositionDialog.h"
#include "zelk/studies/Study.h"

#include <new>

namespace Vexa {

void MainWindow::SuperImposeModelsActionTriggered()
{
    if (!m_study)
        return;
    if (!m_superimpositionChooser) {
        m_superimpositionChooser = new Zelk::Components::ChooseModelForSuperimpositionDialog(m_study.get(), this);
        connect(m_superimpositionChooser, &QDialog::accepted, this, &MainWindow::SuperImposeModelsActionTriggeredStep2);
    }
    m_superimpositionChooser->SetStudy(m_study.get());
    m_superimpositionChooser->setModal(true);
    m_superimpositionChooser->open();
}

void MainWindow::SuperImposeModelsActionTriggeredStep2()
{
    if (!m_study || !m_superimpositionChooser)
        return;
    // Only one case waits aside: superimposing from a superimposition would have to drop it.
    if (m_storedStudy) {
        UserDialogs::Current().ShowInformation(this, tr("Superimpose models"),
            tr("Cancel the current superimposition before superimposing models again."));
        return;
    }
    const auto first = static_cast<unsigned>(m_superimpositionChooser->GetFirstModelIndex());
    const auto second = static_cast<unsigned>(m_superimpositionChooser->GetSecondModelIndex());
    std::unique_ptr<Zelk::Studies::Study> superimposition(new (std::nothrow) Zelk::Studies::Study(false));
    if (!superimposition) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // A build that misses a jaw still gives a study, without the missing objects.
    superimposition->CreateSuperimposition(m_study->GetGeometry(first), m_study->GetGeometry(second));
    m_storedStudy = std::move(m_study);
    m_comparisonStudy.reset(new Zelk::Studies::Study(true));
    SetCurrentStudy(superimposition.release(), 0);
    RebuildModelsMenu();
}

void MainWindow::CancelSuperImposeModelsActionTriggered()
{
    // Without a kept case there is no superimposition to give up.
    if (!m_storedStudy)
        return;
    // The superimposition study may hold work of its own.
    if (!CanCloseStudy())
        return;
    m_comparisonStudy.reset();
    SetCurrentStudy(m_storedStudy.release(), 0);
    RebuildModelsMenu();
}

} // namespace Vexa
