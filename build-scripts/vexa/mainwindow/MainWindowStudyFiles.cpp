// Opening a study or a laboratory model file, and changing the current study.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainWindowThreadLoadStudy.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/BaseViewWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

#include <new>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

void MainWindow::LoadZELKFileActionTriggered()
{
    Settings& settings = Settings::Instance();
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Open model file"),
        QString::fromStdWString(settings.GetOpenPath()), tr("Model files (*.vexa *.qvs *.qvr)"));
    if (path.isEmpty())
        return;
    settings.SetWorkingDirectory(QFileInfo(path).absolutePath().toStdWString() + L"/");
    OpenStudyFile(path.toStdWString());
}

void MainWindow::OpenStudyFile(std::wstring path)
{
    if (path.empty())
        return;
    Settings& settings = Settings::Instance();
    if (settings.StartedWithHandOverFile)
        settings.HandOverPath = path;

    std::unique_ptr<Zelk::Studies::Study> study(new (std::nothrow) Zelk::Studies::Study(false));
    if (!study) {
        UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during memory allocation"));
        return;
    }
    // A study file and a laboratory model file both open as a case.
    study->SetSourceModelFile(path, this);
    const std::string localPath = QString::fromStdWString(path).toLocal8Bit().toStdString();
    Zelk::Utils::Log("Loading model file %s", localPath.c_str());

    QProgressDialog* dialog = GetProgressDialog();
    dialog->setLabelText(tr("Loading model file"));
    dialog->setRange(0, 0);
    delete m_loadThread;
    m_loadThread = new (std::nothrow) MainWindowThreadLoadStudy(this, study.get(), 0);
    if (!m_loadThread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    // The dialog closes when the load ends, whether or not the load reported its last value.
    connect(m_loadThread, &QThread::finished, dialog, &QProgressDialog::reset);
    m_loadThread->start(QThread::InheritPriority);
    if (!m_loadThread->isFinished())
        dialog->exec();
    while (m_loadThread->isRunning()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    dialog->reset();
    dialog->hide();

    if (m_loadThread->HasLoaded()) {
        Zelk::Utils::Log("Model file loaded: %s", localPath.c_str());
        // Loaded cases are looked at in perspective.
        for (int index = 0; index < LayoutCount; ++index)
            m_layouts[index]->SetPerspective(true);
        SetStudy(study.release(), true);
        return;
    }
    Zelk::Utils::Log("Error during loading model file %s", localPath.c_str());
    if (settings.StartedWithHandOverFile)
        return;
    UserDialogs::Current().ShowCritical(this, tr("Loading error"), tr("Error during loading model file"));
}

void MainWindow::SetStudy(Zelk::Studies::Study* study, bool /*resetViews*/)
{
    Zelk::History::HistoryManager::Instance().Clear();
    std::unique_ptr<Zelk::Studies::Study> previous = std::move(m_study);
    m_study.reset(study);
    if (m_study)
        m_study->AddObserver(this);
    // The layouts let go of the previous study before it is deleted.
    for (Zelk::Components::BaseViewWidget* layout : m_layouts)
        layout->SetStudy(m_study.get());
    previous.reset();
    SetApplicationTitle();
    ComponentsChanged();
    RepaintViews();
}

} // namespace Vexa
