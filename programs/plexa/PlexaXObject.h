#pragma once

#include "programs/plexa/PlexaServer.h"
#include "programs/plexa/PlexaX.h"

namespace Plexa {

// The control as the library's factory hands it out: the widget itself, counted while it lives.
class PlexaXObject : public PlexaX, public IPlexaXControl {
public:
    explicit PlexaXObject(QWidget* parent);
    ~PlexaXObject() override;

    QWidget* GetWidget() override { return this; }
    IPlexaX& GetInterface() override { return *this; }
    bool Invoke(int dispatchId, const std::vector<PlexaArgument>& arguments, int* result) override;
    void Connect(IPlexaXEvents* sink) override { PlexaX::Connect(sink); }
    void Disconnect(IPlexaXEvents* sink) override { PlexaX::Disconnect(sink); }
    void SetExceptionCallback(PlexaExceptionCallback callback) override { PlexaX::SetExceptionCallback(std::move(callback)); }
    // Deferred, so a sink may release the control from inside one of its events.
    void Release() override;

    // Controls made and not yet destroyed.
    static int GetLiveCount();
    // The hosts' locks on the library, apart from its controls.
    static void LockServer(bool lock);
    static int GetServerLocks();
};

} // namespace Plexa
