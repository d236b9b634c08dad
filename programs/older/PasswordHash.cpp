/*
 * Turns a password into a self-describing text and checks typed passwords against it. Making and
 * checking share one derivation; the salt and round count are read back from the stored text, so
 * digests with another count than the current one still match.
 */
#include "programs/older/PasswordHash.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Older {

namespace {

const QString kMark = QStringLiteral("pbkdf2-sha256$");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Beyond this a stored digest would make every check hang.
constexpr int kMostRounds = 10000000;

// Empty when the derivation fails, which both callers test before using the key.
QByteArray Derive(const QString& password, const QByteArray& salt, int rounds)
{
    const QByteArray bytes = password.toUtf8();
    QByteArray key(kKeyBytes, 0);
    if (PKCS5_PBKDF2_HMAC(bytes.constData(), bytes.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
            salt.size(), rounds, EVP_sha256(), key.size(), reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        return QByteArray();
    return key;
}

} // namespace

QString PasswordHash::Make(const QString& password)
{
    QByteArray salt(kSaltBytes, 0);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        return QString();
    const QByteArray key = Derive(password, salt, kRounds);
    if (key.isEmpty())
        return QString();
    return kMark + QString::number(kRounds) + QLatin1Char('$') + QString::fromLatin1(salt.toHex()) + QLatin1Char('$')
        + QString::fromLatin1(key.toHex());
}

bool PasswordHash::IsHash(const QString& stored) { return stored.startsWith(kMark); }

bool PasswordHash::Matches(const QString& stored, const QString& typed)
{
    if (!IsHash(stored))
        return false;
    // The mark ends in the separator, so a well-formed rest splits into exactly three parts; any
    // other count leaves ok false.
    const QStringList parts = stored.mid(kMark.size()).split(QLatin1Char('$'));
    bool ok = false;
    const int rounds = parts.size() == 3 ? parts[0].toInt(&ok) : 0;
    if (!ok || rounds < 1 || rounds > kMostRounds)
        return false;
    // fromHex skips characters that are not hex digits instead of failing, so the length of the
    // result has to be tested.
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray key = Derive(typed, salt, rounds);
    // Both lengths are settled first, since the comparison reads 32 bytes from each.
    return !salt.isEmpty() && expected.size() == kKeyBytes && key.size() == kKeyBytes
        && CRYPTO_memcmp(key.constData(), expected.constData(), kKeyBytes) == 0;
}

} // namespace Older
