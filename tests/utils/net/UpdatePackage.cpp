/*
 * Produces package metadata, keys and detached signatures for update tests by hashing files with
 * Qt and running the openssl program. Keys come first: the private key file written beside the
 * returned public one is what the signing functions take. Signing a list builds on signing a
 * package, through a temporary file that joins the terms and the list.
 */
#include "utils/net/UpdatePackage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace ZelkTest {

namespace {

// True only for a normal exit with code 0 within 60 seconds; an openssl that cannot be started
// also gives false.
bool Run(const QStringList& arguments)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

// An unreadable file gives the same empty result as an empty one, so the callers that hash it then
// report length 0 and the digest of no data.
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
    // Any kind other than "rsa" or "ec" falls through to Ed25519.
    if (kind == QLatin1String("rsa"))
        generate << QStringLiteral("-algorithm") << QStringLiteral("RSA") << QStringLiteral("-pkeyopt") << QStringLiteral("rsa_keygen_bits:2048");
    else if (kind == QLatin1String("ec"))
        generate << QStringLiteral("-algorithm") << QStringLiteral("EC") << QStringLiteral("-pkeyopt") << QStringLiteral("ec_paramgen_curve:P-256");
    else
        generate << QStringLiteral("-algorithm") << QStringLiteral("ED25519");
    // The public key is derived from the private key file, so generation has to succeed first.
    if (!Run(generate) || !Run({ QStringLiteral("pkey"), QStringLiteral("-in"), key, QStringLiteral("-pubout"), QStringLiteral("-out"), pub }))
        return QString();
    return pub;
}

bool SignPackage(const QString& privateKey, const QString& file, bool ed25519)
{
    const QString signature = file + QStringLiteral(".sig");
    // Ed25519 signs the message itself rather than a digest made beforehand, hence -rawin here and
    // no -sha256.
    if (ed25519)
        return Run({ QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"), privateKey,
            QStringLiteral("-in"), file, QStringLiteral("-out"), signature });
    return Run({ QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), privateKey, QStringLiteral("-out"), signature, file });
}

bool SignList(const QString& privateKey, const QString& list, const ListTerms& terms, bool ed25519)
{
    const QString time = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'");
    // These exact bytes are both signed and written to the signature file, so the two cannot
    // differ. Times are converted to UTC first because the format appends a literal Z: 14:00 at
    // UTC+2 becomes 12:00:00Z.
    const QByteArray head = "Channel: " + terms.channel.toLatin1() + "\nIssued: " + terms.issued.toUTC().toString(time).toLatin1()
        + "\nExpires: " + terms.expires.toUTC().toString(time).toLatin1() + "\n";
    // What a maker signs: the lines above followed by the list, as the updater reads them back.
    const QString whole = list + QStringLiteral(".signed");
    QFile joined(whole);
    if (!joined.open(QIODevice::WriteOnly) || joined.write(head + ReadWhole(list)) < 0)
        return false;
    // Closing flushes the buffered bytes before openssl reads the file by name.
    joined.close();
    if (!SignPackage(privateKey, whole, ed25519))
        return false;
    const QByteArray signature = ReadWhole(whole + QStringLiteral(".sig"));
    QFile::remove(whole);
    QFile::remove(whole + QStringLiteral(".sig"));
    QFile out(list + QStringLiteral(".sig"));
    return !signature.isEmpty() && out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && out.write(head + "Signature: " + signature.toBase64() + "\n") > 0;
}

ListTerms ListTerms::Current(const QString& channel, qint64 issuedDaysAgo)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime issued = now.addDays(-issuedDaysAgo);
    // Whole seconds, as the signature file writes them.
    const QDateTime whole = QDateTime::fromSecsSinceEpoch(issued.toSecsSinceEpoch(), Qt::UTC);
    // Expiry counts from now, not from the issue time: a list issued 10 days ago spans 40 days.
    return { channel, whole, now.addDays(30) };
}

} // namespace ZelkTest
