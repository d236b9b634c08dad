#pragma once

#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>

class QNetworkReply;

namespace Older {

// Watches a reply for the server's certificate: a transfer that failed because the system does not
// trust the certificate says so, naming the server, in the programs' language (the network layer
// itself only tells of a failed handshake).
class CertificateWatch : public QObject {
    Q_OBJECT
public:
    explicit CertificateWatch(QNetworkReply* reply);

    // The reply's failure as the user reads it: the untrusted certificate with the reasons the
    // system gives, else the network layer's own text.
    QString Reason() const;

private:
    QNetworkReply* m_reply;
    QList<QSslError> m_errors;
};

} // namespace Older
