#include "zelk/components/tabframe/OpenResultFile.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/DesktopDefaultProgram.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace Zelk::Components {

bool OpenResultFile(QWidget* parent, const QString& title, const QString& path, bool showFolder)
{
    const QFileInfo file(path);
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    const QString opened = showFolder ? file.absolutePath() : file.absoluteFilePath();
    // Folders have a MIME type of their own, "inode/directory".
    const QString type = QMimeDatabase().mimeTypeForFile(opened).name();
    // xdg-open starts even when no program takes the type and then fails unseen, so the desktop
    // is asked as well; the user hears where the file is unless both say it opened.
    const bool hasProgram = !Utils::GetDesktopDefaultProgram(type).isEmpty();
    const bool started = QDesktopServices::openUrl(QUrl::fromLocalFile(opened));
    if (started && hasProgram)
        return true;
    Utils::Log("No program opened %s (%s)", qPrintable(shown), qPrintable(type));
    QString text;
    if (showFolder)
        // A folder's type means nothing to the user; its place does.
        text = QCoreApplication::translate("OpenResultFile", "The file was written to:\n%1\nin the folder:\n%2")
                   .arg(shown, QDir::toNativeSeparators(opened));
    else if (hasProgram)
        text = QCoreApplication::translate("OpenResultFile", "The file was written to:\n%1\nIt could not be opened here.")
                   .arg(shown);
    else
        text = QCoreApplication::translate(
            "OpenResultFile", "The file was written to:\n%1\nNo program on this computer opens files of this type (%2).")
                   .arg(shown, type);
    UserDialogs::Current().ShowInformation(parent, title, text);
    return false;
}

} // namespace Zelk::Components
