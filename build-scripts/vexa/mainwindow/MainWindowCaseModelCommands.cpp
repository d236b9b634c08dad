// Models of the case: managed, described and locked, two of them superimposed in a study of their
// own while the case waits aside, and the way back to the case.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/window/ChooseModelForSuperimpositionDialog.h"
#include "zelk/components/window/LockStudyDialog.h"
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/components/window/MenageModelWidget.h"
#include "zelk/components/window/ModelInfoDialog.h"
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

void MainWindow::MenageModelsActionTriggered()
{
    if (!m_menageModelWidget) {
        m_menageModelWidget = new Zelk::Components::MenageModelWidget(m_study.get(), this);
        connect(m_menageModelWidget, &QDialog::accepted, this, &MainWindow::MenageModelsActionTriggeredStep2);
        connect(m_menageModelWidget, &QDialog::rejected, this, &MainWindow::MenageModelsActionTriggeredStep2);
    }
    m_menageModelWidget->SetStudy(m_study.get());
    m_menageModelWidget->setModal(true);
    m_menageModelWidget->open();
}

void MainWindow::MenageModelsActionTriggeredStep2()
{
    RebuildModelsMenu();
    if (!m_study)
        return;
    m_study->GeometryChanged();
    m_study->Repaint();
    m_study->ViewsChanged();
}

void MainWindow::ModelPropertiesActionTriggered()
{
    Zelk::Components::ModelInfoDialog dialog(this);
    if (m_study)
        dialog.SetStudy(m_study.get());
    UserDialogs::Current().ExecDialog(&dialog);
}

void MainWindow::OpenPersonalDialog()
{
    if (!m_study)
        return;
    Zelk::Components::PersonalInformationDialog dialog(m_study.get(), true, true, false, nullptr);
    UserDialogs::Current().ExecDialog(&dialog);
    // Whatever the answer: a Save that left the dialog open has written the record already.
    m_study->Modified();
}

void MainWindow::LockStudyActionTriggered()
{
    Zelk::Components::LockStudyDialog dialog(this);
    if (m_study && m_study->GetCurrentGeometry())
        dialog.SetGeometry(m_study->GetCurrentGeometry(), Zelk::ApplicationSettings::GetInstallationIdentifier());
    UserDialogs::Current().ExecDialog(&dialog);
    ComponentsChanged();
    RepaintViews();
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
