#pragma once

#include <QString>

namespace Byx {

// Checks a user name and password through PAM with the program's own service, in one conversation
// that answers the prompts with the two texts. The password is only handed to PAM.
class PamAuthenticator {
public:
    // The service the program names: its file in /etc/pam.d.
    static constexpr const char* kService = "byx";

    // configFolder: where the service file is read instead of the system's folder (empty: the system's).
    explicit PamAuthenticator(
        QString service = QString::fromLatin1(kService), QString configFolder = QString());

    // True when PAM authenticates the account and accepts it; a refusal is logged by user name only.
    bool AuthenticateUser(const QString& user, const QString& password) const;

private:
    QString m_service;
    QString m_configFolder;
};

} // namespace Byx
