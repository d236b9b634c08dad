#include "programs/older/ProgramFolderCode.h"

#include "zelk/utils/PackagedInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include <link.h>

namespace Older {

namespace {

int AddLibrary(dl_phdr_info* info, size_t, void* data)
{
    const QString name = QFileInfo(QFile::decodeName(info->dlpi_name ? info->dlpi_name : "")).fileName();
    auto* names = static_cast<QStringList*>(data);
    if (!name.isEmpty() && !names->contains(name))
        *names << name;
    return 0;
}

} // namespace

QStringList ProgramFolderCode::FileNames()
{
    QStringList names { QStringLiteral("qt.conf") };
    dl_iterate_phdr(&AddLibrary, &names);
    return names;
}

QStringList ProgramFolderCode::FolderNames()
{
    // Every folder a module of Qt 5.15 or a KDE framework looks in for plug-ins, whether or not this
    // system has that module or plug-ins of that kind: a program loads such a module later, or a
    // helper does, or the desktop's platform theme brings the frameworks in.
    static const char* const kPluginFolders[] = {
        // Qt GUI, Widgets, Network, SQL and Print Support
        "accessible", "accessiblebridge", "bearer", "egldeviceintegrations", "generic", "iconengines", "imageformats",
        "platforminputcontexts", "platforms", "platformthemes", "printsupport", "sqldrivers", "styles", "xcbglintegrations",
        // QML and Quick (their module folders hold plug-ins too), Quick 3D, Qt 3D, Virtual Keyboard
        "qml", "imports", "qmltooling", "scenegraph", "assetimporters", "geometryloaders", "renderers", "renderplugins",
        "sceneparsers", "virtualkeyboard",
        // Multimedia, Positioning and Location, Sensors, Speech, Gamepad, Serial Bus, Web View, Web Engine's
        // Pepper plug-ins, OPC UA, Designer, Script
        "audio", "mediaservice", "playlistformats", "resourcepolicy", "video", "position", "geoservices", "sensors",
        "sensorgestures", "texttospeech", "gamepads", "canbus", "webview", "ppapi", "opcua", "designer", "script",
        // Wayland client and compositor
        "wayland-decoration-client", "wayland-graphics-integration-client", "wayland-graphics-integration-server",
        "wayland-hardware-layer-integration", "wayland-inputdevice-integration", "wayland-shell-integration",
        // KDE Frameworks: most under kf5, KAuth's helpers and back-ends, KPackage, Plasma, KTextEditor,
        // the settings modules of KCMUtils and the global shortcuts' platforms
        "kf5", "kauth", "kpackage", "plasma", "ktexteditor", "kcms", "org.kde.kglobalaccel5.platforms",
    };
    QStringList names;
    for (const char* folder : kPluginFolders)
        names << QLatin1String(folder);
    for (const QString& folder : QDir(QLibraryInfo::location(QLibraryInfo::PluginsPath)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!names.contains(folder))
            names << folder;
    return names;
}

QStringList ProgramFolderCode::GuardedPaths(const QString& folder, bool loadedLibraries)
{
    const QDir place(folder);
    QStringList paths { place.filePath(QLatin1String(Zelk::Utils::PackagedInstall::kMarker)) };
    for (const QString& name : loadedLibraries ? FileNames() : QStringList { QStringLiteral("qt.conf") })
        paths << place.filePath(name);
    for (const QString& name : FolderNames())
        paths << place.filePath(name) + QLatin1Char('/');
    return paths;
}

void ProgramFolderCode::KeepPluginsOutOfProgramFolder()
{
    // Qt appends the program's folder when the application object is made and keeps it through
    // setLibraryPaths, which only replays removals of the folders it knew before. Named once in
    // QT_PLUGIN_PATH, the folder is among those, so removing it here removes it for good.
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
    const QByteArray searched = qgetenv("QT_PLUGIN_PATH");
    const bool wasSet = qEnvironmentVariableIsSet("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(folder) + (searched.isEmpty() ? QByteArray() : ':' + searched));
    QStringList paths = QCoreApplication::libraryPaths();
    paths.removeAll(folder);
    QCoreApplication::setLibraryPaths(paths);
    if (wasSet)
        qputenv("QT_PLUGIN_PATH", searched);
    else
        qunsetenv("QT_PLUGIN_PATH");
}

} // namespace Older
