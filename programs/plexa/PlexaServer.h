#pragma once

// What a host needs to create the viewer control from its shared library: the class id, the record
// registration writes, the library's exported names and the interfaces they hand out. The host loads
// the library by absolute path with the hub loader and links none of the control's code.

#include "programs/plexa/IPlexaX.h"

class QWidget;

namespace Plexa {

// The one class the library serves; hosts keep this value.
constexpr const char* kPlexaXClassId = "{6B0C39E2-4F1D-4E8A-9C57-2D8E1A4B7F30}";
constexpr const char* kPlexaXProgId = "PlexaTLB.PlexaX";
constexpr const char* kPlexaXDescription = "PlexaX Control";

// The per-user record: one group named by the ProgID in this organisation's settings, holding the
// library's absolute path, its version "major.minor.build.revision", the class id and the description.
constexpr const char* kServerSettingsOrganisation = "Zelk";
constexpr const char* kServerSettingsApplication = "ControlServers";
constexpr const char* kServerPathKey = "Path";
constexpr const char* kServerVersionKey = "Version";
constexpr const char* kServerClassIdKey = "ClassId";
constexpr const char* kServerDescriptionKey = "Description";

enum PlexaServerResult : int {
    kPlexaOk = 0,
    kPlexaNullPointer = 1,
    kPlexaClassNotAvailable = 2,
    kPlexaRegistrationFailed = 3,
    // DllCanUnloadNow: a control or a server lock is still held.
    kPlexaInUse = 4,
};

// One control made by the factory. The widget and the object are one: deleting the widget (or its
// parent) ends the control, and so does Release. GUI thread only.
class IPlexaXControl {
public:
    virtual QWidget* GetWidget() = 0;
    virtual IPlexaX& GetInterface() = 0;
    // The late-bound calls by dispatch id, as Plexa::Invoke makes them.
    virtual bool Invoke(int dispatchId, const std::vector<PlexaArgument>& arguments, int* result) = 0;
    // Sinks are told in connection order; a sink must stay alive while it is connected.
    virtual void Connect(IPlexaXEvents* sink) = 0;
    virtual void Disconnect(IPlexaXEvents* sink) = 0;
    // Told what a sink threw while it was told an event; the next sink is told regardless. Without a
    // callback the exception is dropped.
    virtual void SetExceptionCallback(PlexaExceptionCallback callback) = 0;
    virtual void Release() = 0;

protected:
    ~IPlexaXControl() = default;
};

// The class factory; the library keeps it for as long as it is loaded.
class IPlexaXFactory {
public:
    // A new control, a child of parent (none: a window of its own); null when it cannot be made.
    virtual IPlexaXControl* CreateInstance(QWidget* parent) = 0;
    // Keeps the library loaded without a control (true) or lets it go again (false); the locks are
    // counted, and an unlock without a lock does nothing.
    virtual void LockServer(bool lock) = 0;

protected:
    ~IPlexaXFactory() = default;
};

// The library's exports, in the order of kPlexaServerNames.
using GetClassObjectFunction = int (*)(const char* classId, IPlexaXFactory** factory);
using GetLiveObjectCountFunction = int (*)();
using RegisterServerFunction = int (*)();
using UnregisterServerFunction = int (*)();
// kPlexaOk when neither a control nor a server lock is left, else kPlexaInUse: the host asks before
// it unloads the library.
using CanUnloadNowFunction = int (*)();
enum PlexaServerFunction : int { kGetClassObject, kGetLiveObjectCount, kRegisterServer, kUnregisterServer, kCanUnloadNow };
constexpr const char* kPlexaServerNames[] = { "DllGetClassObject", "DllGetLiveObjectCount", "DllRegisterServer",
    "DllUnregisterServer", "DllCanUnloadNow" };
constexpr const char* kPlexaServerFileName = "plexax.so";

} // namespace Plexa
