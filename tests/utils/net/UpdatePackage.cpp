#include "utils/net/UpdatePackage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace ZelkTest {

namespace {

bool Run(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QByteArray PackageListKeys(const QString& packageFile)
{
    const QByteArray bytes = ReadWhole(packageFile);
    return "Bytes=" + QByteArray::number(bytes.size()) + "\r\nSha256="
        + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + "\r\n";
}

QByteArray PackageReplyFields(const QString& packageFile)
{
    const QByteArray bytes = ReadWhole(packageFile);
    return QByteArray::number(bytes.size()) + ';' + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString MakeSigningKey(const QString& folder, const QString& name, const QString& kind)
{
    const QString key = QDir(folder).filePath(name + QStringLiteral(".pem"));
    const QString pub = QDir(folder).filePath(name + QStringLiteral(".pub.pem"));
    QStringList generate { QStringLiteral("genpkey"), QStringLiteral("-out"), key };
    if (kind == QLatin1String("rsa"))
        generate << QStringLiteral("-algorithm") << QStringLiteral("RSA") << QStringLiteral("-pkeyopt") << QStringLiteral("rsa_keygen_bits:2048");
    else if (kind == QLatin1String("ec"))
        generate << QStringLiteral("-algorithm") << QStringLiteral("EC") << QStringLiteral("-pkeyopt") << QStringLiteral("ec_paramgen_curve:P-256");
    else
        generate << QStringLiteral("-algorithm") << QStringLiteral("ED25519");
    if (!Run(generate) || !Run({ QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"), QStringLiteral("-out"), pub }))
        return QString();
    return pub;
}

bool SignPackage(const QString& privateKey, const QString& file, bool ed25519)
{
    const QString signature = file + QStringLiteral(".sig");
    if (ed25519)
        return Run({ QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"), privateKey,
            QStringLiteral("-in"), file, QStringLiteral("-out"), signature });
    return Run({ QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), privateKey, QStringLiteral("-out"), signature, file });
}

} // namespace ZelkTest
