/*
 * Checks an update package against the length and SHA-256 digest of an update list and, when a key
 * file is given, against a separate signature file. Digest::FromText parses the list's texts,
 * KeyBeside turns a configured key name into a resolved path, and Verify puts the checks together.
 * An empty key path means to Verify that the digest alone decides. Verify and CheckSignature share
 * one OpenSSL routine, which tells an unreadable key from a signature that does not match.
 */
#include "programs/older/PackageCheck.h"

#include "programs/older/LanguageTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace Older {

namespace {

// The reason is written only on failure, so callers can chain several reads and keep the first
// one's text.
bool ReadWhole(const QString& path, QByteArray& bytes, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Whether the signature verifies over data with the PEM public key.
PackageCheck::SignatureCheck CheckWithPem(const QByteArray& data, const QByteArray& signature, const QByteArray& pem)
{
    // The BIO reads the PEM text in place without copying it, so pem has to stay alive and
    // unchanged while the BIO exists.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), pem.size()), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key) {
        ERR_clear_error();
        return PackageCheck::SignatureCheck::KeyUnreadable;
    }
    // Ed25519 and Ed448 sign the message itself; the other kinds sign its SHA-256 digest.
    const int kind = EVP_PKEY_get_base_id(key.get());
    const EVP_MD* md = (kind == EVP_PKEY_ED25519 || kind == EVP_PKEY_ED448) ? nullptr : EVP_sha256();
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Both calls report success as exactly 1. Zero, negative results and a context that could not
    // be allocated all end as Mismatch.
    const bool valid = context && EVP_DigestVerifyInit(context.get(), nullptr, md, nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               static_cast<size_t>(signature.size()), reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<size_t>(data.size()))
            == 1;
    // The thread's TLS connections read the same error queue: leave nothing of a refusal in it.
    ERR_clear_error();
    return valid ? PackageCheck::SignatureCheck::Verified : PackageCheck::SignatureCheck::Mismatch;
}

// True when the signature verifies over data with the PEM public key; otherwise false with why.
bool VerifySignature(const QByteArray& data, const QByteArray& signature, const QByteArray& pem,
    const QString& keyFile, QString& reason)
{
    switch (CheckWithPem(data, signature, pem)) {
    case PackageCheck::SignatureCheck::Verified:
        return true;
    case PackageCheck::SignatureCheck::KeyUnreadable:
        reason = QStringLiteral("the public key %1 cannot be read").arg(keyFile);
        return false;
    default:
        reason = QStringLiteral("its signature does not verify with the public key %1").arg(keyFile);
        return false;
    }
}

} // namespace

// Parses both texts before setting anything: one bad text gives back the digest as constructed,
// never one with only a single field filled in.
PackageCheck::Digest PackageCheck::Digest::FromText(const QString& bytes, const QString& sha256)
{
    Digest digest;
    const QString length = bytes.trimmed();
    const QString hex = sha256.trimmed();
    // Digits are checked one by one because toLongLong would also take a sign, as in "+5" or "-5".
    // Its ok flag is still needed for overflow: 9223372036854775808 is all digits but one too
    // large for qint64.
    bool numeric = !length.isEmpty();
    for (const QChar c : length)
        numeric = numeric && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A SHA-256 digest is 32 bytes, hence 64 hex digits. Each one is checked here because
    // QByteArray::fromHex skips characters it does not know instead of failing, which would give a
    // shorter digest.
    bool hexadecimal = hex.size() == 64;
    for (const QChar c : hex)
        hexadecimal = hexadecimal && QStringLiteral("0123456789abcdefABCDEF").contains(c);
    bool ok = false;
    const qint64 value = length.toLongLong(&ok);
    if (!numeric || !ok || !hexadecimal)
        return digest;
    digest.bytes = value;
    digest.sha256 = QByteArray::fromHex(hex.toLatin1());
    return digest;
}

bool PackageCheck::IsSecureAddress(const QUrl& address, QString& error)
{
    if (address.isValid() && address.scheme() == QLatin1String("https") && !address.host().isEmpty())
        return true;
    error = QStringLiteral("%1 is not an HTTPS address: updates are taken only over HTTPS").arg(address.toString());
    return false;
}

