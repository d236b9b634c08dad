// The seeds of the update package check's fuzz target, from the package maker's own tools: the list's
// length and digest of the package, and signatures openssl makes with the target's test keys.
#include "PackageCheckFuzzTarget.h"

#include "programs/older/PackageCheck.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "utils/net/UpdatePackage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(PackageCheckFuzzSeeds, CheckKeepsItsPromises)
{
    ZelkTest::TempDir dir;
    const QString package = dir.WriteFile(QStringLiteral("package.zip"), ZelkTest::kFuzzPackage);
    const QByteArray length = QByteArray::number(ZelkTest::kFuzzPackage.size());
    const QByteArray hex = QCryptographicHash::hash(ZelkTest::kFuzzPackage, QCryptographicHash::Sha256).toHex();
    const Older::PackageCheck::Digest digest = Older::PackageCheck::Digest::FromText(QString::fromLatin1(length), QString::fromLatin1(hex));
    // Signed by openssl with the target's test key: the check lets it through with that key alone.
    auto signature = [&](int key) {
        const QString privateKey = dir.WriteFile(QStringLiteral("key%1.pem").arg(key), ZelkTest::FuzzPrivateKey(key));
        const QString signatureFile = package + QStringLiteral(".sig");
        QFile::remove(signatureFile);
        EXPECT_TRUE(ZelkTest::SignPackage(privateKey, package, key == 1));
        QString error;
        EXPECT_TRUE(Older::PackageCheck::Verify(package, QStringLiteral("package.zip"), digest, signatureFile,
            dir.WriteFile(QStringLiteral("public%1.pem").arg(key), ZelkTest::FuzzPublicKey(key)), error))
            << error.toStdString();
        EXPECT_FALSE(Older::PackageCheck::Verify(package, QStringLiteral("package.zip"), digest, signatureFile,
            dir.WriteFile(QStringLiteral("public%1.pem").arg(3 - key), ZelkTest::FuzzPublicKey(3 - key)), error));
        return ZelkTest::ReadAll(signatureFile);
    };
    auto input = [](char key, const QByteArray& bytes, const QByteArray& sha256, const QByteArray& signed_) {
        return QByteArray(1, key) + bytes + '\n' + sha256 + '\n' + signed_;
    };
    const QByteArray seeds[] = {
        input(0, length, hex, QByteArray()),
        input(0, length, hex.toUpper(), QByteArray()),
        input(0, length, QByteArray(64, 'f'), QByteArray()),
        input(0, "12", hex, QByteArray()),
        input(1, length, hex, signature(1)),
        input(2, length, hex, signature(2)),
        input(1, length, hex, signature(2)),
        input(2, length, hex, QByteArray(72, '\x30')),
        input(0, " -1 ", hex.left(63) + 'z', QByteArray()),
        input(0, "99999999999999999999999", hex, QByteArray()),
    };
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/packagecheck")));
    }
    int index = 0;
    for (const QByteArray& seed : seeds) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(ZelkTest::FuzzPackageCheck(reinterpret_cast<const std::uint8_t*>(seed.constData()), std::size_t(seed.size())));
        if (!folder.isEmpty()) {
            QFile file(folder + QStringLiteral("/packagecheck/seed-%1").arg(index));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(seed);
        }
        ++index;
    }
}

} // namespace

TEST(PackageCheckTest, AKeyThatCannotBeReadRefusesThePackageByName)
{
    ZelkTest::TempDir dir;
    const QString package = dir.WriteFile(QStringLiteral("package.zip"), ZelkTest::kFuzzPackage);
    const QString signatureFile = dir.WriteFile(QStringLiteral("package.zip.sig"), "signature");
    const Older::PackageCheck::Digest digest = Older::PackageCheck::Digest::FromText(
        QString::number(ZelkTest::kFuzzPackage.size()), QString::fromLatin1(QCryptographicHash::hash(ZelkTest::kFuzzPackage, QCryptographicHash::Sha256).toHex()));
    const std::pair<QString, const char*> cases[] = {
        { dir.WriteFile(QStringLiteral("garbage.pem"), "-----BEGIN PUBLIC KEY-----\nnot base64\n-----END PUBLIC KEY-----\n"), "cannot be read" },
        { dir.FilePath(QStringLiteral("missing.pem")), "missing.pem" },
    };
    for (const auto& [key, reason] : cases) {
        SCOPED_TRACE(reason);
        QString error;
        EXPECT_FALSE(Older::PackageCheck::Verify(package, QStringLiteral("https://example.org/package.zip"), digest, signatureFile, key, error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("https://example.org/package.zip: the package is refused: ")) && error.contains(QString::fromLatin1(reason)))
            << error.toStdString();
    }
}
