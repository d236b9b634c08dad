#pragma once

#include "zelk/applicationsettings/SecretStore.h"

namespace Zelk::Utils {

// The desktop's secret store (the session's keyring), under one service name. Each call waits for the
// keyring's answer in a local event loop, so it needs the application object.
class KeychainSecretStore : public Zelk::ApplicationSettings::SecretStore {
public:
    explicit KeychainSecretStore(const QString& service);
    bool Read(const QString& key, QString& secret) override;
    bool Write(const QString& key, const QString& secret) override;
    bool Remove(const QString& key) override;

private:
    QString m_service;
};

} // namespace Zelk::Utils
