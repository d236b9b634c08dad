#pragma once

#include <QString>
#include <QStringList>

namespace Older {

// Unpacks the zip archives of the update service: stored and deflated entries, checked against their
// CRC. An archive with any entry that would land outside the target folder (an absolute name, a ".."
// part, a symbolic link) or that cannot be read whole is refused before anything is written.
class ZipArchive {
public:
    // Writes every entry below targetFolder (replacing files of the same name) and lists the written
    // files' paths relative to it. False with the reason, naming the archive, on any failure.
    static bool Extract(const QString& archivePath, const QString& targetFolder, QStringList& written,
        QString& error);
    // Packs the files, named relative to baseFolder, deflated and stored under those relative names;
    // the archive is replaced as a whole only when every file was read. False with the reason.
    static bool Create(const QString& archivePath, const QString& baseFolder, const QStringList& relativeFiles,
        QString& error);
};

} // namespace Older
