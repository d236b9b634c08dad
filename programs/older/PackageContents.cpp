/*
 * Refuses an archive whose entries would land on a protected path, working from its listing.
 * Protected paths and entry destinations go through the same resolving walk, so that both sides
 * are compared as the places they reach after links. The first match ends the check with an error.
 */
#include "programs/older/PackageContents.h"

#include "programs/older/LanguageTable.h"
#include "programs/older/ZipArchive.h"

#include <QDir>
#include <QFileInfo>

namespace Older {

// Climbs until something exists, collecting the missing names, then resolves what exists and puts
// the names back: for /a/new/x with only /a there, head ends as /a and the tail as new, x.
QString PackageContents::RealPlace(const QString& path)
{
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList tail;
    // A link that leads nowhere is followed too: writing through it would create its target.
    for (int hops = 0; hops < 64; ++hops) {
        const QFileInfo info(head);
        if (info.exists())
            break;
        if (info.isSymLink()) {
            head = QDir::cleanPath(QFileInfo(info.absolutePath(), info.symLinkTarget()).absoluteFilePath());
            continue;
        }
        const QString parent = info.absolutePath();
        // The root is its own parent, so the climb ends there.
        if (parent == head)
            break;
        tail.prepend(info.fileName());
        head = parent;
    }
    const QString real = QFileInfo(head).canonicalFilePath();
    QString place = real.isEmpty() ? head : real;
    for (const QString& part : tail)
        place += (place.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + part;
    return place;
}

bool PackageContents::KeepsProtected(const QString& archive, const QString& name, const QString& targetFolder,
    const QStringList& protectedPaths, QString& error)
{
    QStringList files, folders;
    if (!ZipArchive::List(archive, files, error, &folders))
        return false;
    QStringList guarded;
    // The walk cleans away a final slash, so it is put back: it is what marks a folder from here
    // on.
    for (const QString& path : protectedPaths)
        if (!path.isEmpty())
            guarded << RealPlace(path) + (path.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
    // Compared without case: on a folder that ignores it (a shared or removable disk), "QT.CONF" is
    // "qt.conf". A folder entry of a protected file's name would stand in the file's place.
    const auto lands = [](const QString& place, const QString& kept) {
        // The added slash makes a folder /k/ match /k itself and /k/a, but not /k2.
        return kept.endsWith(QLatin1Char('/')) ? (place + QLatin1Char('/')).startsWith(kept, Qt::CaseInsensitive)
                                               : place.compare(kept, Qt::CaseInsensitive) == 0;
    };
    QStringList entries = files;
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            entries << folder + QLatin1Char('/');
    for (const QString& file : entries) {
        const QString place = RealPlace(QDir(targetFolder).filePath(file));
        for (const QString& kept : guarded) {
            if (lands(place, kept)) {
                error = LanguageTable::Pick("%1: il pacchetto è rifiutato: contiene %2, che nessun pacchetto può sostituire",
                    "%1: the package is refused: it holds %2, which no package may replace")
                            .arg(name, file);
                return false;
            }
        }
    }
    return true;
}

} // namespace Older
