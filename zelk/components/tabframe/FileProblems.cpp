/*
 * Works out after the fact why a file operation failed, testing one cause after another and
 * returning the first that holds as translated text. GetLoadProblem puts the findings of
 * GetFileAccessProblem before the reader's own words, and ShowFileError sends the line built by
 * DescribeFileProblem to both the log and the box. Nothing is kept between calls, so an answer
 * describes the disk at the moment of asking.
 */
#include "zelk/components/tabframe/FileProblems.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Zelk::Components {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

} // namespace

QString GetFileAccessProblem(const QString& path)
{
    const QFileInfo info(path);
    // A symbolic link is judged by its target, so a dangling link counts as missing.
    if (!info.exists())
        return Tr("the file does not exist");
    if (info.isDir())
        return Tr("it is a folder, not a file");
    // A pipe, a device or a socket would hold the program in open() or read() for good.
    if (!info.isFile())
        return Tr("it is not a file");
    // A file that grants no one reading is refused to the superuser too.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile file(path);
    if (!info.isReadable() || !(info.permissions() & readable) || !file.open(QIODevice::ReadOnly))
        return Tr("no permission to read the file");
    if (file.size() == 0)
        return Tr("the file is empty");
    // The empty string means "no problem"; GetLoadProblem relies on it, so no reason above may be
    // empty text.
    return QString();
}

// Meant for use once a write has failed: it has no success value, and ends in the general reason
// when no test finds a cause.
QString GetFileWriteProblem(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return Tr("the folder does not exist");
    if (!folder.isDir())
        return Tr("a file stands where the folder should be");
    if (info.isDir())
        return Tr("it is a folder, not a file");
    // Trying is the only sure test: permission bits mean nothing to the superuser, locks do.
    QTemporaryFile probe(QDir(folder.absoluteFilePath()).filePath(QStringLiteral(".write-test-XXXXXX")));
    // The probe gets a unique name in place of the X's and is deleted by its destructor, on every
    // return path.
    if (!probe.open())
        return Tr("the folder takes no new files (no permission or a read-only disk)");
    probe.close();
    // A file not there yet also reports as not writable, hence the test for existence first.
    if (info.exists() && !info.isWritable())
        return Tr("the file is read-only");
    return Tr("the file could not be written");
}

QString GetLoadProblem(const QString& path, const std::wstring& readerFailure)
{
    const QString access = GetFileAccessProblem(path);
    if (!access.isEmpty())
        return access;
    if (!readerFailure.empty())
        return QString::fromStdWString(readerFailure);
    return Tr("the file could not be read");
}

QString DescribeFileProblem(const QString& path, const QString& reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

void ShowFileError(QWidget* parent, const QString& title, const QString& text, const QString& path,
    const QString& reason)
{
    const QString line = DescribeFileProblem(path, reason);
    // The temporary byte arrays live until the call ends, so their constData() pointers stay valid
    // for it.
    Utils::Log("%s: %s", text.toLocal8Bit().constData(), line.toLocal8Bit().constData());
    UserDialogs::Current().ShowCritical(parent, title, text + QLatin1Char('\n') + line);
}

} // namespace Zelk::Components
