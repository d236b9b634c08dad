/*
 * Answers the exported motion queries by passing them to the motion pack filed under the given
 * library number. The count and the number at a position come from the hub itself; the rest name
 * an entry of the motion table, and the Forward templates find the pack, call its function and
 * catch what it throws. All share one hub, whose first query scans the folder. The parameter types
 * written here also form the pointer type the pack's function is called through, so they must
 * match the pack's signature exactly.
 */
#include "related_projects/motionhub/MotionHub.h"

#include "related_projects/hubframe/HubExport.h"
#include "related_projects/hubframe/HubKinds.h"
#include "related_projects/hubframe/HubPaths.h"

namespace {

using Zelk::Hubs::Forward;
using Zelk::Hubs::ForwardCall;
using Zelk::Hubs::PluginHub;
namespace MotionName = Zelk::Hubs::MotionName;

// Scanned on first use, from the executable's folder.
PluginHub& Hub()
{
    // Constructed on the first call, which C++ guards against several threads; the constructor
    // only stores kind and folder, and the scan waits for the first count, position or number
    // asked for.
    static PluginHub hub(Zelk::Hubs::GetMotionKind(), Zelk::Hubs::GetProgramDirectory());
    return hub;
}

} // namespace

ZELK_HUB_EXPORT int GetNumberOfMotionhub()
{
    return Hub().GetCount();
}

// 0 stands for a position out of range but may also be a pack's real number, since only negative
// ones are refused at loading. Stay below GetNumberOfMotionhub.
ZELK_HUB_EXPORT int GetMotionhubID(int position)
{
    return Hub().GetIdAt(position);
}

// The fallback is "Unknown" here, while the other text queries answer "UnknowLibrary". The hub
// copies no text: the pointer is the pack's own or a literal.
ZELK_HUB_EXPORT const char* GetMotionhubName(int library)
{
    return Forward<const char*>(Hub(), MotionName::GetMotionhubName, "Unknown", library);
}

ZELK_HUB_EXPORT const char* GetMotionhubVersion(int library)
{
    // The pack's version function takes no argument, so the number only selects the pack. Plain
    // Forward would call it through the wrong pointer type.
    return Zelk::Hubs::ForwardWithoutArguments<const char*>(
        Hub(), MotionName::GetLibraryVersion, "UnknowLibrary", library);
}

ZELK_HUB_EXPORT bool GetAvalibleMotion(int library, int length, int variation, bool right, bool upper)
{
    return Forward<bool>(
        Hub(), MotionName::GetAvalibleMotion, false, library, length, variation, right, upper);
}

// The one query by length without a variation, as it tells how many there are; 0 for an unknown
// pack leaves a loop over them empty.
ZELK_HUB_EXPORT int GetNumberOfAvalibleVariations(int library, int length, bool right, bool upper)
{
    return Forward<int>(Hub(), MotionName::GetNumberOfAvalibleVariations, 0, library, length, right, upper);
}

ZELK_HUB_EXPORT const char* GetNameOfVariation(int library, int length, int variation, bool right, bool upper)
{
    return Forward<const char*>(
        Hub(), MotionName::GetNameOfVariation, "UnknowLibrary", library, length, variation, right, upper);
}

// Takes a length as well as returning one: the parameter goes to the pack as it is, and 0 comes
// back when no pack has the number.
ZELK_HUB_EXPORT int GetMotionLength(int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(Hub(), MotionName::GetMotionLength, 0, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT const char* GetMotionLengthName(
    int library, int length, int variation, bool right, bool upper)
{
    return Forward<const char*>(
        Hub(), MotionName::GetMotionLengthName, "UnknowLibrary", library, length, variation, right, upper);
}

// The pack's function is called plain GetCatalogNr; the export carries Motion in its name, so the
// table index and the exported name differ here and in the next function.
ZELK_HUB_EXPORT const char* GetMotionCatalogNr(int library, int length, int variation, bool right, bool upper)
{
    return Forward<const char*>(
        Hub(), MotionName::GetCatalogNr, "UnknowLibrary", library, length, variation, right, upper);
}

ZELK_HUB_EXPORT const char* GetMotionCatalogNrAdditonalInfo(
    int library, int length, int variation, bool right, bool upper)
{
    return Forward<const char*>(Hub(), MotionName::GetCatalogNrAdditonalInfo, "UnknowLibrary", library,
        length, variation, right, upper);
}

// The six counts that start here answer 0 for an unknown or throwing pack, so a caller looping up
// to the count asks for no element.
ZELK_HUB_EXPORT int GetNumberOfVerticesForArm(int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(
        Hub(), MotionName::GetNumberOfVerticesForArm, 0, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT int GetNumberOfVerticesForHead(int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(
        Hub(), MotionName::GetNumberOfVerticesForHead, 0, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT int GetNumberOfFaceForArm(int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(
        Hub(), MotionName::GetNumberOfFaceForArm, 0, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT int GetNumberOfFaceForHead(int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(
        Hub(), MotionName::GetNumberOfFaceForHead, 0, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT int GetNumberOfCriticalPointsForArm(
    int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(
        Hub(), MotionName::GetNumberOfCriticalPointsForArm, 0, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT int GetNumberOfCriticalPointsForHead(
    int library, int length, int variation, bool right, bool upper)
{
    return Forward<int>(
        Hub(), MotionName::GetNumberOfCriticalPointsForHead, 0, library, length, variation, right, upper);
}

// Without a pack of that number x, y and z stay as the caller left them, and nothing reports it;
// set them beforehand or ask for the count first. The index is not checked here.
ZELK_HUB_EXPORT void GetVerticeForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z)
{
    ForwardCall(
        Hub(), MotionName::GetVerticeForArmAtIndex, library, length, variation, right, upper, index, x, y, z);
}

ZELK_HUB_EXPORT void GetVerticeForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), MotionName::GetVerticeForHeadAtIndex, library, length, variation, right, upper, index,
        x, y, z);
}

// Three ints per call instead of three floats; the pointer types are deduced as well, so int* must
// stay int* on both sides.
ZELK_HUB_EXPORT void GetFaceForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, int* a, int* b, int* c)
{
    ForwardCall(
        Hub(), MotionName::GetFaceForArmAtIndex, library, length, variation, right, upper, index, a, b, c);
}

ZELK_HUB_EXPORT void GetFaceForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, int* a, int* b, int* c)
{
    ForwardCall(
        Hub(), MotionName::GetFaceForHeadAtIndex, library, length, variation, right, upper, index, a, b, c);
}

ZELK_HUB_EXPORT void GetCriticalPointsForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), MotionName::GetCriticalPointsForArmAtIndex, library, length, variation, right, upper,
        index, x, y, z);
}

ZELK_HUB_EXPORT void GetCriticalPointsForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, int index, float* x, float* y, float* z)
{
    ForwardCall(Hub(), MotionName::GetCriticalPointsForHeadAtIndex, library, length, variation, right, upper,
        index, x, y, z);
}

// Drawing is left wholly to the pack, and an exception from it ends here, with whatever it had
// drawn by then.
ZELK_HUB_EXPORT void OGLRenderArm(int library, int length, int variation, bool right, bool upper)
{
    ForwardCall(Hub(), MotionName::OGLRenderArm, library, length, variation, right, upper);
}

ZELK_HUB_EXPORT void OGLRenderHead(int library, int length, int variation, bool right, bool upper)
{
    ForwardCall(Hub(), MotionName::OGLRenderHead, library, length, variation, right, upper);
}
