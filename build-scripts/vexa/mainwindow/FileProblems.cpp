/*
 * Turns a path that cannot be read, or holds nothing, into a translated reason the user can be
 * shown.
 */
#include "mainwindow/FileProblems.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Vexa {

// The first failing test names the problem, and an empty string means there is none.
QString GetFileAccessProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QCoreApplication::translate("MainWindow", "the file does not exist");
    if (info.isDir())
        return QCoreApplication::translate("MainWindow", "it is a folder, not a file");
    // A file that grants no one reading is refused to the superuser too.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile file(path);
    if (!info.isReadable() || !(info.permissions() & readable) || !file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("MainWindow", "no permission to read the file");
    // Reached only with the file open, so a size of 0 means no content rather than no access.
    if (file.size() == 0)
        return QCoreApplication::translate("MainWindow", "the file is empty");
    return QString();
}

// For example, "/tmp/a.stl" and "the file is empty" give "/tmp/a.stl: the file is empty".
QString DescribeFileProblem(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

} // namespace Vexa
