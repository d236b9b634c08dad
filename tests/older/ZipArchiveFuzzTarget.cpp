#include "OlderFuzzTargets.h"

#include "programs/older/ZipArchive.h"
#include "tests/support/FuzzFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace ZelkTest {

// Patient archives, update packages and backups: a refused archive writes nothing and says why; an
// unpacked one writes exactly the files it lists, each once, all below the target folder, and its
// directory alone lists the same files.
bool FuzzZipArchive(const std::uint8_t* data, std::size_t size)
{
    const QString archive = WriteFuzzFile(QStringLiteral("archive.zip"), FuzzBytes(data, size));
    QTemporaryDir target(FuzzScratchFolder() + QStringLiteral("/target-XXXXXX"));
    if (!target.isValid())
        return true;
    QStringList written;
    QString error;
    const bool extracted = Older::ZipArchive::Extract(archive, target.path(), written, error);
    QString comment, commentError;
    Older::ZipArchive::ReadComment(archive, comment, commentError);
    // The list read from the directory alone names what the unpacking wrote.
    QStringList listed;
    QString listError;
    const bool read = Older::ZipArchive::List(archive, listed, listError);
    if (extracted && (!read || listed != written || QStringList(written).removeDuplicates() != 0))
        return false;

    QSet<QString> found;
    QDirIterator it(target.path(), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).isSymLink())
            return false;
        found.insert(QDir(target.path()).relativeFilePath(path));
    }
    if (!extracted)
        return found.isEmpty() && !error.isEmpty();
    const QString root = QDir(target.path()).canonicalPath() + QLatin1Char('/');
    for (const QString& name : written) {
        const QString canonical = QFileInfo(QDir(target.path()).filePath(name)).canonicalFilePath();
        if (!canonical.startsWith(root) || !found.contains(QDir(target.path()).relativeFilePath(canonical)))
            return false;
    }
    return found.size() <= written.size();
}

} // namespace ZelkTest
