// The plain exports of the motion pack. Each checks the pack's own number first; nothing thrown inside
// leaves the pack.
#include "MotionBar.h"

// C linkage keeps the plain function name as the symbol, so a host can look it up by that name; it
// also rules out overloads among the exports. Default visibility keeps the symbol exported when
// the rest is built hidden.
#define ZELK_PACK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Zelk::MotionPacks::MotionBar;

#ifndef ZELK_MOTION_PACK_NUMBER
// Used only when the build defines no number, so the same source can be built under another one.
#define ZELK_MOTION_PACK_NUMBER 4
#endif
constexpr int kLibraryNumber = ZELK_MOTION_PACK_NUMBER;

// Made when the library is loaded into the process and destroyed when it is unloaded.
struct Pack {
    // Null after a failed construction; the exports then give their fallback answers.
    MotionBar* library = nullptr;
    Pack()
    {
        // This runs during static initialisation, where an escaping exception would end the whole
        // host process through std::terminate.
        try {
            library = new MotionBar;
        } catch (...) {
            library = nullptr;
        }
    }
    // Deletes through MotionBar because the destructor of Motionhub is protected; null is fine
    // here. Name pointers given out by GetMotionhubName are dead from this point on.
    ~Pack() { delete library; }
} g_pack;

// The gate for the exports that take a library number. With the default number, 4 yields the
// instance while 3 yields null, as does 4 when construction failed.
MotionBar* Own(int library)
{
    return g_pack.library && library == kLibraryNumber ? g_pack.library : nullptr;
}

} // namespace

// Takes no number, since this is where a caller learns which one to pass to the others; -1 reports
// that the pack has no library.
ZELK_PACK_EXPORT int GetMotionhubNr()
{
    return g_pack.library ? kLibraryNumber : -1;
}

// The pointer leads into the name stored in the library, which nothing changes after construction,
// so it stays valid until the pack is unloaded. Neither call here can throw, hence no try block.
ZELK_PACK_EXPORT const char* GetMotionhubName(int library)
{
    const MotionBar* own = Own(library);
    return own ? own->GetName().c_str() : "Unknown";
}

// Answers even when the library could not be made, as it needs no instance.
ZELK_PACK_EXPORT const char* GetLibraryVersion()
{
    return "/2023";
}

// Sets the pattern for the exports below: ask Own, forward the remaining arguments in the same
// order, and fall through to the last return for a foreign number or an exception alike.
ZELK_PACK_EXPORT const char* GetCatalogNr(int library, int length, int variation, bool right, bool upper)
{
    // Exceptions are stopped here because the caller on the other side of the C interface may not
    // be able to handle them.
    try {
        if (MotionBar* own = Own(library))
            return own->GetCatalogNr(length, variation, right, upper);
    } catch (...) {
    }
    // A literal, so the caller gets readable text rather than null. The other text exports with a
    // length end in the same word; change them together.
    return "UnknowLibrary";
}

ZELK_PACK_EXPORT const char* GetCatalogNrAdditonalInfo(
    int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetCatalogNrAdditonalInfo(length, variation, right, upper);
    } catch (...) {
    }
    return "UnknowLibrary";
}

ZELK_PACK_EXPORT const char* GetMotionLengthName(
    int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetMotionLengthName(length, variation, right, upper);
    } catch (...) {
    }
    return "UnknowLibrary";
}

// The fallback 0 lies outside the range of 22 to 25 mm and can't be mistaken for a length of this
// appliance.
ZELK_PACK_EXPORT int GetMotionLength(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetMotionLength(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

// False also covers a foreign library number, so a caller can't tell that case from a combination
// that isn't offered.
ZELK_PACK_EXPORT bool GetAvalibleMotion(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetAvalibleMotion(length, variation, right, upper);
    } catch (...) {
    }
    return false;
}

// Has no variation argument, as it gives the bound for one. With the fallback 0, a loop over the
// variations simply doesn't run.
ZELK_PACK_EXPORT int GetNumberOfAvalibleVariations(int library, int length, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfAvalibleVariations(length, right, upper);
    } catch (...) {
    }
    return 0;
}

ZELK_PACK_EXPORT const char* GetNameOfVariation(
    int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNameOfVariation(length, variation, right, upper);
    } catch (...) {
    }
    return "UnknowLibrary";
}

