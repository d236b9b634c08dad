/*
 * Static wrappers that pass printing on to the older program's printer class and use Qt's desktop
 * services for folders and opening files. ShellEx chooses between starting a program and opening a
 * file by association.
 */
#include "programs/Qerdan/QerdanPlatform.h"

#include "programs/older/RichTextPrinter.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextEdit>
#include <QUrl>

namespace Qerdan {

QPointF QerdanPlatform::PrinterMarginArea(const QPrinter& printer) { return Older::RichTextPrinter::PrinterOffsets(printer); }

int QerdanPlatform::PrintRTF(QPainter& painter, QPrinter& printer, const QTextEdit& box, const QRectF& rectMm,
    bool endDocument)
{
    return Older::RichTextPrinter::Print(painter, printer, *box.document(), rectMm, endDocument);
}

QString QerdanPlatform::GetSpecialFolder(int folder)
{
    QString path;
    if (folder == kDesktop)
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    else if (folder == kDocuments)
        path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Checked before the slash is added, since an empty path would otherwise come back as "/", the
    // root folder.
    if (path.isEmpty())
        return QString();
    return QDir::fromNativeSeparators(path) + QLatin1Char('/');
}

bool QerdanPlatform::ShellEx(const QString& file, const QString& parameters, const QString& directory)
{
    // Only an executable file is started directly; otherwise parameters and directory are ignored
    // and the file is opened by association.
    if (!parameters.isEmpty() || !directory.isEmpty()) {
        const QFileInfo info(file);
        if (info.isFile() && info.isExecutable())
            return QProcess::startDetached(file, QProcess::splitCommand(parameters), directory);
    }
    // Relative names resolve against the current directory, and a name without a scheme counts as
    // a local path.
    const QUrl url = QUrl::fromUserInput(file, QDir::currentPath(), QUrl::AssumeLocalFile);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void QerdanPlatform::ApreFIleCOnProgrammaAssociato(const QString& file) { ShellEx(file); }

} // namespace Qerdan
