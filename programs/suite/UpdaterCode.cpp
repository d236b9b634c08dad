/*
 * Gathers the bare names of files and folders through which code can enter the running process:
 * the libraries the dynamic linker has loaded and the folders Qt takes plug-ins from. Both lists
 * are built afresh at each call and hold no path and no duplicate.
 */
#include "programs/suite/UpdaterCode.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include <link.h>

namespace Suite {

namespace {

int AddLibrary(dl_phdr_info* info, size_t, void* data)
{
    // The main program is normally reported with an empty name and is skipped below;
    // "/usr/lib/libz.so.1" is kept as "libz.so.1".
    const QString name = QFileInfo(QFile::decodeName(info->dlpi_name ? info->dlpi_name : "")).fileName();
    auto* names = static_cast<QStringList*>(data);
    if (!name.isEmpty() && !names->contains(name))
        *names << name;
    // Zero lets the iteration go on; another value would end it at this library.
    return 0;
}

} // namespace

QStringList UpdaterCode::FileNames()
{
    QStringList names { QStringLiteral("qt.conf") };
    // Libraries loaded after this call are not in the result.
    dl_iterate_phdr(&AddLibrary, &names);
    return names;
}

QStringList UpdaterCode::FolderNames()
{
    // The folders Qt looks in, whether or not this system has plug-ins of that kind installed.
    QStringList names { QStringLiteral("platforms"), QStringLiteral("platformthemes"), QStringLiteral("platforminputcontexts"),
        QStringLiteral("xcbglintegrations"), QStringLiteral("egldeviceintegrations"), QStringLiteral("imageformats"),
        QStringLiteral("iconengines"), QStringLiteral("styles"), QStringLiteral("generic"), QStringLiteral("sqldrivers"),
        QStringLiteral("printsupport"), QStringLiteral("bearer"), QStringLiteral("accessible"),
        QStringLiteral("wayland-shell-integration"), QStringLiteral("wayland-decoration-client"),
        QStringLiteral("wayland-graphics-integration-client") };
    for (const QString& folder : QDir(QLibraryInfo::location(QLibraryInfo::PluginsPath)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!names.contains(folder))
            names << folder;
    return names;
}

} // namespace Suite
