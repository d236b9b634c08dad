// The exports of the viewer control's library: the class factory, the count of live controls and the
// per-user registration record. Nothing thrown inside leaves the library.
#include "programs/plexa/PlexaServer.h"

#include "programs/plexa/PlexaXObject.h"

#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QFileInfo>
#include <QSettings>
#include <QString>

#include <dlfcn.h>

#include <strings.h>

#define PLEXA_SERVER_EXPORT extern "C" __attribute__((visibility("default")))

namespace Plexa {

namespace {

class Factory final : public IPlexaXFactory {
public:
    IPlexaXControl* CreateInstance(QWidget* parent) override
    {
        try {
            return new PlexaXObject(parent);
        } catch (...) {
            Zelk::Utils::Log("Plexa: the control could not be created");
            return nullptr;
        }
    }
    void LockServer(bool lock) override { PlexaXObject::LockServer(lock); }
};

// Made when the library is loaded, so every call hands out the same factory.
Factory g_factory;

// The library's own file, absolute, whatever path it was loaded by.
QString LibraryPath()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

QSettings OpenRecords()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kServerSettingsOrganisation),
        QString::fromLatin1(kServerSettingsApplication));
}

int WriteRecord()
{
    const QString path = LibraryPath();
    if (path.isEmpty()) {
        Zelk::Utils::Log("Plexa: the library cannot find its own file; not registered");
        return kPlexaRegistrationFailed;
    }
    // Hosts load the control only from their own folder, so a copy elsewhere is not worth a record.
    int major = 0, minor = 0, build = 0, revision = 0;
    if (!Zelk::Utils::FileUtils::GetFileVersion(path.toStdWString(), major, minor, build, revision)) {
        Zelk::Utils::Log("Plexa: %s is not beside the running program; not registered", qUtf8Printable(path));
        return kPlexaRegistrationFailed;
    }
    QSettings records = OpenRecords();
    records.beginGroup(QString::fromLatin1(kPlexaXProgId));
    records.setValue(QString::fromLatin1(kServerPathKey), path);
    records.setValue(QString::fromLatin1(kServerVersionKey),
        QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision));
    records.setValue(QString::fromLatin1(kServerClassIdKey), QString::fromLatin1(kPlexaXClassId));
    records.setValue(QString::fromLatin1(kServerDescriptionKey), QString::fromLatin1(kPlexaXDescription));
    records.endGroup();
    records.sync();
    if (records.status() != QSettings::NoError) {
        Zelk::Utils::Log("Plexa: %s: the server record could not be written", qUtf8Printable(records.fileName()));
        return kPlexaRegistrationFailed;
    }
    return kPlexaOk;
}

int RemoveRecord()
{
    QSettings records = OpenRecords();
    records.remove(QString::fromLatin1(kPlexaXProgId));
    records.sync();
    if (records.status() != QSettings::NoError) {
        Zelk::Utils::Log("Plexa: %s: the server record could not be removed", qUtf8Printable(records.fileName()));
        return kPlexaRegistrationFailed;
    }
    return kPlexaOk;
}

} // namespace

} // namespace Plexa

// kPlexaOk and the factory for the control's class id (in either case of its hex digits); for another
// id a cleared output and an error.
PLEXA_SERVER_EXPORT int DllGetClassObject(const char* classId, Plexa::IPlexaXFactory** factory)
{
    if (!factory)
        return Plexa::kPlexaNullPointer;
    *factory = nullptr;
    if (!classId || strcasecmp(classId, Plexa::kPlexaXClassId) != 0)
        return Plexa::kPlexaClassNotAvailable;
    *factory = &Plexa::g_factory;
    return Plexa::kPlexaOk;
}

// The library may be unloaded when this is 0.
PLEXA_SERVER_EXPORT int DllGetLiveObjectCount()
{
    return Plexa::PlexaXObject::GetLiveCount();
}

// What the host asks before it unloads the library: no control and no server lock left.
PLEXA_SERVER_EXPORT int DllCanUnloadNow()
{
    return Plexa::PlexaXObject::GetLiveCount() == 0 && Plexa::PlexaXObject::GetServerLocks() == 0 ? Plexa::kPlexaOk
                                                                                                : Plexa::kPlexaInUse;
}

PLEXA_SERVER_EXPORT int DllRegisterServer()
{
    try {
        return Plexa::WriteRecord();
    } catch (...) {
        Zelk::Utils::Log("Plexa: registration failed");
        return Plexa::kPlexaRegistrationFailed;
    }
}

PLEXA_SERVER_EXPORT int DllUnregisterServer()
{
    try {
        return Plexa::RemoveRecord();
    } catch (...) {
        Zelk::Utils::Log("Plexa: unregistration failed");
        return Plexa::kPlexaRegistrationFailed;
    }
}
