/*
 * Turns Qt's asynchronous download of a picture into a blocking call. DownloadImage checks the
 * address, sends the request and processes events until a slot of the downloader sets m_done;
 * m_result then tells whether the image was decoded.
 */
#include "zelk/utils/ImageDownloader.h"

#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

namespace Zelk::Utils {

namespace {

const int kTimeoutMs = 30000;
// Pictures of server messages are small; anything far larger is refused before it is decoded.
const qint64 kMaxBytes = 32 * 1024 * 1024;
const qint64 kMaxPixels = 64LL * 1024 * 1024;

} // namespace

ImageDownloader::ImageDownloader(QImage* target) : m_image(target) {}

void ImageDownloader::replyReceived(QNetworkReply* reply)
{
    m_result = false;
    if (m_image && reply->error() == QNetworkReply::NoError) {
        const QByteArray data = reply->readAll();
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The reader takes the size from the picture's header, before memory is spent on pixels,
        // as a small file can unpack to a huge picture. 8192 x 8192 is the largest square let
        // through; a picture whose size cannot be told is refused.
        const QSize size = reader.size();
        if (data.size() <= kMaxBytes && size.isValid() && qint64(size.width()) * size.height() <= kMaxPixels)
            m_result = reader.read(m_image);
    }
    // Set on failure too, since the loop in DownloadImage ends only by it.
    m_done = true;
}

void ImageDownloader::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    QString text = QStringLiteral("Image download errors: ");
    for (const QSslError& e : errors)
        text += QLatin1Char('\n') + e.errorString();
    Log("%s", text.toUtf8().constData());
    m_result = false;
    m_done = true;
}

bool DownloadImage(const QString& url, QImage* image)
{
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || address.host().isEmpty())
        return false;

    ImageDownloader downloader(image);
    QNetworkAccessManager manager;
    QObject::connect(&manager, &QNetworkAccessManager::finished, &downloader, &ImageDownloader::replyReceived);
    QObject::connect(&manager, &QNetworkAccessManager::sslErrors, &downloader, &ImageDownloader::sslErrors);
    QNetworkRequest request(address);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply* reply = manager.get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 while unknown, so the bytes received are watched as well. Aborting
        // finishes the reply with an error, which reaches replyReceived and ends the wait.
        if (received > kMaxBytes || total > kMaxBytes)
            reply->abort();
    });
    while (!downloader.IsDone()) {
        QThread::msleep(100);
        QCoreApplication::processEvents();
    }
    return downloader.GetResult();
}

} // namespace Zelk::Utils
