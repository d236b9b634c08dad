#include "zelk/ftp/FtpHandler.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/ftp/AlignerOrderNames.h"
#include "zelk/ftp/FtpClient.h"
#include "zelk/utils/Log.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDebug>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

namespace Zelk::FTP {

void RegisterFtpMetaTypes()
{
    qRegisterMetaType<Zelk::FTP::UrlInfo>("Zelk::FTP::UrlInfo");
    qRegisterMetaType<QVector<Zelk::FTP::UrlInfo>>("QVector<Zelk::FTP::UrlInfo>");
    qRegisterMetaType<Zelk::FTP::AlignerModelInfo>("Zelk::FTP::AlignerModelInfo");
    qRegisterMetaType<QVector<Zelk::FTP::AlignerModelInfo>>("QVector<Zelk::FTP::AlignerModelInfo>");
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem*");
}

FtpHandler::FtpHandler(const QString& localPath, const QString& localFileName, const QString& first,
                       const QString& second, bool clientAndCode)
    : m_localPath(localPath), m_localFileName(localFileName), m_buffer(this)
{
    RegisterFtpMetaTypes();
    if (clientAndCode) {
        m_clientDirectory = first;
        m_barCode = second;
    } else {
        m_remoteDirectory = first;
        m_remoteFileName = second;
    }
}

FtpHandler::FtpHandler(const QString& clientDirectory) : m_clientDirectory(clientDirectory), m_buffer(this)
{
    RegisterFtpMetaTypes();
}

// The buffer is a child so that it moves to the worker thread with the handler.
FtpHandler::FtpHandler() : m_buffer(this) { RegisterFtpMetaTypes(); }

FtpHandler::~FtpHandler() = default;

// ---- operation frame -------------------------------------------------------------------------

bool FtpHandler::BeginOperation(bool withProgress)
{
    if (m_ftp)
        m_ftp->deleteLater();
    m_ftp = new FtpClient(this);
    m_ftp->SetTimeouts(m_commandTimeout, m_commandTimeout);
    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    m_ftp->SetSecurity(settings.orderServerAllowPlain ? FtpClient::Security::TlsIfOffered : FtpClient::Security::TlsRequired,
        settings.orderServerCaFile);
    connect(m_ftp, &FtpClient::commandFinished, this, &FtpHandler::OnCommandFinished);
    connect(m_ftp, &FtpClient::listInfo, this, &FtpHandler::OnListInfo);
    if (withProgress)
        connect(m_ftp, &FtpClient::dataTransferProgress, this, &FtpHandler::reportedProgressRange);
    if (!ConnectToServer()) {
        FailOperation(tr("connecting to the order server"));
        return false;
    }
    if (!LoginToServer()) {
        FailOperation(tr("logging in to the order server"));
        return false;
    }
    return true;
}

void FtpHandler::EndOperation()
{
    if (!CloseConnection()) {
        FailOperation(tr("closing the connection"));
        return;
    }
    m_ftp->deleteLater();
    m_ftp = nullptr;
    emit finished();
}

void FtpHandler::CloseQuietly()
{
    if (!m_ftp)
        return;
    CloseConnection();
    m_ftp->deleteLater();
    m_ftp = nullptr;
}

void FtpHandler::StopWithError(const QString& text)
{
    CloseQuietly();
    emit returnError(text);
}

void FtpHandler::FailOperation(const QString& step)
{
    Zelk::Utils::Log("FtpHandler: %s failed: %s", step.toUtf8().constData(), m_failure.toUtf8().constData());
    // The connection of a failed step is not reused; each command has its own.
    if (m_ftp) {
        m_ftp->abort();
        m_ftp->deleteLater();
        m_ftp = nullptr;
    }
    if (m_failure.isEmpty())
        emit returnError(tr("The order server did not complete the request (%1).").arg(step));
    else
        emit returnError(tr("The order server did not complete the request (%1): %2").arg(step, m_failure));
}

// ---- synchronous steps -----------------------------------------------------------------------

bool FtpHandler::RunCommand(int id)
{
    m_pendingCommand = id;
    // The client runs each command from this thread's events and bounds it by its time-outs.
    while (!m_commandDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (m_commandFailed)
        m_failure = m_ftp->errorString();
    return !m_commandFailed;
}

bool FtpHandler::ConnectToServer()
{
    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    m_commandDone = false;
    return RunCommand(m_ftp->connectToHost(settings.orderServerHost, settings.orderServerPort));
}

bool FtpHandler::LoginToServer()
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    m_commandDone = false;
    return RunCommand(m_ftp->login(settings.orderServerUser, settings.GetOrderServerPassword()));
}

bool FtpHandler::ChangeDirectory(const QString& dir)
{
    m_commandDone = false;
    return RunCommand(m_ftp->cd(dir));
}

bool FtpHandler::ListCurrentDirectory()
{
    m_listing.clear();
    m_commandDone = false;
    return RunCommand(m_ftp->list());
}

bool FtpHandler::MakeDirectory(const QString& dir)
{
    m_commandDone = false;
    return RunCommand(m_ftp->mkdir(dir));
}

bool FtpHandler::DownloadToBuffer(const QString& name)
{
    m_buffer.close();
    m_buffer.setData(QByteArray());
    m_buffer.open(QIODevice::ReadWrite);
    m_commandDone = false;
    return RunCommand(m_ftp->get(name, &m_buffer));
}

bool FtpHandler::DownloadToFile(const QString& name)
{
    // Written beside the target and moved over it only when complete, so a failed download leaves
    // an existing file as it was.
    QSaveFile file(m_localPath);
    if (!file.open(QIODevice::WriteOnly)) {
        m_failure = tr("Could not write %1: %2").arg(m_localPath, file.errorString());
        return false;
    }
    m_commandDone = false;
    if (!RunCommand(m_ftp->get(name, &file))) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_failure = tr("Could not write %1: %2").arg(m_localPath, file.errorString());
        return false;
    }
    return true;
}