// MotionBarMesh::Build gives the head seven outline points and one near the middle of its base,
// eight for each length.
ZELK_PACK_EXPORT int GetNumberOfCriticalPointsForHead(
    int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfCriticalPointsForHead(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

// Differs by length, unlike the head: Build places 13, 14, 15 and 15 points for 22 to 25 mm, the
// last four around the far end.
ZELK_PACK_EXPORT int GetNumberOfCriticalPointsForArm(
    int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfCriticalPointsForArm(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

// Returns nothing to show success. For a foreign number x, y and z keep their old values, so
// callers should set them beforehand and bound the index by the matching count.
ZELK_PACK_EXPORT void GetCriticalPointsForHeadAtIndex(int library, int length, int variation, bool right,
    bool upper, unsigned index, float* x, float* y, float* z)
{
    try {
        if (MotionBar* own = Own(library))
            own->GetCriticalPointsForHeadAtIndex(length, variation, right, upper, index, x, y, z);
    } catch (...) {
    }
}

// The points belong to one side: for the right appliance Build has already negated y and z, so a
// caller must not turn them again.
ZELK_PACK_EXPORT void GetCriticalPointsForArmAtIndex(int library, int length, int variation, bool right,
    bool upper, unsigned index, float* x, float* y, float* z)
{
    try {
        if (MotionBar* own = Own(library))
            own->GetCriticalPointsForArmAtIndex(length, variation, right, upper, index, x, y, z);
    } catch (...) {
    }
}

// The head is built with 3558 points whatever the length, so only the arm makes the totals differ.
ZELK_PACK_EXPORT int GetNumberOfVerticesForHead(
    int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfVerticesForHead(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

// The arm grows from 5568 points at 22 mm to 6458 at 25 mm; ask again whenever the length changes.
ZELK_PACK_EXPORT int GetNumberOfVerticesForArm(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfVerticesForArm(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

// Indices near the end can give a point already seen, because the body is padded to its count with
// repeats.
ZELK_PACK_EXPORT void GetVerticeForHeadAtIndex(int library, int length, int variation, bool right, bool upper,
    unsigned index, float* x, float* y, float* z)
{
    try {
        if (MotionBar* own = Own(library))
            own->GetVerticeForHeadAtIndex(length, variation, right, upper, index, x, y, z);
    } catch (...) {
    }
}

ZELK_PACK_EXPORT void GetVerticeForArmAtIndex(int library, int length, int variation, bool right, bool upper,
    unsigned index, float* x, float* y, float* z)
{
    try {
        if (MotionBar* own = Own(library))
            own->GetVerticeForArmAtIndex(length, variation, right, upper, index, x, y, z);
    } catch (...) {
    }
}

// Counts triangles, not indices: each one is fetched as three corners.
ZELK_PACK_EXPORT int GetNumberOfFaceForHead(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfFaceForHead(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

ZELK_PACK_EXPORT int GetNumberOfFaceForArm(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            return own->GetNumberOfFaceForArm(length, variation, right, upper);
    } catch (...) {
    }
    return 0;
}

// The corners are 0-based and refer to the head's own points. They must be looked up with
// GetVerticeForHeadAtIndex for the same length and side.
ZELK_PACK_EXPORT void GetFaceForHeadAtIndex(
    int library, int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c)
{
    try {
        if (MotionBar* own = Own(library))
            own->GetFaceForHeadAtIndex(length, variation, right, upper, index, a, b, c);
    } catch (...) {
    }
}

// Arm corners number the arm's points from 0 again, so merging both parts into one mesh needs an
// offset of the head's point count.
ZELK_PACK_EXPORT void GetFaceForArmAtIndex(
    int library, int length, int variation, bool right, bool upper, unsigned index, int* a, int* b, int* c)
{
    try {
        if (MotionBar* own = Own(library))
            own->GetFaceForArmAtIndex(length, variation, right, upper, index, a, b, c);
    } catch (...) {
    }
}

// Needs the GL context to be current, as the first draw also makes the vertex buffers.
ZELK_PACK_EXPORT void OGLRenderHead(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            own->OGLRenderHead(length, variation, right, upper);
    } catch (...) {
    }
}

// BuildBuffers fills head and arm in one go, so a first arm draw must not overlap a first head
// draw of the same module either.
ZELK_PACK_EXPORT void OGLRenderArm(int library, int length, int variation, bool right, bool upper)
{
    try {
        if (MotionBar* own = Own(library))
            own->OGLRenderArm(length, variation, right, upper);
    } catch (...) {
    }
}
