#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

namespace Older {

// The checks a downloaded update package passes before anything of it is installed: it came over
// HTTPS, it has the exact length and SHA-256 digest its update list gives, and, when the settings
// name a public key, its detached signature verifies with that key.
class PackageCheck {
public:
    // A detached signature lies beside its package under the package's name and this suffix.
    static constexpr const char* kSignatureSuffix = ".sig";

    // What the update list says of one package.
    struct Digest {
        qint64 bytes = -1;
        QByteArray sha256; // 32 bytes
        bool IsSet() const { return bytes >= 0 && sha256.size() == 32; }
        // From the list's texts: a decimal length and 64 hexadecimal digits; unset when either is
        // missing or malformed.
        static Digest FromText(const QString& bytes, const QString& sha256);
    };

    // Updates come only over HTTPS: false with the reason naming the address.
    static bool IsSecureAddress(const QUrl& address, QString& error);

    // Checks the package file against the digest and, when publicKeyFile is not empty, against the
    // signature file (the key a PEM public key: RSA or EC over SHA-256, or Ed25519). False with the
    // reason naming the package by name.
    static bool Verify(const QString& packageFile, const QString& name, const Digest& digest,
        const QString& signatureFile, const QString& publicKeyFile, QString& error);

    // The most bytes a detached signature may have.
    static constexpr qint64 kSignatureLimit = 16384;
    enum class SignatureCheck { Verified, KeyUnreadable, Mismatch };
    // Whether the detached signature verifies over data with the PEM public key file (RSA or EC over
    // SHA-256, or Ed25519).
    static SignatureCheck CheckSignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyFile);

    // The public key named by a settings file: a relative name below the settings file's folder,
    // resolved there, given as the file it resolves to. An empty name is no key (signatures are not
    // checked); a name that is absolute, climbs out with "..", resolves outside that folder through a
    // link, or leads to no file (a missing one, a dangling link) is refused with the reason, since a
    // key anywhere could be swapped by whoever may write there.
    static bool KeyBeside(const QString& settingsFile, const QString& name, QString& path, QString& error);
};

} // namespace Older
