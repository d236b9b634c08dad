#pragma once

#include "zelk/ftp/TransferThread.h"

class QNetworkReply;

namespace Zelk::FTP {

// Uploads one file to an FTP server in a thread of its own. The file is stored under a temporary
// name (extension ".upload") and given its final name only when complete; the local file is then
// deleted, or renamed to ".already_uploaded" when it cannot be.
class Uploader : public TransferThread {
    Q_OBJECT
public:
    Uploader(const QString& host, const QString& user, const QString& password, const QString& localFile,
             const QString& remotePath);

public slots:
    void UploadFileProgress(qint64 done, qint64 total);
    void uploadDone();

protected:
    void RunTransfer() override;

private:

    QNetworkReply* m_networkReply = nullptr;
};

} // namespace Zelk::FTP
