#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace ZelkTest {

// What an update site publishes beside a package, made the way a package maker would: the length
// and SHA-256 digest the update lists give, and a detached signature made by openssl.

// "Bytes=<length>\r\nSha256=<hex digest>\r\n", the package list's keys for the file.
QByteArray PackageListKeys(const QString& packageFile);
// "<length>;<hex digest>", the version reply's last two fields for the file.
QByteArray PackageReplyFields(const QString& packageFile);
// A signing key made by openssl genpkey in folder: <name>.pem (private) and <name>.pub.pem (public);
// kind "rsa", "ec" or "ed25519". Returns the public key's path, empty on failure.
QString MakeSigningKey(const QString& folder, const QString& name, const QString& kind);
// Signs file with the private key (openssl dgst -sha256, or pkeyutl for Ed25519) into file + ".sig".
bool SignPackage(const QString& privateKey, const QString& file, bool ed25519 = false);

// What a list's signature file binds beside the list.
struct ListTerms {
    QString channel;
    QDateTime issued, expires;
    // Issued the given number of days before the test's own clock, expiring 30 days after it.
    static ListTerms Current(const QString& channel, qint64 issuedDaysAgo = 0);
};
// Writes list + ".sig" the way the update service signs a package list or a version reply: the
// channel, issue and expiry lines, then the signature over those lines followed by the list.
bool SignList(const QString& privateKey, const QString& list, const ListTerms& terms, bool ed25519 = false);

} // namespace ZelkTest
