#pragma once

#include <QByteArray>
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

} // namespace ZelkTest
