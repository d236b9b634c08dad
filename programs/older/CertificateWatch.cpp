/*
 * Remembers the certificate errors a reply signals, so that a failure can later be worded from
 * them; the reply must still exist when Reason is called.
 */
#include "programs/older/CertificateWatch.h"

#include "programs/older/LanguageTable.h"

#include <QNetworkReply>
#include <QStringList>

namespace Older {

CertificateWatch::CertificateWatch(QNetworkReply* reply)
    : m_reply(reply)
{
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) { m_errors = errors; });
}

QString CertificateWatch::Reason() const
{
    // Recorded errors count only if the handshake is what failed.
    if (m_errors.isEmpty() || m_reply->error() != QNetworkReply::SslHandshakeFailedError)
        return m_reply->errorString();
    QStringList reasons;
    // Several certificates of a chain can give the same text, which is listed once.
    for (const QSslError& error : m_errors)
        if (!reasons.contains(error.errorString()))
            reasons << error.errorString();
    return LanguageTable::Pick("il certificato del server %1 non è attendibile per questo sistema (%2)",
        "the certificate of the server %1 is not trusted by this system (%2)")
        .arg(m_reply->url().host(), reasons.join(QStringLiteral("; ")));
}

} // namespace Older
