#pragma once

#include "zelk/applicationsettings/SecretStore.h"

#include <map>
#include <mutex>

namespace Zelk::ApplicationSettings {

// Secrets held for this process only: for tests, and where no desktop store exists.
class MemorySecretStore : public SecretStore {
public:
    bool Read(const QString& key, QString& secret) override;
    bool Write(const QString& key, const QString& secret) override;
    bool Remove(const QString& key) override;

private:
    std::mutex m_mutex; // guards m_secrets
    std::map<QString, QString> m_secrets;
};

} // namespace Zelk::ApplicationSettings
