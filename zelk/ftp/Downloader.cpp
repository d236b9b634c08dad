/*
 * Runs one transfer as a fixed chain: connect and log in, change directory, fetch into a temporary
 * file, delete the remote file, rename the temporary one. Fetching with its rename and deleting
 * are each optional. The first failing step ends the run and leaves m_succeeded false. While the
 * fetch runs, DownloadFileProgress turns the client's byte counts into percent signals.
 */
#include "zelk/ftp/Downloader.h"

#include "zelk/ftp/FtpClient.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QFile>
#include <QNetworkReply>

#include <cstdio>

namespace Zelk::FTP {

using Zelk::Utils::FileUtils;
using Zelk::Utils::Log;

namespace {

QString Path(const std::wstring& path) { return QString::fromStdWString(path); }

} // namespace

Downloader::Downloader(const QString& host, const QString& user, const QString& password, const QString& localFile,
                       const QString& remotePath, bool download, bool deleteRemote)
    : TransferThread(host, user, password, localFile, remotePath), m_download(download), m_deleteRemote(deleteRemote)
{
}

void Downloader::RunTransfer()
{
    Log(" --- === Download process start === --- ");
    Log("Local: %s", m_localFile.toUtf8().constData());
    Log("Remote: %s", m_remotePath.toUtf8().constData());
    m_succeeded = false;
    m_firstProgress = true;
    CreateClient();
    // Direct, so the slot runs in the emitting thread during the transfer instead of waiting for
    // the event loop of the thread that owns this object.
    connect(m_ftp, &FtpClient::dataTransferProgress, this, &Downloader::DownloadFileProgress, Qt::DirectConnection);
    if (!ConnectAndLogin())
        return;
    Log("Logged in");

    // Staying beside the target matters for the last step, as rename() cannot move a file across
    // file systems.
    const QString temporary = Path(FileUtils::ChangeExtension(m_localFile.toStdWString(), L".download"));
    const QString remoteDirectory = Path(FileUtils::GetDirectory(m_remotePath.toStdWString()));
    const QString remoteName = Path(FileUtils::GetFileName(m_remotePath.toStdWString()));

    // A path without a directory stays in the login directory. After the change, the bare file
    // name is enough for the commands below.
    if (!remoteDirectory.isEmpty()
        && !CheckStep(WaitForCommand(CdCommand, m_ftp->cd(remoteDirectory), false), tr("Change dir error"),
                      tr("Change dir error (timeout)")))
        return;
    Log("After Change dir");

    if (m_download) {
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly))
            return FailWith(tr("Can not open file for writing"));
        m_bytesDone = 0;
        const WaitResult got = WaitForCommand(GetCommand, m_ftp->get(remoteName, &file), true);
        // Closing writes out what QFile still buffers, so it must come before the rename.
        file.close();
        if (got == WaitResult::Failed || got == WaitResult::TimedOut)
            file.remove();
        if (!CheckStep(got, tr("Get file error"), tr("Get file error (timeout)")))
            return;
    }
    Log("File downloaded");

    // When a download was asked for too, this point is reached only after the fetch passed its
    // check.
    if (m_deleteRemote) {
        if (!CheckStep(WaitForCommand(RemoveCommand, m_ftp->remove(remoteName), false), tr("Delete file error"),
                       tr("File delete error (timeout)")))
            return;
        Log("Remote file deleted");
    }

    // rename() replaces the target in one step, so the old file stays until the new one is whole.
    if (m_download
        && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_localFile).constData()) != 0)
        return FailWith(tr("Rename file error"));

    m_succeeded = true;
    CloseAndDisconnect();
    Log(" --- === Download END === ---");
}

void Downloader::DownloadFileProgress(qint64 done, qint64 total)
{
    // Stored before the size check, so the count advances even when the server gives no total.
    m_bytesDone = done;
    // A server that gives no size reports 0 or -1.
    if (total <= 0)
        return;
    // Rounds down: 199 of 200 bytes is 99. The bounds hold it at 100 when more arrives than
    // announced, as 300 of 200 would give 150.
    const int percent = int(qBound<qint64>(0, done * 100 / total, 100));
    // The range goes out once, ahead of the first value; later calls emit only when the whole
    // percent changes, however often the client reports.
    if (m_firstProgress) {
        m_lastPercent = percent;
        emit setRange(0, 100);
        m_firstProgress = false;
        emit setValue(percent);
    } else if (percent != m_lastPercent) {
        m_lastPercent = percent;
        emit setValue(percent);
    }
}

void Downloader::finish()
{
    Log("Qt finish");
    if (m_networkReply && m_networkReply->error() != QNetworkReply::NoError)
        Log("Error: %s", m_networkReply->errorString().toUtf8().constData());
}

} // namespace Zelk::FTP
