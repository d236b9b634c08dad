/*
 * Hands files and folders to the desktop, after first checking that a program for their type is
 * installed. That check comes before the launch so the user can be told what is lacking, not just
 * that opening failed. Each failure fills error with text for the user; on success error is left
 * as it was.
 */
#include "programs/older/DesktopOpen.h"

#include "programs/older/FileLookup.h"
#include "programs/older/LanguageTable.h"
#include "zelk/utils/DesktopDefaultProgram.h"
#include "zelk/utils/Log.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace Older {

QString DesktopOpen::DefaultProgram(const QString& mimeType)
{
    return Zelk::Utils::GetDesktopDefaultProgram(mimeType);
}

bool DesktopOpen::Folder(const QString& path, QString& error)
{
    if (DefaultProgram(QStringLiteral("inode/directory")).isEmpty()) {
        error = LanguageTable::Pick("Nessun programma di gestione dei file è installato per mostrare la cartella %1",
            "No file manager is installed to show the folder %1")
                    .arg(QDir::toNativeSeparators(path));
        Zelk::Utils::Log("DesktopOpen: no file manager for %s", qPrintable(path));
        return false;
    }
    // fromLocalFile keeps characters such as # and % as part of the path, where parsing it as a
    // URL would not. A true result means the request was passed on, not that a window appeared.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        error = LanguageTable::Pick("Impossibile aprire la cartella %1", "The folder %1 cannot be opened").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool DesktopOpen::File(const QString& path, QString& error)
{
    // From here on the resolved name is used; only the message for a missing file goes back to the
    // name the caller gave.
    const QString file = FileLookup::Resolve(path);
    if (!QFileInfo(file).isFile()) {
        error = FileLookup::MissingText(path);
        Zelk::Utils::Log("DesktopOpen: %s is not there", qPrintable(path));
        return false;
    }
    // A file of unknown kind gets the general type application/octet-stream, so there is still a
    // type to look up and show.
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    if (DefaultProgram(type).isEmpty()) {
        // The file and type go into one arg call, so a file name that contains %2 is not itself
        // filled in.
        error = type.startsWith(QLatin1String("image/"))
            ? LanguageTable::Pick("Nessun visualizzatore di immagini è installato per mostrare %1",
                  "No picture viewer is installed to show %1")
                  .arg(QDir::toNativeSeparators(file))
            : LanguageTable::Pick("Nessun programma è installato per aprire %1 (%2)", "No program is installed to open %1 (%2)")
                  .arg(QDir::toNativeSeparators(file), type);
        Zelk::Utils::Log("DesktopOpen: no program for %s (%s)", qPrintable(file), qPrintable(type));
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        error = LanguageTable::Pick("Impossibile aprire %1", "%1 cannot be opened").arg(QDir::toNativeSeparators(file));
        return false;
    }
    return true;
}

} // namespace Older
