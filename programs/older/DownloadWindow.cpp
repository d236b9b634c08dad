#include "programs/older/DownloadWindow.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace Older {

namespace {

// Runs the request to its end (or the time limit, or the window's Cancel) on a local event loop.
bool Run(const QUrl& address, QByteArray& body, QString& error, QProgressDialog* window)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    bool cancelled = false;
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64 total) {
        limit.start(DownloadWindow::kTimeoutMs);
        if (window && total > 0) {
            window->setMaximum(100);
            window->setValue(static_cast<int>(done * 100 / total));
        }
    });
    if (window)
        QObject::connect(window, &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            reply->abort();
        });
    limit.start(DownloadWindow::kTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    if (reply->error() != QNetworkReply::NoError || timedOut || cancelled) {
        error = QStringLiteral("%1: %2").arg(address.toString(),
            cancelled ? QStringLiteral("cancelled") : timedOut ? QStringLiteral("no answer") : reply->errorString());
        return false;
    }
    body = reply->readAll();
    return true;
}

} // namespace

bool DownloadWindow::Fetch(const QUrl& address, QByteArray& body, QString& error)
{
    return Run(address, body, error, nullptr);
}

bool DownloadWindow::Download(QWidget* parent, const QUrl& address, const QString& file, QString& error)
{
    QProgressDialog window(QStringLiteral("Downloading %1 ...").arg(address.fileName()), QStringLiteral("Cancel"), 0,
        0, parent);
    window.setWindowTitle(QStringLiteral("Download"));
    window.setWindowModality(Qt::WindowModal);
    window.setMinimumDuration(0);
    window.show();
    QByteArray body;
    if (!Run(address, body, error, &window))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size() || !out.commit()) {
        error = QStringLiteral("%1: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace Older
