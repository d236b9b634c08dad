#include "programs/older/PackageContents.h"

#include "programs/older/LanguageTable.h"
#include "programs/older/ZipArchive.h"

#include <QDir>
#include <QFileInfo>

namespace Older {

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
    QStringList files;
    if (!ZipArchive::List(archive, files, error))
        return false;
    QStringList guarded;
    for (const QString& path : protectedPaths)
        if (!path.isEmpty())
            guarded << RealPlace(path) + (path.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString());
    for (const QString& file : files) {
        const QString place = RealPlace(QDir(targetFolder).filePath(file));
        for (const QString& kept : guarded) {
            if (kept.endsWith(QLatin1Char('/')) ? (place + QLatin1Char('/')).startsWith(kept) : place == kept) {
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
