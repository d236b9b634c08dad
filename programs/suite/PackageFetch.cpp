#include "programs/suite/PackageFetch.h"

#include "programs/older/PackageCheck.h"
#include "programs/older/SignedList.h"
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

// A PublicKey that leads out of the settings folder stops every install: it is not taken as "no key".
bool KeyUsable(const UpdateOptions& options, QString& error)
{
    error = options.PublicKeyError();
    return error.isEmpty();
}

bool Verify(const QString& file, const QString& name, const PackageObject& object, const UpdateOptions& options,
    QString& error)
{
    if (KeyUsable(options, error)
        && Older::PackageCheck::Verify(file, name, object.digest, SignaturePath(file), options.PublicKey(), error))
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
        transfer.SetSizeLimit(Older::PackageCheck::kSignatureLimit);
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
    return KeyUsable(options, error)
        && Older::PackageCheck::Verify(file, QDir::toNativeSeparators(file), object.digest, SignaturePath(file),
            options.PublicKey(), error);
}

bool PackageFetch::FetchList(Transfer& transfer, const QString& base, const UpdateOptions& options, const QString& listPath,
    QString& error)
{
    if (!KeyUsable(options, error))
        return false;
    const QString address = base + QLatin1String(UpdateModule::kListName);
    QByteArray list, signature;
    transfer.SetSizeLimit(kListLimit);
    bool fetched = transfer.Get(QUrl(address), list, error);
    const QString key = options.PublicKey();
    if (fetched && !key.isEmpty()) {
        QString reason;
        transfer.SetSizeLimit(Older::PackageCheck::kSignatureLimit);
        if (!transfer.Get(QUrl(SignaturePath(address)), signature, reason))
            signature.clear();
        fetched = Older::SignedList::Verify(list, signature, address, QLatin1String(UpdateOptions::kListChannel), key,
            UpdateOptions::SeenListsFile(), error);
        if (!fetched && !reason.isEmpty())
            error += QStringLiteral(" (%1)").arg(reason);
    }
    transfer.SetSizeLimit(-1);
    QFile::remove(SignaturePath(listPath));
    return fetched && UpdateModule::SaveList(list, listPath, error)
        && (key.isEmpty() || Save(SignaturePath(listPath), signature, error));
}

bool PackageFetch::CheckList(const QString& listPath, const UpdateOptions& options, QString& error)
{
    if (!KeyUsable(options, error))
        return false;
    const QString key = options.PublicKey();
    if (key.isEmpty())
        return true;
    QFile list(listPath), signature(SignaturePath(listPath));
    if (!list.open(QIODevice::ReadOnly) || list.size() > kListLimit + 2) {
        error = QStringLiteral("%1: refused: it cannot be read or is longer than a package list").arg(listPath);
        return false;
    }
    // The saved copy is the signed text and the line break SaveList added.
    QByteArray text = list.readAll();
    if (text.endsWith("\r\n"))
        text.chop(2);
    const QByteArray signatureBytes = signature.open(QIODevice::ReadOnly) ? signature.read(Older::PackageCheck::kSignatureLimit) : QByteArray();
    return Older::SignedList::Verify(text, signatureBytes, QDir::toNativeSeparators(listPath),
        QLatin1String(UpdateOptions::kListChannel), key, UpdateOptions::SeenListsFile(), error);
}

} // namespace Suite
