// Uploads of the current study to the laboratory's order server and their results.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/ftp/FtpHandler.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QProgressDialog>
#include <QRegularExpression>
#include <QThread>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

// Drops everything but the digits 0 to 9, so "AB-12/034" gives "12034" and a text without digits
// gives an empty string.
QString MainWindow::GetModelNumber(const std::wstring& laboratoryText)
{
    return QString::fromStdWString(laboratoryText).remove(QRegularExpression(QStringLiteral("[^0-9]+")));
}

QString MainWindow::GetCurrentModelNumber() const
{
    // Without a study or a current scene the number is empty, and callers get that instead of a
    // failure.
    const Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    return scene ? GetModelNumber(Zelk::Geometry::RecordsOf(*scene).GetChunk9990Text()) : QString();
}

void MainWindow::UploadModelError(QString message)
{
    GetProgressDialog()->reset();
    UserDialogs::Current().ShowCritical(this, tr("Error"), message);
}

void MainWindow::UploadModelInfo(QString message)
{
    GetProgressDialog()->reset();
    UserDialogs::Current().ShowInformation(this, tr("Information"), message);
}

void MainWindow::UploadModelSuccessful()
{
    GetProgressDialog()->reset();
    UserDialogs::Current().ShowInformation(this, tr("Upload"), tr("Model upload was successful."));
}

void MainWindow::UploadModel() { StartOrderUpload(false); }

void MainWindow::UploadIPAModel() { StartOrderUpload(true); }

// Shared path of both order uploads: log in, save, then hand the file to a worker thread. Each
// early return leaves the progress dialog unopened, so nothing has to be closed again.
void MainWindow::StartOrderUpload(bool ipa)
{
    Settings& settings = Settings::Instance();
    if (!LogInForUpload())
        return;
    // The settings are held by reference, so this sees the user id as it stands after the login.
    if (settings.UserId.isEmpty() || !m_study)
        return;
    QString patient;
    if (!ipa) {
        // The name is set only when both parts are present, and they are joined without a space:
        // "Ann" and "Lee" give "AnnLee". Otherwise it stays empty.
        if (const Zelk::Studies::PersonalInformation* person = m_study->GetPersonalInformation())
            if (!person->firstName.empty() && !person->surname.empty())
                patient = QString::fromStdWString(person->firstName + person->surname);
    }
    // The handler is given the study's path, not its data, so the file must be written before the
    // upload starts.
    if (!SaveCurrentStudy())
        return;
    QProgressDialog* progress = GetProgressDialog();
    progress->setLabelText(ipa ? tr("Uploding study file") : tr("Uploading study file"));
    progress->open();
    progress->setRange(0, 100);
    progress->setValue(0);
    auto* handler = CreateStudyUploadHandler(settings.UserId);
    // Set before the handler changes threads; after that the upload could be reading it.
    if (!ipa)
        handler->GetPatientFullName() = patient;
    StartUploadThread(handler, ipa ? &Zelk::FTP::FtpHandler::UploadIPAModel
                                   : &Zelk::FTP::FtpHandler::UploadOrUpdateAlignerModel, true);
}

void MainWindow::UploadModelForClientToCheck()
{
    if (!m_study)
        return;
    if (!SaveCurrentStudy())
        return;
    QProgressDialog* progress = GetProgressDialog();
    progress->setLabelText(tr("Uploading study file"));
    progress->open();
    progress->setRange(0, 100);
    progress->setValue(0);
    QString client;
    bool entered = false;
    // Asks again only while the dialog is confirmed with blank text. Cancelling leaves entered
    // false and ends the loop; " 42 " ends it too and is trimmed to "42" below.
    while ((entered = UserDialogs::Current().AskText(this, tr("Client ID"),
                tr("Enter CLIENT ID to which you want to upload this model: "), client))
        && client.trimmed().isEmpty()) {
    }
    client = client.trimmed();
    // The model goes to another clinic's account: the typed number is confirmed first.
    if (!entered
        || !UserDialogs::Current().AskYesNo(this, tr("Client ID"),
            tr("Upload this model to the account of client %1?").arg(client))) {
        progress->reset();
        return;
    }
    StartUploadThread(CreateStudyUploadHandler(client), &Zelk::FTP::FtpHandler::UploadAlignerModelForClientToCheck, false);
}

// Needs a current study, which both callers check first. The handler has no owner until
// StartUploadThread arranges its deletion.
Zelk::FTP::FtpHandler* MainWindow::CreateStudyUploadHandler(const QString& client)
{
    const std::wstring& path = m_study->GetStudyPath();
    const QString number = GetCurrentModelNumber();
    return new Zelk::FTP::FtpHandler(QString::fromStdWString(Zelk::Utils::FileUtils::GetDirectory(path)),
        QString::fromStdWString(Zelk::Utils::FileUtils::GetFileName(path)), client, number, true);
}

// Wires a handler to a new thread and to the window, then starts it. From here the signals own the
// lifetime of both objects, so the caller must not touch the handler again.
void MainWindow::StartUploadThread(Zelk::FTP::FtpHandler* handler, void (Zelk::FTP::FtpHandler::*upload)(), bool mail,
    void (MainWindow::*onError)(QString), void (MainWindow::*onFinished)())
{
    using Zelk::FTP::FtpHandler;
    auto* thread = new QThread;
    QProgressDialog* progress = GetProgressDialog();
    // The progress dialog is the context object, so the lambdas run in its thread although the
    // handler emits from the worker.
    connect(handler, &FtpHandler::setProgressRange, progress,
        [progress](qint64 minimum, qint64 maximum) { progress->setRange(int(minimum), int(maximum)); });
    connect(handler, &FtpHandler::setProgress, progress, [progress](qint64 value) { progress->setValue(int(value)); });
    connect(thread, &QThread::started, handler, upload);
    connect(handler, &FtpHandler::returnError, this, onError);
    connect(handler, &FtpHandler::returnInfo, this, &MainWindow::UploadModelInfo);
    connect(handler, &FtpHandler::finished, this, onFinished);
    // An error or an info message ends the upload just as finished does: each stops the thread's
    // event loop and schedules the handler's deletion.
    for (auto end : { &FtpHandler::returnError, &FtpHandler::returnInfo }) {
        connect(handler, end, thread, &QThread::quit);
        connect(handler, end, handler, &QObject::deleteLater);
    }
    connect(handler, &FtpHandler::finished, thread, &QThread::quit);
    connect(handler, &FtpHandler::finished, handler, &QObject::deleteLater);
    // Dialogs may open only in the GUI thread, so the handler asks by signal and gets the answer
    // by signal.
    connect(handler, &FtpHandler::askUserYesNoQuestion, this, &MainWindow::OnUserAskYesNoQuestion);
    connect(this, &MainWindow::UserYesNoResponse, handler, &FtpHandler::OnUserYesNoResponse);
    connect(handler, &FtpHandler::askUserTextQuestion, this, &MainWindow::OnUserAskTextQuestion);
    connect(this, &MainWindow::UserTextRespone, handler, &FtpHandler::OnUserTextRespone);
    if (mail)
        connect(handler, &FtpHandler::sendMail, this, &MainWindow::SendMailToHalvec_AlignerRelated);
    // The thread has no parent; this connection is what frees it.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Must come before start: a handler still living in the GUI thread would have its upload run
    // there and block the window.
    handler->moveToThread(thread);
    thread->start(QThread::InheritPriority);
}

} // namespace Vexa
