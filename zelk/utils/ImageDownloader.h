#pragma once

#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>

class QImage;
class QNetworkReply;

namespace Zelk::Utils {

// Receives the reply of one picture download and decodes it into the target image.
class ImageDownloader : public QObject {
    Q_OBJECT
public:
    explicit ImageDownloader(QImage* target);

    bool IsDone() const { return m_done; }
    bool GetResult() const { return m_result; }

public slots:
    void replyReceived(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    bool m_result = false;
    bool m_done = false;
    QImage* m_image;
};

// Fetches one picture over http or https and decodes it into image. Blocks the caller but keeps
// processing the application's events (GUI thread). False for another scheme, any network, HTTP or
// TLS failure, an answer that is no picture, one above the size limits, or no answer within 30 s.
bool DownloadImage(const QString& url, QImage* image);

} // namespace Zelk::Utils
