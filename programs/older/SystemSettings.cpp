/*
 * Looks a key up in a fixed order of system-wide ini files and returns the first non-empty value.
 * Files builds the candidates, IsTrusted checks owner and write permissions, and Read joins the
 * two, reading the disk anew on each call.
 */
#include "programs/older/SystemSettings.h"

#include "programs/older/IniFile.h"
#include "zelk/utils/Log.h"

#include <QDir>
#include <QFileInfo>

namespace Older {

QStringList SystemSettings::Files()
{
    // The system folder always counts: a user's $XDG_CONFIG_DIRS may add folders, never hide it.
    QStringList folders { QStringLiteral("/etc/xdg") };
    // Relative entries are dropped and paths cleaned before comparing: "/etc/xdg/:conf:/opt/x"
    // adds only "/opt/x".
    for (const QString& folder : qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder) && !folders.contains(QDir::cleanPath(folder)))
            folders << QDir::cleanPath(folder);
    QStringList files;
    for (const QString& folder : folders)
        files << QDir(folder).filePath(QStringLiteral("TByx/Byx.ini"));
    return files;
}

bool SystemSettings::IsTrusted(const QString& file, QString& reason)
{
    // The file and its folder: whoever may write either could enforce, or lift, what the file says.
    for (const QString& path : { file, QFileInfo(file).absolutePath() }) {
        const QFileInfo info(path);
        const QFileDevice::Permissions mode = info.permissions();
        // Group write is accepted for group 0 alone: mode 0664 passes as root:root and fails as
        // root:users.
        const bool groupWrites = (mode & QFileDevice::WriteGroup) && info.groupId() != 0;
        if (info.ownerId() != 0 || groupWrites || (mode & QFileDevice::WriteOther)) {
            reason = QStringLiteral("%1 is refused: %2 may be written by others than root").arg(file, path);
            return false;
        }
    }
    return true;
}

QString SystemSettings::Read(const QString& section, const QString& key)
{
    for (const QString& file : Files()) {
        if (!QFileInfo(file).isFile())
            continue;
        QString reason;
        if (!IsTrusted(file, reason)) {
            Zelk::Utils::Log("SystemSettings: %s", qPrintable(reason));
            continue;
        }
        const QString value = IniFile::Read(file, section, key);
        // An empty value does not end the search, so a later file can still set the key.
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace Older
