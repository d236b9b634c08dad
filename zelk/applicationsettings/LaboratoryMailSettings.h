#pragma once

#include <QString>

namespace Zelk::ApplicationSettings {

class SecretStore;

// The account through which the program mails the laboratory's order inbox. The addresses live in
// the platform settings store ("LaboratoryMail/..."), the password in the secret store; no value is
// built into the program.
struct LaboratoryMailSettings {
    QString host;
    QString account;
    QString password;
    QString sender;
    QString inbox;
    // The maker's feedback address, copied on every feedback mail when it differs from support.
    QString feedback;
    int port = 465; // SMTP over TLS from the first byte

    // Everything a mail needs is set.
    bool IsComplete() const;
    // From the settings store and the registered secret store (no password without one).
    static LaboratoryMailSettings Read();
    // Writes the addresses to the settings store and the password to the secret store; false when the
    // password could not be stored.
    bool Write() const;
    // The secret store for the password; not owned, null for none.
    static void SetSecretStore(SecretStore* store);
};

} // namespace Zelk::ApplicationSettings
