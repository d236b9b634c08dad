#include "zelk/applicationsettings/MemorySecretStore.h"

namespace Zelk::ApplicationSettings {

bool MemorySecretStore::Read(const QString& key, QString& secret)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_secrets.find(key);
    if (found == m_secrets.end())
        return false;
    secret = found->second;
    return true;
}

bool MemorySecretStore::Write(const QString& key, const QString& secret)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_secrets[key] = secret;
    return true;
}

bool MemorySecretStore::Remove(const QString& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_secrets.erase(key) > 0;
}

} // namespace Zelk::ApplicationSettings
