#include "PackageCheckFuzzTarget.h"

#include "programs/older/PackageCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ZelkTest {

namespace {

// Test keys only, made for these seeds.
const char* const kPublicKeys[] = {
    "",
    "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VwAyEAt0F3uy3QgST5+0yjzkBct5coSgChMZi7motyQ0DPG58=\n-----END PUBLIC KEY-----\n",
    "-----BEGIN PUBLIC KEY-----\nMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAErpCWnMaedE/q7qLZoCxYWQEKQfKT\n"
    "xEpZTekOZYpKra1L3OjkVGIdoc8ioNbelwiFIm12h1UxnVR+9j91vnMleQ==\n-----END PUBLIC KEY-----\n",
};
const char* const kPrivateKeys[] = {
    "",
    "-----BEGIN PRIVATE KEY-----\nMC4CAQAwBQYDK2VwBCIEIEOULI+NH3xvh/s7a9kRlK9pbw+emyJ925vI0p0m1i7K\n-----END PRIVATE KEY-----\n",
    "-----BEGIN PRIVATE KEY-----\nMIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgJhzMvYMs49HIfyqO\n"
    "f6twEr9v1ME7nwzgoxJxK08r052hRANCAASukJacxp50T+ruotmgLFhZAQpB8pPE\n"
    "SllN6Q5likqtrUvc6ORUYh2hzyKg1t6XCIUibXaHVTGdVH72P3W+cyV5\n-----END PRIVATE KEY-----\n",
};

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

const QByteArray kFuzzPackage = QByteArrayLiteral("PK\x05\x06 an update package");

QByteArray FuzzPrivateKey(int index) { return kPrivateKeys[index]; }
QByteArray FuzzPublicKey(int index) { return kPublicKeys[index]; }

bool FuzzPackageCheck(const std::uint8_t* data, std::size_t size)
{
    // Memory-backed where the system has it: each run writes the signature file.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/package-check-XXXXXX")
                                                                         : QDir::temp().filePath(QStringLiteral("package-check-XXXXXX")));
    static const bool placed = folder.isValid() && Write(folder.filePath(QStringLiteral("package.zip")), kFuzzPackage)
        && Write(folder.filePath(QStringLiteral("key1.pem")), kPublicKeys[1]) && Write(folder.filePath(QStringLiteral("key2.pem")), kPublicKeys[2]);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (bytes.isEmpty() || !placed)
        return true;
    const int key = static_cast<unsigned char>(bytes[0]) % 3;
    const int first = bytes.indexOf('\n', 1);
    const int second = first < 0 ? -1 : bytes.indexOf('\n', first + 1);
    const QString length = QString::fromLatin1(bytes.mid(1, first < 0 ? -1 : first - 1));
    const QString sha256 = first < 0 ? QString() : QString::fromLatin1(bytes.mid(first + 1, second < 0 ? -1 : second - first - 1));
    const QByteArray signature = second < 0 ? QByteArray() : bytes.mid(second + 1);

    const Older::PackageCheck::Digest digest = Older::PackageCheck::Digest::FromText(length, sha256);
    if (digest.IsSet() != (digest.bytes >= 0) || (digest.IsSet() && (digest.bytes != length.trimmed().toLongLong()
            || digest.sha256.toHex() != sha256.trimmed().toLower().toLatin1())))
        return false;

    const QString package = folder.filePath(QStringLiteral("package.zip"));
    const QString signatureFile = package + QLatin1String(Older::PackageCheck::kSignatureSuffix);
    const QString publicKey = key == 0 ? QString() : folder.filePath(QStringLiteral("key%1.pem").arg(key));
    if (!Write(signatureFile, signature))
        return true;
    QString error;
    const bool passed = Older::PackageCheck::Verify(package, QStringLiteral("package.zip"), digest, signatureFile, publicKey, error);
    const bool matches = digest.bytes == kFuzzPackage.size()
        && digest.sha256 == QCryptographicHash::hash(kFuzzPackage, QCryptographicHash::Sha256);
    if (passed)
        return matches && error.isEmpty();
    // A package with the list's digest and no key asked for passes; a refusal names the package.
    return !(matches && key == 0) && error.startsWith(QStringLiteral("package.zip: the package is refused: "));
}

} // namespace ZelkTest
