#pragma once

#include "zelk/ftp/TransferThread.h"

class QNetworkReply;

namespace Zelk::FTP {

// Downloads one file from an FTP server in a thread of its own, or only removes it on the server.
// The file arrives beside the target (extension ".download") and replaces it only when complete.
class Downloader : public TransferThread {
    Q_OBJECT
public:
    Downloader(const QString& host, const QString& user, const QString& password, const QString& localFile,
               const QString& remotePath, bool download, bool deleteRemote);

public slots:
    void DownloadFileProgress(qint64 done, qint64 total);
    void finish();

protected:
    void RunTransfer() override;

private:

    bool m_download;
    bool m_deleteRemote;
    QNetworkReply* m_networkReply = nullptr;
    int m_lastPercent = -1;
};

} // namespace Zelk::FTP
