#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Plexa {

// What a host calls on the viewer control.
class IPlexaX {
public:
    virtual ~IPlexaX() = default;
    virtual void PlxDisable() = 0;
    virtual void PlxEnable() = 0;
    // 1 when the model was read and is shown, 0 when the file could not be read.
    virtual int PlxLoadObject(const std::wstring& filePath, int readModel) = 0;
    virtual void PlxShowToolbar() = 0;
    virtual void PlxHideToolbar() = 0;
    // Runs a tool-bar action by number (0 translate ... 10 bottom view) while the control is enabled.
    virtual void QvrtExecuteAction(unsigned actionId) = 0;
};

// What the control tells its hosts.
class IPlexaXEvents {
public:
    virtual ~IPlexaXEvents() = default;
    virtual void OnActivate() {}
    virtual void OnClick() {}
    virtual void OnCreate() {}
    virtual void OnDblClick() {}
    virtual void OnDestroy() {}
    virtual void OnDeactivate() {}
    // The host may replace the key.
    virtual void OnKeyPress(short& key) { (void)key; }
    virtual void OnPaint() {}
};

// The events' dispatch ids, as the host's sinks know them.
enum PlexaEventId : int {
    kOnActivate = 1,
    kOnClick = 2,
    kOnCreate = 3,
    kOnDblClick = 5,
    kOnDestroy = 6,
    kOnDeactivate = 7,
    kOnKeyPress = 11,
    kOnPaint = 16,
};

// What a sink threw while it was told an event.
struct PlexaEventException {
    int dispatchId = 0; // the event's
    int sink = 0;       // its place in the connection order, from 0
    std::string description;
};
using PlexaExceptionCallback = std::function<void(const PlexaEventException&)>;

// Late-bound calls by dispatch id, for hosts that call the control by number.
using PlexaArgument = std::variant<std::monostate, int, unsigned, std::wstring>;
enum PlexaDispatchId : int {
    kPlxDisable = 16,
    kPlxEnable = 17,
    kPlxLoadObject = 18,
    kPlxShowToolbar = 201,
    kPlxHideToolbar = 202,
    kQvrtExecuteAction = 203,
};
// False for an unknown id or arguments of the wrong kind; result receives PlxLoadObject's value.
bool Invoke(IPlexaX& control, int dispatchId, const std::vector<PlexaArgument>& arguments, int* result = nullptr);

} // namespace Plexa