// Runs the checks from cheap to costly and stops at the first that fails, whose reason goes into
// the one refusal text at the end. True is returned only from inside the branch that has read the
// package.
bool PackageCheck::Verify(const QString& packageFile, const QString& name, const Digest& digest,
    const QString& signatureFile, const QString& publicKeyFile, QString& error)
{
    QString reason;
    const qint64 size = QFileInfo(packageFile).size();
    QByteArray data, signature, pem;
    // The order matters: QFileInfo gives a missing file the size 0, so existence is tested before
    // the length, or the user would read about a wrong length. A file of the wrong length is
    // refused without being loaded into memory.
    if (!digest.IsSet()) {
        reason = LanguageTable::Pick("l'elenco degli aggiornamenti non ne indica una lunghezza e un'impronta SHA-256 valide", "the update list gives no valid length and SHA-256 digest for it");
    } else if (!QFileInfo(packageFile).isFile()) {
        reason = LanguageTable::Pick("manca", "it is missing");
    } else if (size != digest.bytes) {
        reason = LanguageTable::Pick("ha %1 byte dove l'elenco degli aggiornamenti ne indica %2", "it has %1 bytes where the update list gives %2").arg(size).arg(digest.bytes);
    } else if (ReadWhole(packageFile, data, reason)) {
        // The digest and the signature are both checked over the same bytes in memory, not over a
        // second read of the file. In the last branch ReadWhole and VerifySignature fill in the
        // reason themselves, so a failure there just falls through to the refusal.
        if (QCryptographicHash::hash(data, QCryptographicHash::Sha256) != digest.sha256)
            reason = LanguageTable::Pick("la sua impronta SHA-256 differisce da quella indicata nell'elenco degli aggiornamenti", "its SHA-256 digest differs from the one the update list gives");
        else if (publicKeyFile.isEmpty())
            return true;
        else if (!QFileInfo(signatureFile).isFile())
            reason = LanguageTable::Pick("non ha la firma %1", "it has no signature %1").arg(QFileInfo(signatureFile).fileName());
        else if (ReadWhole(signatureFile, signature, reason) && ReadWhole(publicKeyFile, pem, reason)
            && VerifySignature(data, signature, pem, publicKeyFile, reason))
            return true;
    }
    // The two-argument arg replaces both places in one pass, so a "%2" inside the package name is
    // left as it is.
    error = LanguageTable::Pick("%1: il pacchetto è rifiutato: %2", "%1: the package is refused: %2").arg(name, reason);
    return false;
}

PackageCheck::SignatureCheck PackageCheck::CheckSignature(
    const QByteArray& data, const QByteArray& signature, const QString& publicKeyFile)
{
    QByteArray pem;
    QString reason;
    // A key file that cannot be opened and one that holds no PEM public key give the same result;
    // the reason text is dropped.
    if (!ReadWhole(publicKeyFile, pem, reason))
        return SignatureCheck::KeyUnreadable;
    return CheckWithPem(data, signature, pem);
}

bool PackageCheck::KeyBeside(const QString& settingsFile, const QString& name, QString& path, QString& error)
{
    // The path stays empty both when no key is named (true) and when the name is refused (false).
    // Callers have to look at the return value before they take an empty path as "no key".
    path.clear();
    const QString value = name.trimmed();
    if (value.isEmpty())
        return true;
    const QDir folder = QFileInfo(settingsFile).absoluteDir();
    QString text = value;
    // Backslashes become slashes so that keys\pub.pem works on every platform, and so that the
    // split below sees each part of the path.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // ".." counts only as a whole part of the path: "keys/../pub.pem" is refused, "pub..pem" is
    // not.
    const bool plain = !QDir::isAbsolutePath(text) && !text.split(QLatin1Char('/')).contains(QStringLiteral(".."));
    const QString candidate = folder.filePath(text);
    // Canonical paths have their links resolved, so a link in the folder that points outside it is
    // caught. The slash added to the root keeps a neighbour out: for /opt/app, the file
    // /opt/app2/pub.pem does not match. A target that does not exist resolves to an empty path,
    // which passes this test and is refused by the next one.
    const QString root = folder.canonicalPath();
    const QString resolved = QFileInfo(candidate).canonicalFilePath();
    if (!plain || (!resolved.isEmpty() && !resolved.startsWith(root + QLatin1Char('/')))) {
        error = QStringLiteral("%1: the PublicKey \"%2\" lies outside the folder %3; nothing is installed until it names a "
                               "file of that folder")
                    .arg(settingsFile, value, QDir::toNativeSeparators(folder.absolutePath()));
        return false;
    }
    // The key is read through the place checked here: a name that leads nowhere yet (a missing file,
    // a link to nothing) could be made to lead anywhere later.
    if (resolved.isEmpty() || !QFileInfo(resolved).isFile()) {
        error = QStringLiteral("%1: the PublicKey \"%2\" names no file of the folder %3; nothing is installed until it does")
                    .arg(settingsFile, value, QDir::toNativeSeparators(folder.absolutePath()));
        return false;
    }
    // The resolved path is handed out, not the configured name, so a link changed later does not
    // redirect the key.
    path = resolved;
    return true;
}

} // namespace Older
