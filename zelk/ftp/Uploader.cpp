/*
 * Carries out one upload as a fixed chain of FTP commands: connect, log in, make and enter the
 * directory, put under a temporary name, rename, close. Each command is waited for before the next
 * is issued, and a step that CheckStep turns down ends the run. The progress slot feeds the byte
 * count that WaitForCommand uses to tell a slow transfer from a stalled one, and passes the
 * progress on to the owner as signals.
 */
#include "zelk/ftp/Uploader.h"

#include "zelk/ftp/FtpClient.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QNetworkReply>

#include <limits>

namespace Zelk::FTP {

using Zelk::Utils::FileUtils;
using Zelk::Utils::Log;

namespace {

QString Path(const std::wstring& path) { return QString::fromStdWString(path); }

// The progress signals carry int, so sizes are cut to its range: 3000000000 bytes become
// 2147483647, and a negative size becomes 0.
int ClampToInt(qint64 value)
{
    return int(qBound<qint64>(0, value, std::numeric_limits<int>::max()));
}

} // namespace

Uploader::Uploader(const QString& host, const QString& user, const QString& password, const QString& localFile,
                   const QString& remotePath)
    : TransferThread(host, user, password, localFile, remotePath)
{
}

void Uploader::RunTransfer()
{
    m_succeeded = false;
    m_firstProgress = true;
    CreateClient();
    // Connected before the first command. Without this slot m_bytesDone would stand still and a
    // running put would time out as stalled.
    connect(m_ftp, &FtpClient::dataTransferProgress, this, &Uploader::UploadFileProgress, Qt::DirectConnection);
    QFile local(m_localFile);
    if (!ConnectAndLogin())
        return;
    Log("Logged in");

    const std::wstring remote = m_remotePath.toStdWString();
    // Both names come from one base that went through MakeSafeFileName; the directory is taken
    // from the remote path without that step.
    const std::wstring base = FileUtils::MakeSafeFileName(FileUtils::GetFileName(FileUtils::ChangeExtension(remote, L"")));
    const QString temporaryName = Path(FileUtils::ChangeExtension(base, L".upload"));
    const QString finalName = Path(FileUtils::ChangeExtension(base, FileUtils::GetExtension(remote)));
    const QString remoteDirectory = Path(FileUtils::GetDirectory(remote));

    if (!remoteDirectory.isEmpty()) {
        // The directory may exist already, so only a time-out of mkdir counts.
        const WaitResult made = WaitForCommand(MkdirCommand, m_ftp->mkdir(remoteDirectory), false);
        if (made == WaitResult::Stopped)
            return;
        if (made == WaitResult::TimedOut)
            SetErrorText(tr("Create dir error (timeout)"));
        // The temporary and final names have no directory part, so put, rename and remove act
        // where cd has led. Going on after a failed cd would store the file in the wrong place.
        if (!CheckStep(WaitForCommand(CdCommand, m_ftp->cd(remoteDirectory), false), tr("Change dir error"),
                       tr("Change dir error (timeout)")))
            return;
    }
    Log("After create dir");

    m_bytesDone = 0;
    const WaitResult put = WaitForCommand(PutCommand, m_ftp->put(&local, temporaryName), true);
    // Closed before the local file is removed further down, since Windows does not delete a file
    // that is open.
    local.close();
    if (!CheckStep(put, tr("Put file error"), tr("Put file error (timeout)")))
        return;
    Log("File uploaded");

    // Renaming over the old file keeps it until the new one is complete; a server that refuses to
    // replace gets the old file removed first.
    WaitResult renamed = WaitForCommand(RenameCommand, m_ftp->rename(temporaryName, finalName), false);
    // Only a refusal leads to the removal. After a time-out or a stop the old file is left alone.
    if (renamed == WaitResult::Failed) {
        // A refused removal does not end the run; the second rename decides whether the upload
        // succeeds.
        const WaitResult removed = WaitForCommand(RemoveCommand, m_ftp->remove(finalName), false);
        if (removed == WaitResult::Stopped)
            return;
        if (removed == WaitResult::TimedOut)
            return SetErrorText(tr("File delete error (timeout)"));
        Log("Old file deleted");
        renamed = WaitForCommand(RenameCommand, m_ftp->rename(temporaryName, finalName), false);
    }
    if (!CheckStep(renamed, tr("File rename error"), tr("File rename error (timeout)")))
        return;

    // The file has its final name on the server by now, so neither a failed local removal nor
    // trouble while closing takes the success back.
    m_succeeded = true;
    if (!QFile::remove(m_localFile)) {
        const QString marked = Path(FileUtils::ChangeExtension(m_localFile.toStdWString(), L".already_uploaded"));
        QFile::rename(m_localFile, marked);
    }
    Log("File renamed");
    CloseAndDisconnect();
    Log(" --- === Upload END === ---");
}

void Uploader::UploadFileProgress(qint64 done, qint64 total)
{
    m_bytesDone = done;
    // The range is sent once per run, ahead of the first value, from the total of the first
    // report.
    if (m_firstProgress) {
        emit setRange(0, ClampToInt(total));
        m_firstProgress = false;
    }
    emit setValue(ClampToInt(done));
}

void Uploader::uploadDone()
{
    if (m_networkReply && m_networkReply->error() != QNetworkReply::NoError)
        Log("FTP Finish error: %s", m_networkReply->errorString().toUtf8().constData());
}

} // namespace Zelk::FTP
