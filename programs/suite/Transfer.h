#pragma once

#include "programs/suite/UpdaterTexts.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

namespace Suite {

class UpdateOptions;

// One whole file fetched from an update site, over HTTPS only: certificates are verified, a redirect
// never leaves HTTPS, a server that stops sending ends the transfer after the idle limit, and a body
// longer than the limit set ends it too.
class Transfer {
public:
    static constexpr int kIdleLimitMs = 20000;
    // Access type 0 keeps the system's proxy settings, 1 goes direct, 2 and above use Proxy
    // ("host:port", port 8080 when missing).
    explicit Transfer(const UpdateOptions& options);
    // The states the transfer passes, for the monitor: request sent, receiving, completed, error.
    std::function<void(UpdaterText state)> onState;
    void SetIdleLimit(int milliseconds) { m_idleLimitMs = milliseconds; }
    // The most bytes a body may have; no bound when negative.
    void SetSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }
    // The body of a successful reply; false with the address and the reason.
    bool Get(const QUrl& address, QByteArray& body, QString& error);

private:
    int m_accessType = 0;
    QString m_proxy;
    int m_idleLimitMs = kIdleLimitMs;
    qint64 m_sizeLimit = -1;
};

} // namespace Suite
