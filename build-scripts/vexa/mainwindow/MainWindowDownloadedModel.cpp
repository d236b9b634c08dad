// Opening a model the laboratory sent (the download is removed once it is the current study), and
// the trial load of every study file of a folder.
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/studies/Study.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace Vexa {

bool MainWindow::OpenDownloadedModelFile(int modelNumber, const QString& path, const std::wstring& orderText)
{
    if (!CanCloseStudy())
        return false;
    // The save question was answered: the study goes without a second one.
    SetCurrentStudy(nullptr, 0);
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.SetSkipLastOpenedModels(true);
    const bool opened = OpenModelFileByPath(path.toStdWString(), false, false);
    settings.SetSkipLastOpenedModels(false);
    if (!opened)
        return false;
    QFile::remove(path);
    m_downloadedModelNumber = modelNumber;
    m_downloadedOrderText = orderText;
    m_downloadedModel = true;
    ComponentsChanged();
    return true;
}

void MainWindow::TestOpenActionTriggered()
{
    if (m_lastModelFileChoice.isEmpty())
        return;
    const QString folder = QFileInfo(m_lastModelFileChoice).absolutePath();
    QDir::setCurrent(folder);
    auto study = std::make_unique<Zelk::Studies::Study>(false);
    study->SetSourceStudyFolder(folder.toStdWString(), this);
    // A trial: the loaded study is never shown.
    RunStudyLoad(study.get(), tr("Loading model file"), 0, WorkerGL::SuspendRendering);
}

} // namespace Vexa
