/*
 * Turns an asynchronous network transfer into one blocking call: Run starts the request and waits
 * in a local event loop while its lambdas write each arriving block and watch size and silence. A
 * limit, a time-out, a failed write and Stop all end the transfer by aborting the reply, whose
 * finished signal quits the loop. The flags set on the way then tell Run which reason to report.
 */
#include "programs/older/HttpDownload.h"

#include "programs/older/CertificateWatch.h"
#include "programs/older/LanguageTable.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace Older {

HttpDownload::HttpDownload(QObject* parent) : QObject(parent) {}

void HttpDownload::Stop()
{
    // Set before the signal, because the abort it causes can end Run's loop at once. Run clears
    // the flag when it starts, so a Stop made earlier has no effect on it.
    m_stopped = true;
    emit stopRequested();
}

bool HttpDownload::Run(const QUrl& source, const QString& localFile)
{
    m_error.clear();
    m_stopped = false;
    QSaveFile out(localFile);
    if (!out.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("%1: %2").arg(localFile, out.errorString());
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(source);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Asks for the whole body as a range. A server may answer 206 with "bytes 0-..." or ignore the
    // range and answer 200; the status check below takes both.
    request.setRawHeader("Range", "bytes=0-");
    // Declared after the manager, so it is destroyed first; the manager would otherwise delete the
    // reply as its child and leave this pointer dangling.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    const CertificateWatch certificate(reply.get());
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    bool timedOut = false;
    bool writeFailed = false;
    bool tooLong = false;
    qint64 received = 0;
    qint64 total = 0;
    const auto take = [&] {
        const QByteArray data = reply->readAll();
        if (data.isEmpty() || writeFailed || tooLong)
            return;
        // Tested before the write, so the file never passes the limit: with a limit of 100 and 90
        // received, a block of 20 is dropped whole.
        if (m_sizeLimit >= 0 && received + data.size() > m_sizeLimit) {
            tooLong = true;
            reply->abort();
            return;
        }
        if (out.write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        received += data.size();
        emit progress(received, total);
    };
    connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        total = known ? length : 0;
        if (m_sizeLimit >= 0 && total > m_sizeLimit) {
            tooLong = true;
            reply->abort();
        }
    });
    connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        // Each block restarts the single-shot timer, so it bounds the silence between blocks and
        // not the whole transfer.
        limit.start(m_timeoutMs);
        take();
    });
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(this, &HttpDownload::stopRequested, reply.get(), [&] { reply->abort(); });
    limit.start(m_timeoutMs);
    // A reply that has already finished will not send finished again, and the loop would never
    // quit.
    if (!reply->isFinished())
        loop.exec();
    // Picks up bytes still buffered when the loop ended.
    take();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    const QByteArray range = reply->rawHeader("Content-Range");
    const QString address = source.toString();
    // An abort also sets the reply's error, so the flags that name the real cause are tested
    // before it. The commit stands last and runs only when no other check has failed.
    if (m_stopped)
        m_error = LanguageTable::Pick("%1: interrotto dall'utente", "%1: stopped by the user").arg(address);
    else if (tooLong)
        m_error = LanguageTable::Pick("%1: più lungo dei %2 byte attesi", "%1: longer than the %2 bytes expected").arg(address).arg(m_sizeLimit);
    else if (writeFailed)
        m_error = QStringLiteral("%1: %2").arg(localFile, out.errorString());
    else if (timedOut)
        m_error = LanguageTable::Pick("%1: nessuna risposta", "%1: no answer").arg(address);
    else if (reply->error() != QNetworkReply::NoError)
        m_error = QStringLiteral("%1: %2").arg(address, certificate.Reason());
    else if (status != 200 && !(status == 206 && range.startsWith("bytes 0-")))
        m_error = LanguageTable::Pick("%1: il server ha risposto HTTP %2", "%1: the server answered HTTP %2").arg(address).arg(status);
    else if (known && received != announced)
        m_error = LanguageTable::Pick("%1: ricevuti %2 di %3 byte", "%1: %2 of %3 bytes received").arg(address).arg(received).arg(announced);
    else if (!out.commit())
        m_error = QStringLiteral("%1: %2").arg(localFile, out.errorString());
    if (m_error.isEmpty())
        return true;
    // The caller logs the failure: an address may hold what must not go into a log.
    out.cancelWriting();
    return false;
}

} // namespace Older
