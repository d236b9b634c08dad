#include "programs/suite/Transfer.h"

#include "programs/older/CertificateWatch.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PackageCheck.h"
#include "programs/suite/UpdateOptions.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace Suite {

Transfer::Transfer(const UpdateOptions& options)
    : m_accessType(options.AccessType())
    , m_proxy(options.Proxy())
{
}

bool Transfer::Get(const QUrl& address, QByteArray& body, QString& error)
{
    auto report = [this](UpdaterText state) {
        if (onState)
            onState(state);
    };
    if (!Older::PackageCheck::IsSecureAddress(address, error)) {
        report(UpdaterText::StateError);
        return false;
    }
    QNetworkAccessManager manager;
    if (m_accessType == 1) {
        manager.setProxy(QNetworkProxy::NoProxy);
    } else if (m_accessType >= 2 && !m_proxy.isEmpty()) {
        const int colon = m_proxy.lastIndexOf(QLatin1Char(':'));
        const QString host = colon > 0 ? m_proxy.left(colon) : m_proxy;
        const int port = colon > 0 ? m_proxy.mid(colon + 1).toInt() : 8080;
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port > 0 ? port : 8080)));
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    const Older::CertificateWatch certificate(reply.get());
    report(UpdaterText::StateRequestSent);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    bool timedOut = false;
    bool receiving = false;
    bool tooLong = false;
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (m_sizeLimit >= 0 && (received > m_sizeLimit || total > m_sizeLimit)) {
            tooLong = true;
            reply->abort();
            return;
        }
        idle.start(m_idleLimitMs);
        if (!receiving) {
            receiving = true;
            report(UpdaterText::StateReceiving);
        }
    });
    idle.start(m_idleLimitMs);
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLong || timedOut || reply->error() != QNetworkReply::NoError || (status != 0 && status != 200)) {
        error = QStringLiteral("%1: %2").arg(address.toString(),
            tooLong        ? Older::LanguageTable::Pick("più lungo dei %1 byte attesi", "longer than the %1 bytes expected").arg(m_sizeLimit)
                : timedOut ? Older::LanguageTable::Pick("nessuna risposta entro %1 s", "no answer within %1 s").arg(m_idleLimitMs / 1000.0)
                           : certificate.Reason());
        report(UpdaterText::StateError);
        return false;
    }
    body = reply->readAll();
    if (m_sizeLimit >= 0 && body.size() > m_sizeLimit) {
        error = Older::LanguageTable::Pick("%1: più lungo dei %2 byte attesi", "%1: longer than the %2 bytes expected")
                    .arg(address.toString())
                    .arg(m_sizeLimit);
        body.clear();
        report(UpdaterText::StateError);
        return false;
    }
    report(UpdaterText::StateCompleted);
    return true;
}

} // namespace Suite
