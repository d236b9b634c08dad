#include "programs/suite/PackageFetch.h"

#include "programs/older/PackageCheck.h"
#include "programs/suite/Transfer.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdateOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace Suite {

namespace {

QString SignaturePath(const QString& file) { return file + QLatin1String(Older::PackageCheck::kSignatureSuffix); }

bool Verify(const QString& file, const QString& name, const PackageObject& object, const UpdateOptions& options,
    QString& error)
{
    if (Older::PackageCheck::Verify(file, name, object.digest, SignaturePath(file), options.PublicKey(), error))
        return true;
    QFile::remove(file);
    QFile::remove(SignaturePath(file));
    return false;
}

bool Save(const QString& file, const QByteArray& body, QString& error)
{
    QSaveFile out(file);
    if (QDir().mkpath(QFileInfo(file).path()) && out.open(QIODevice::WriteOnly) && out.write(body) == body.size() && out.commit())
        return true;
    error = QStringLiteral("%1: %2").arg(file, out.errorString());
    return false;
}

} // namespace

bool PackageFetch::Fetch(Transfer& transfer, const QString& base, const PackageObject& object, const UpdateOptions& options,
    const QString& file, QString& error)
{
    const QString address = base + object.zipFile;
    if (!object.digest.IsSet())
        return Verify(file, address, object, options, error);
    QByteArray body;
    transfer.SetSizeLimit(object.digest.bytes);
    bool fetched = transfer.Get(QUrl(address), body, error) && Save(file, body, error);
    if (fetched && !options.PublicKey().isEmpty()) {
        transfer.SetSizeLimit(kSignatureLimit);
        QString reason;
        fetched = transfer.Get(QUrl(SignaturePath(address)), body, reason) && Save(SignaturePath(file), body, reason);
        if (!fetched)
            error = QStringLiteral("%1: the package is refused: it has no signature %2 (%3)")
                        .arg(address, QFileInfo(SignaturePath(file)).fileName(), reason);
    }
    transfer.SetSizeLimit(-1);
    if (!fetched) {
        QFile::remove(file);
        return false;
    }
    return Verify(file, address, object, options, error);
}

bool PackageFetch::Check(const QString& file, const PackageObject& object, const UpdateOptions& options, QString& error)
{
    return Older::PackageCheck::Verify(file, QDir::toNativeSeparators(file), object.digest, SignaturePath(file),
        options.PublicKey(), error);
}

} // namespace Suite
