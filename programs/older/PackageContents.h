#pragma once

#include <QString>
#include <QStringList>

namespace Older {

// The files no update package may write: the public key that checks the packages and lists, the
// settings that name it, the record of the lists taken and the updater's own program, so that a
// package cannot replace the checks that verify the next one. Checked on the archive's directory
// before anything of it is unpacked.
class PackageContents {
public:
    // False with the reason, naming the package and the entry, when a file or folder entry of the
    // archive unpacked below targetFolder would land on one of protectedPaths (files, or folders given
    // with a final "/" and everything below them), compared without case by the places they resolve
    // to through links.
    static bool KeepsProtected(const QString& archive, const QString& name, const QString& targetFolder,
        const QStringList& protectedPaths, QString& error);
    // Where a path leads: its deepest existing folder resolved through links, the rest as written.
    static QString RealPlace(const QString& path);
};

} // namespace Older
