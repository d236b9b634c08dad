// The case with the program on a CD image: the image folder, the study saved into it, and the worker
// that copies the rest and writes the ISO file.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainWindowThreadCreateCDContainer.h"
#include "mainwindow/MainWindowThreadSaveStudy.h"
#include "mainwindow/FileProblems.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/MainActionsGenerator.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <new>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// The actions generator lies below the window and asks about the disc through this hook.
[[maybe_unused]] const bool g_discQueryInstalled
    = (Zelk::ApplicationSettings::MainActionsGenerator::SetRunningFromCDQuery(&MainWindow::IsRunningFromCD), true);

} // namespace

bool MainWindow::IsCDProgramFolder(const QString& programFolder, const QString& mediumRoot, bool readOnly,
    qint64 bytesAvailable)
{
    const QFileInfo folder(QDir::cleanPath(programFolder));
    // The folder name is compared as written on the disc: "Software" is not the image's folder.
    if (folder.fileName() != QLatin1String("software") || mediumRoot.isEmpty())
        return false;
    if (folder.path() != QDir::cleanPath(mediumRoot))
        return false;
    return readOnly && bytesAvailable == 0;
}

std::wstring MainWindow::GetCDImageRoot()
{
    return QDir(QString::fromStdWString(Settings::Instance().GetTemporaryDirectory()))
               .filePath(QStringLiteral("ISO/"))
        .toStdWString();
}

void MainWindow::CreateCDContainerActionTriggered()
{
    const QString start = QDir(QString::fromStdWString(Settings::Instance().GetOpenPath())).filePath(tr("study.iso"));
    m_cdImagePath = UserDialogs::Current().GetSaveFileName(
        this, tr("Pick CD container directory"), start, tr("ISO files (*.iso)"));
    if (!m_cdImagePath.isEmpty())
        CreateCDContainerActionTriggeredStep2();
}

void MainWindow::CreateCDContainerActionTriggeredStep2()
{
    if (m_cdImagePath.isEmpty())
        return;
    const QString root = QString::fromStdWString(GetCDImageRoot());
    const QString software = root + QStringLiteral("software/");
    const QString studyFolder = root + QStringLiteral("study/");
    const QString dicoms = root + QStringLiteral("dicoms/");
    // Nothing of an earlier image may reach this one.
    QDir(root).removeRecursively();
    for (const QString& folder : { root, software, studyFolder, dicoms })
        QDir().mkpath(folder);
    if (!m_study)
        return;

    // The study is written under the name the disc start opens, without becoming the study's own
    // file; the study stays as modified as it was.
    const QString target = studyFolder + QStringLiteral("study.qvs");
    const bool wasModified = m_study->IsModified();
    m_study->SetSavePath(target.toStdWString(), this, false);
    bool saved = false;
    {
        // A program that handed a file over would otherwise get its own file overwritten.
        Settings::Instance().SaveAsRunning = true;
        MainWindowThreadSaveStudy thread(this, m_study.get());
        RunWorker(&thread, tr("Saving study"), WorkerGL::HandOverContext);
        saved = thread.HasSaved();
        Settings::Instance().SaveAsRunning = false;
    }
    if (wasModified)
        m_study->VolumeModified();
    ComponentsChanged();
    const QString written = QString::fromStdWString(m_study->GetSavePath());
    if (saved && written != target) {
        QFile::remove(target);
        saved = QFile::rename(written, target);
    }
    if (!saved) {
        ShowFileError(this, tr("Saving error"), tr("Error during saving study file"), target, GetFileWriteProblem(target));
        return;
    }

    delete m_cdThread;
    m_cdThread = new (std::nothrow) MainWindowThreadCreateCDContainer(this, m_study.get());
    if (!m_cdThread) {
        UserDialogs::Current().ShowCritical(this, tr("Memory error"), tr("Error during memory allocation"));
        return;
    }
    m_cdThread->SetPaths(root.toStdWString(), software.toStdWString(), dicoms.toStdWString(),
        m_cdImagePath.toStdWString());
    RunWorker(m_cdThread, tr("Creating ISO file"), WorkerGL::SuspendRendering);
    ComponentsChanged();
    if (!m_cdThread->HasSucceeded())
        UserDialogs::Current().ShowCritical(this, tr("ISO file error"), m_cdThread->GetError());
}

} // namespace Vexa
