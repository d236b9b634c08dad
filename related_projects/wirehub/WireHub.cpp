/*
 * Passes the exported wire queries to the wire pack filed under the given library number, by index
 * into the wire table. Count and position are answered by the hub, which scans the program's
 * folder on the first query. For an unknown number or a throwing pack the caller gets the fallback
 * written at each call.
 */
#include "related_projects/wirehub/WireHub.h"

#include "related_projects/hubframe/HubExport.h"
#include "related_projects/hubframe/HubKinds.h"
#include "related_projects/hubframe/HubPaths.h"

namespace {

using Zelk::Hubs::Forward;
using Zelk::Hubs::ForwardCall;
using Zelk::Hubs::PluginHub;
namespace WireName = Zelk::Hubs::WireName;

// Scanned on first use, from the executable's folder.
PluginHub& Hub()
{
    static PluginHub hub(Zelk::Hubs::GetWireKind(), Zelk::Hubs::GetProgramDirectory());
    return hub;
}

} // namespace

ZELK_HUB_EXPORT int GetNumberOfWiresLibrary() { return Hub().GetCount(); }

// Positions run from 0 in ascending order of pack number; out of range gives 0.
ZELK_HUB_EXPORT int GetWirehubID(int position) { return Hub().GetIdAt(position); }

ZELK_HUB_EXPORT const char* GetWirehubVersion(int library)
{
    // The number selects the pack and is not passed on, because the pack's version function takes
    // no argument.
    return Zelk::Hubs::ForwardWithoutArguments<const char*>(Hub(), WireName::GetLibraryVersion, "Unknown library", library);
}

ZELK_HUB_EXPORT int GetMaxillaWiresSize(int library) { return Forward<int>(Hub(), WireName::GetMaxillaWiresSize, 0, library); }

ZELK_HUB_EXPORT int GetMandibleWiresSize(int library)
{
    return Forward<int>(Hub(), WireName::GetMandibleWiresSize, 0, library);
}

// The fallback is -1 rather than 0, so a missing pack is not taken for a wire with ID 0.
ZELK_HUB_EXPORT int GetMaxillaWireID(int library, int position)
{
    return Forward<int>(Hub(), WireName::GetMaxillaWireID, -1, library, position);
}

ZELK_HUB_EXPORT int GetMandibleWireID(int library, int position)
{
    return Forward<int>(Hub(), WireName::GetMandibleWireID, -1, library, position);
}

ZELK_HUB_EXPORT const char* GetMaxillaWireName(int library, int wire)
{
    return Forward<const char*>(Hub(), WireName::GetMaxillaWireName, "UnknowWire", library, wire);
}

ZELK_HUB_EXPORT const char* GetMandibleWireName(int library, int wire)
{
    return Forward<const char*>(Hub(), WireName::GetMandibleWireName, "UnknowWire", library, wire);
}

// 0 for an unknown pack, which keeps a loop over the points from starting.
ZELK_HUB_EXPORT int GetMaxillaWirePointsSize(int library, int wire)
{
    return Forward<int>(Hub(), WireName::GetMaxillaWirePointsSize, 0, library, wire);
}

ZELK_HUB_EXPORT int GetMandibleWirePointsSize(int library, int wire)
{
    return Forward<int>(Hub(), WireName::GetMandibleWirePointsSize, 0, library, wire);
}

// One point per call; x, y and z stay unchanged when no pack has the number.
ZELK_HUB_EXPORT void GetMaxillaWirePoints(int library, int wire, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), WireName::GetMaxillaWirePoints, library, wire, index, x, y, z);
}

ZELK_HUB_EXPORT void GetMandibleWirePoints(int library, int wire, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), WireName::GetMandibleWirePoints, library, wire, index, x, y, z);
}

// Brackets may go on every wire.
ZELK_HUB_EXPORT bool GetAcceptWireByWirehub(int) { return true; }
