// The aligner order: the current model, written without the patient's personal data, goes to the
// laboratory's order server, which is told that the order is placed.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainWindowThreadSaveStudy.h"
#include "mainwindow/FileProblems.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/ftp/FtpHandler.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QProgressDialog>

#include <new>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

void MainWindow::AcceptAndUploadStrippedModel()
{
    Settings& settings = Settings::Instance();
    if (!LogInForUpload())
        return;
    const QString client = settings.UserId;
    if (client.isEmpty())
        return;
    if (!UserDialogs::Current().AskYesNo(this, tr("Accepting model"),
            tr("Accepting this model will result in placing order for alingers.\nFor mode information contact "
               "Halvec's office.\nAre you sure you want to place order?")))
        return;
    if (!m_study)
        return;
    const QString barcode = GetCurrentModelNumber();
    // Without a number the order would have no folder of its own on the server.
    if (barcode.isEmpty()) {
        UserDialogs::Current().ShowCritical(this, tr("Error"), tr("The model has no laboratory number."));
        return;
    }
    const QString temporary = QString::fromStdWString(settings.GetTemporaryDirectory());
    QDir().mkpath(temporary);
    const std::wstring copyPath
        = QDir(temporary).filePath(barcode + QLatin1Char('.') + settings.GetStudyFileExtension()).toStdWString();

    // The copy is written without personal data and never becomes the study's own file; the study
    // stays as modified as it was, since its own file was not written.
    const bool wasModified = m_study->IsModified();
    m_study->WithoutPersonalDataFlag() = true;
    m_study->SetSavePath(copyPath, this, false);
    bool saved = false;
    {
        // A program that handed a file over would otherwise get its own file overwritten.
        Settings::Instance().SaveAsRunning = true;
        MainWindowThreadSaveStudy thread(this, m_study.get());
        RunWorker(&thread, tr("Saving model file"), WorkerGL::HandOverContext);
        saved = thread.HasSaved();
        Settings::Instance().SaveAsRunning = false;
    }
    m_study->WithoutPersonalDataFlag() = false;
    if (wasModified)
        m_study->VolumeModified();
    SetApplicationTitle();
    ComponentsChanged();
    if (!saved) {
        // Nothing goes out: above all not the full study with its personal data.
        Zelk::Utils::Log("The order copy could not be written; no order was sent");
        const QString target = QString::fromStdWString(copyPath);
        ShowFileError(this, tr("Saving error"), tr("Error during saving model file(s)"), target,
            GetFileWriteProblem(target));
        return;
    }

    QProgressDialog* progress = GetProgressDialog();
    progress->setLabelText(tr("Uploading study file"));
    progress->open();
    progress->setRange(0, 100);
    progress->setValue(0);
    auto* handler = new Zelk::FTP::FtpHandler(QString::fromStdWString(Zelk::Utils::FileUtils::GetDirectory(copyPath)),
        QString::fromStdWString(Zelk::Utils::FileUtils::GetFileName(copyPath)), client, barcode, true);
    StartUploadThread(handler, &Zelk::FTP::FtpHandler::UploadStrippedModelAndAccept, true,
        &MainWindow::AcceptAndUploadStrippedModelError, &MainWindow::AcceptAndUploadStrippedModelSuccessful);
}

void MainWindow::AcceptAndUploadStrippedModelError(QString message)
{
    GetProgressDialog()->reset();
    UserDialogs::Current().ShowCritical(this, tr("Error"), message);
}

void MainWindow::AcceptAndUploadStrippedModelSuccessful()
{
    GetProgressDialog()->reset();
    UserDialogs::Current().ShowInformation(this, tr("Upload"), tr("Order placed successfully."));
}

} // namespace Vexa