bool FtpHandler::UploadDevice(QIODevice* device, const QString& name)
{
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        m_failure = tr("Could not read the file to upload: %1").arg(device->errorString());
        return false;
    }
    m_commandDone = false;
    const bool ok = RunCommand(m_ftp->put(device, name));
    device->close();
    return ok;
}

bool FtpHandler::RenameRemoteFile(const QString& oldName, const QString& newName)
{
    m_commandDone = false;
    return RunCommand(m_ftp->rename(oldName, newName));
}

bool FtpHandler::RemoveRemoteFile(const QString& name)
{
    m_commandDone = false;
    return RunCommand(m_ftp->remove(name));
}

bool FtpHandler::CloseConnection()
{
    m_commandDone = false;
    return RunCommand(m_ftp->close());
}

// ---- event slots -----------------------------------------------------------------------------

void FtpHandler::OnCommandFinished(int id, bool error)
{
    if (id != m_pendingCommand)
        return;
    m_commandFailed = error;
    m_commandDone = true;
}

void FtpHandler::OnListInfo(const UrlInfo& info) { m_listing.append(info); }

void FtpHandler::OnUserYesNoResponse(bool yes)
{
    m_yesNoAnswer = yes;
    m_answerReceived = true;
}

void FtpHandler::OnUserTextRespone(QString text)
{
    m_textAnswer = text;
    m_answerReceived = true;
}

void FtpHandler::reportedProgressRange(qint64 done, qint64 total)
{
    // Servers that do not give a size report 0 or -1; the bar then stays at its start.
    qint64 percent = 0;
    if (total > 0)
        percent = qBound<qint64>(0, done * 100 / total, 100);
    if (!m_progressRangeSent) {
        emit setProgressRange(percent, 100);
        m_progressRangeSent = true;
    }
    emit setProgress(percent);
}

// ---- helpers ---------------------------------------------------------------------------------

