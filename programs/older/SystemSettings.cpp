#include "programs/older/SystemSettings.h"

#include "programs/older/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace Older {

QStringList SystemSettings::Files()
{
    // The system folder always counts: a user's $XDG_CONFIG_DIRS may add folders, never hide it.
    QStringList folders { QStringLiteral("/etc/xdg") };
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder) && !folders.contains(QDir::cleanPath(folder)))
            folders << QDir::cleanPath(folder);
    QStringList files;
    for (const QString& folder : folders)
        files << QDir(folder).filePath(QStringLiteral("TByx/Byx.ini"));
    return files;
}

QString SystemSettings::Read(const QString& section, const QString& key)
{
    for (const QString& file : Files()) {
        if (!QFileInfo(file).isFile())
            continue;
        const QString value = IniFile::Read(file, section, key);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace Older
