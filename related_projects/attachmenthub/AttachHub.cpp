/*
 * Exports the attachment packs' queries as plain C functions. Each call goes through one shared
 * hub, built at the first call, which finds the pack by its library number; queries with a result
 * also pass the value to return when the number is not filed.
 */
#include "related_projects/attachmenthub/AttachHub.h"

#include "related_projects/hubframe/HubExport.h"
#include "related_projects/hubframe/HubKinds.h"
#include "related_projects/hubframe/HubPaths.h"

namespace {

using Zelk::Hubs::Forward;
using Zelk::Hubs::ForwardCall;
using Zelk::Hubs::ForwardWithoutArguments;
using Zelk::Hubs::PluginHub;
namespace AttachmentName = Zelk::Hubs::AttachmentName;

// Scanned on first use, from the executable's folder.
PluginHub& Hub()
{
    // A static local is built once, even when several threads make the first call together.
    static PluginHub hub(Zelk::Hubs::GetAttachmentKind(), Zelk::Hubs::GetProgramDirectory());
    return hub;
}

} // namespace

ZELK_HUB_EXPORT int A_GetNumberOfLibrary()
{
    return Hub().GetCount();
}

// Turns a position in the hub's list into a library number. The other queries expect that number,
// not the position.
ZELK_HUB_EXPORT int A_GetLibraryID(int position)
{
    return Hub().GetIdAt(position);
}

ZELK_HUB_EXPORT const char* A_GetLibraryVersion(int library)
{
    return ForwardWithoutArguments<const char*>(Hub(), AttachmentName::A_GetLibraryVersion, "none", library);
}

ZELK_HUB_EXPORT int A_GetType(int library)
{
    return ForwardWithoutArguments<int>(Hub(), AttachmentName::A_GetType, 0, library);
}

ZELK_HUB_EXPORT int A_GetNumberOfAttachments(int library)
{
    return ForwardWithoutArguments<int>(Hub(), AttachmentName::A_GetNumberOfAttachments, 0, library);
}

// Null goes with the count of 0 that A_GetNumberOfAttachments gives for the same unknown number,
// so a loop bounded by that count does not touch the array.
ZELK_HUB_EXPORT const char* const* A_GetNames(int library)
{
    return ForwardWithoutArguments<const char* const*>(Hub(), AttachmentName::A_GetNames, nullptr, library);
}

ZELK_HUB_EXPORT const int* A_GetSizes(int library)
{
    return ForwardWithoutArguments<const int*>(Hub(), AttachmentName::A_GetSizes, nullptr, library);
}

// Usually called twice: if the first call, with a null buffer, returns 1000, a buffer of 1001
// bytes takes the text and its closing NUL.
ZELK_HUB_EXPORT int A_GetImage(int library, char* buffer, int size)
{
    return ForwardWithoutArguments<int>(Hub(), AttachmentName::A_GetImage, 0, library, buffer, size);
}

ZELK_HUB_EXPORT int A_GetNOBP(int library, int code)
{
    return Forward<int>(Hub(), AttachmentName::A_GetNOBP, 0, library, code);
}

ZELK_HUB_EXPORT int A_GetNOBF(int library, int code)
{
    return Forward<int>(Hub(), AttachmentName::A_GetNOBF, 0, library, code);
}

ZELK_HUB_EXPORT int A_GetNOCP(int library, int code)
{
    return Forward<int>(Hub(), AttachmentName::A_GetNOCP, 0, library, code);
}

// There is no return value and no fallback, so the caller is not told whether a pack was reached
// and the three outputs were filled.
ZELK_HUB_EXPORT void A_GetBP(int library, int code, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), AttachmentName::A_GetBP, library, code, index, x, y, z);
}

ZELK_HUB_EXPORT void A_GetBF(int library, int code, int index, int* a, int* b, int* c)
{
    ForwardCall(Hub(), AttachmentName::A_GetBF, library, code, index, a, b, c);
}

ZELK_HUB_EXPORT void A_GetCP(int library, int code, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), AttachmentName::A_GetCP, library, code, index, x, y, z);
}

// The fallback of 0 looks the same as a pack's own answer of 0.
ZELK_HUB_EXPORT float A_GetDistansToEdge(int library, int code)
{
    return Forward<float>(Hub(), AttachmentName::A_GetDistansToEdge, 0.0f, library, code);
}

ZELK_HUB_EXPORT void A_OGLR(int library, int code)
{
    ForwardCall(Hub(), AttachmentName::A_OGLR, library, code);
}