bool FtpHandler::EnterPath(const QString& dir)
{
    for (const QString& part : dir.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!ChangeDirectory(part))
            return false;
    }
    return true;
}

bool FtpHandler::EnterOrCreate(const QString& name)
{
    if (ChangeDirectory(name))
        return true;
    return MakeDirectory(name) && ChangeDirectory(name);
}

namespace {

// Waits for the GUI's answer; the timer wakes the wait so that an interrupted thread stops.
bool WaitForAnswer(const bool& received)
{
    QTimer wake;
    wake.start(200);
    while (!received) {
        if (QThread::currentThread()->isInterruptionRequested())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

bool FtpHandler::AskYesNo(const QString& text, bool* yes)
{
    m_answerReceived = false;
    emit askUserYesNoQuestion(text);
    if (!WaitForAnswer(m_answerReceived))
        return false;
    *yes = m_yesNoAnswer;
    return true;
}

bool FtpHandler::AskText(const QString& text, QString* answer)
{
    m_answerReceived = false;
    emit askUserTextQuestion(text);
    if (!WaitForAnswer(m_answerReceived))
        return false;
    *answer = m_textAnswer;
    return true;
}

bool FtpHandler::CheckClientAndBarCode()
{
    if (IsDigitsOnly(m_clientDirectory) && (m_barCode.isEmpty() || IsDigitsOnly(m_barCode)))
        return true;
    Zelk::Utils::Log("FtpHandler: refused a client id or bar code that is not a number");
    emit returnError(tr("The client id and the bar code must be numbers."));
    return false;
}

QString FtpHandler::TemporaryDirectory() const
{
    return QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetTemporaryDirectory());
}

// ---- browsing --------------------------------------------------------------------------------

bool FtpHandler::BeginInPath(const QString& dir, bool withProgress)
{
    if (!BeginOperation(withProgress))
        return false;
    if (!EnterPath(dir)) {
        FailOperation(tr("entering %1").arg(dir));
        return false;
    }
    if (!ListCurrentDirectory()) {
        FailOperation(tr("listing %1").arg(dir));
        return false;
    }
    return true;
}

bool FtpHandler::SendNewListing(const QString& dir, QTreeWidgetItem* item)
{
    if (!ListCurrentDirectory()) {
        FailOperation(tr("listing %1").arg(dir));
        return false;
    }
    emit directoryListing(item, m_listing);
    return true;
}

void FtpHandler::ListDirectory(QString dir, QTreeWidgetItem* item)
{
    if (!BeginInPath(dir, false))
        return;
    emit directoryListing(item, m_listing);
    EndOperation();
}

void FtpHandler::CreateDirectoryOnFTP(QString dir, QTreeWidgetItem* item, QString dirName)
{
    qDebug() << "CreateDirectoryOnFTP" << dir << dirName;
    if (!BeginInPath(dir, false))
        return;
    if (!ListingHasName(m_listing, dirName)) {
        if (!MakeDirectory(dirName))
            return FailOperation(tr("creating %1").arg(dirName));
        if (!SendNewListing(dir, item))
            return;
    }
    EndOperation();
}

void FtpHandler::DownloadSelectedFile(QString dir, QString fileName)
{
    if (!BeginInPath(dir, true))
        return;
    if (ListingHasName(m_listing, fileName)) {
        if (!DownloadToFile(fileName))
            return FailOperation(tr("downloading %1").arg(fileName));
        emit modelFileAvailable(m_localPath);
    }
    EndOperation();
}

void FtpHandler::DeleteSelectedFile(QString dir, QString fileName, QTreeWidgetItem* item)
{
    if (!BeginInPath(dir, false))
        return;
    if (ListingHasName(m_listing, fileName)) {
        if (!RemoveRemoteFile(fileName))
            return FailOperation(tr("deleting %1").arg(fileName));
        if (!SendNewListing(dir, item))
            return;
    }
    EndOperation();
}

} // namespace Zelk::FTP
