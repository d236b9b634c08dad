#pragma once

#include <QString>

namespace Zelk::ApplicationSettings {

// Where the settings keep passwords: never in the settings file. Calls may block while the store
// answers; each failure writes a log line without the secret.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when the key is not there or the store cannot be reached; secret is then unchanged.
    virtual bool Read(const QString& key, QString& secret) = 0;
    virtual bool Write(const QString& key, const QString& secret) = 0;
    virtual bool Remove(const QString& key) = 0;
};

} // namespace Zelk::ApplicationSettings
