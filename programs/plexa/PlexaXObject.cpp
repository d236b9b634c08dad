/*
 * Lets the viewer control count itself from construction to destruction, and keeps a separate
 * count of locks that stays at zero when unlocked too often.
 */
#include "programs/plexa/PlexaXObject.h"

namespace Plexa {

namespace {

// GUI thread only, as the controls themselves.
int g_liveCount = 0;
int g_serverLocks = 0;

} // namespace

PlexaXObject::PlexaXObject(QWidget* parent) : PlexaX(parent) { ++g_liveCount; }

PlexaXObject::~PlexaXObject() { --g_liveCount; }

bool PlexaXObject::Invoke(int dispatchId, const std::vector<PlexaArgument>& arguments, int* result)
{
    // Qualified, because the member's own name hides the free function.
    return Plexa::Invoke(*this, dispatchId, arguments, result);
}

void PlexaXObject::Release()
{
    hide();
    deleteLater();
}

int PlexaXObject::GetLiveCount() { return g_liveCount; }

void PlexaXObject::LockServer(bool lock)
{
    if (lock)
        ++g_serverLocks;
    else if (g_serverLocks > 0)
        --g_serverLocks;
}

int PlexaXObject::GetServerLocks() { return g_serverLocks; }

} // namespace Plexa
