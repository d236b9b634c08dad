/*
 * Exports the bracket packs' queries as plain C functions. A caller takes a library number from
 * GetLibraryID and passes it first in each further query; the shared hub, built at the first call,
 * hands the query to that pack. Queries with a result name a fallback for a number that is not
 * filed, so a caller gets a usable value instead of an error, while the void ones give no sign of
 * failure.
 */
#include "related_projects/brackethub/BracketHub.h"

#include "related_projects/hubframe/HubExport.h"
#include "related_projects/hubframe/HubKinds.h"
#include "related_projects/hubframe/HubPaths.h"

namespace {

using Zelk::Hubs::Forward;
using Zelk::Hubs::ForwardCall;
using Zelk::Hubs::PluginHub;
namespace BracketName = Zelk::Hubs::BracketName;

// Scanned on first use, from the executable's folder.
PluginHub& Hub()
{
    // Built once per process, even when threads race to the first call; the kind and the folder
    // are read only then.
    static PluginHub hub(Zelk::Hubs::GetBracketKind(), Zelk::Hubs::GetProgramDirectory());
    return hub;
}

} // namespace

ZELK_HUB_EXPORT int GetNumberOfLibrary() { return Hub().GetCount(); }

// The position only serves to walk the list that GetNumberOfLibrary counts; the number returned
// here is what the other queries take.
ZELK_HUB_EXPORT int GetLibraryID(int position) { return Hub().GetIdAt(position); }

ZELK_HUB_EXPORT const char* GetLibraryName(int library)
{
    // This fallback text differs from the "UnknowLibrary" of the name and catalogue queries below,
    // so a caller that tests for a missing pack must compare with the right one.
    return Forward<const char*>(Hub(), BracketName::GetLibraryName, "Unknown", library);
}

ZELK_HUB_EXPORT const char* GetLibraryVersion(int library)
{
    return Zelk::Hubs::ForwardWithoutArguments<const char*>(Hub(), BracketName::GetLibraryVersion, "none", library);
}

// The fallback of 0 gives a caller looping over the torques of an unknown library nothing to ask
// for.
ZELK_HUB_EXPORT int GetNumberOfAvalibleTorks(int library, int tooth)
{
    return Forward<int>(Hub(), BracketName::GetNumberOfAvalibleTorks, 0, library, tooth);
}

ZELK_HUB_EXPORT const char* GetNameOfTork(int library, int tooth, int torque)
{
    return Forward<const char*>(Hub(), BracketName::GetNameOfTork, "UnknowLibrary", library, tooth, torque);
}

// The torque argument selects an entry and is not the value itself, which comes back as a float. A
// fallback of 0 cannot be told from a real torque of 0.
ZELK_HUB_EXPORT float GetTorkValue(int library, int tooth, int torque)
{
    return Forward<float>(Hub(), BracketName::GetTorkValue, 0.0f, library, tooth, torque);
}

// An unknown library counts as having no bracket, the cautious answer here; compare GetAcceptWire.
ZELK_HUB_EXPORT bool IsBracketAvalible(int library, int tooth, int torque)
{
    return Forward<bool>(Hub(), BracketName::IsBracketAvalible, false, library, tooth, torque);
}

ZELK_HUB_EXPORT bool IsLingual(int library, int tooth, int torque)
{
    // The function looked up is IsLingual2, the one case here where the table's name differs from
    // the exported one. Renaming it to match would select another entry.
    return Forward<bool>(Hub(), BracketName::IsLingual2, false, library, tooth, torque);
}

ZELK_HUB_EXPORT const char* GetCatalogNr(int library, int tooth, int torque)
{
    return Forward<const char*>(Hub(), BracketName::GetCatalogNr, "UnknowLibrary", library, tooth, torque);
}

ZELK_HUB_EXPORT const char* GetCatalogNrAdditonalInfo(int library, int tooth, int torque)
{
    return Forward<const char*>(Hub(), BracketName::GetCatalogNrAdditonalInfo, "UnknowLibrary", library, tooth, torque);
}

ZELK_HUB_EXPORT float GetDistansToEdge(int library, int tooth, int torque)
{
    return Forward<float>(Hub(), BracketName::GetDistansToEdge, 0.0f, library, tooth, torque);
}

ZELK_HUB_EXPORT int GetNOBP(int library, int tooth, int torque)
{
    return Forward<int>(Hub(), BracketName::GetNOBP, 0, library, tooth, torque);
}

ZELK_HUB_EXPORT int GetNOBF(int library, int tooth, int torque)
{
    return Forward<int>(Hub(), BracketName::GetNOBF, 0, library, tooth, torque);
}

ZELK_HUB_EXPORT int GetNOCP(int library, int tooth, int torque)
{
    return Forward<int>(Hub(), BracketName::GetNOCP, 0, library, tooth, torque);
}

ZELK_HUB_EXPORT int GetNOJP(int library, int tooth, int torque)
{
    return Forward<int>(Hub(), BracketName::GetNOJP, 0, library, tooth, torque);
}

ZELK_HUB_EXPORT int GetNOJF(int library, int tooth, int torque)
{
    return Forward<int>(Hub(), BracketName::GetNOJF, 0, library, tooth, torque);
}

// The index is unsigned in this hub, while the attachment hub's similar functions take an int.
ZELK_HUB_EXPORT void GetBP(int library, int tooth, int torque, unsigned index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), BracketName::GetBP, library, tooth, torque, index, x, y, z);
}

ZELK_HUB_EXPORT void GetBF(int library, int tooth, int torque, unsigned index, int* a, int* b, int* c)
{
    ForwardCall(Hub(), BracketName::GetBF, library, tooth, torque, index, a, b, c);
}

ZELK_HUB_EXPORT void GetCP(int library, int tooth, int torque, unsigned index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), BracketName::GetCP, library, tooth, torque, index, x, y, z);
}

ZELK_HUB_EXPORT void GetJP(int library, int tooth, int torque, unsigned index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), BracketName::GetJP, library, tooth, torque, index, x, y, z);
}

// The outputs are integers here, as in GetBF, where GetBP, GetCP and GetJP fill floats.
ZELK_HUB_EXPORT void GetJF(int library, int tooth, int torque, unsigned index, int* a, int* b, int* c)
{
    ForwardCall(Hub(), BracketName::GetJF, library, tooth, torque, index, a, b, c);
}

ZELK_HUB_EXPORT void OGLR(int library, int tooth, int torque) { ForwardCall(Hub(), BracketName::OGLR, library, tooth, torque); }

// The only yes-or-no query that falls back to true: a library that is not filed rules out no wire.
ZELK_HUB_EXPORT bool GetAcceptWire(int library, int wire)
{
    return Forward<bool>(Hub(), BracketName::GetAcceptWire, true, library, wire);
}
