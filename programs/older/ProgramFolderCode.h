#pragma once

#include <QString>
#include <QStringList>

namespace Older {

// The names in a program folder through which code could come into a program started from it: Qt's
// configuration file, the plug-in folders of Qt and the KDE frameworks and the shared libraries the running program has loaded,
// each under the name it was looked for. No package may write them there, so that what one package
// brings cannot run inside the updater that checks the next one. The suite's own programs and
// plug-ins are not among them.
class ProgramFolderCode {
public:
    // Files: "qt.conf" and the libraries' names ("libsqlite3.so.0").
    static QStringList FileNames();
    // Folders: "platforms", "imageformats" and every other plug-in folder of Qt's and of the KDE
    // frameworks ("kf5", "kauth").
    static QStringList FolderNames();
    // The paths in folder no package may write: the packaged-copy marker, which would stop a copy
    // started from there updating for good, "qt.conf" and the plug-in folders (with a final "/"), and
    // with loadedLibraries the libraries' names too (the updater's own folder).
    static QStringList GuardedPaths(const QString& folder, bool loadedLibraries);
    // Keeps Qt from looking for plug-ins in the program's own folder, which it adds to its search
    // by itself; called before the application object is made, which loads the first plug-ins.
    static void KeepPluginsOutOfProgramFolder();
};

} // namespace Older
