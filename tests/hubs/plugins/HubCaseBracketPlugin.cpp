// A bracket-kind plug-in for the hub cases: its number and tag come from the build; it answers with
// its tag so a test sees which file a hub forwards to.
#include <stdexcept>

// C linkage keeps the plain function names, so they can be looked up by name in the loaded
// library; default visibility exports them even when the build hides symbols.
#define HUB_CASE_EXPORT extern "C" __attribute__((visibility("default")))

// A build with HUB_CASE_THROWS has no number to give: the exception leaves through the exported
// function and reaches the caller.
HUB_CASE_EXPORT int GetLibraryNr()
{
#ifdef HUB_CASE_THROWS
    throw std::runtime_error("no number");
#else
    return HUB_CASE_NUMBER;
#endif
}

HUB_CASE_EXPORT const char* GetLibraryName(int) { return HUB_CASE_TAG; }
// Joined by literal concatenation, so HUB_CASE_TAG has to be a string literal.
HUB_CASE_EXPORT const char* GetLibraryVersion() { return HUB_CASE_TAG "/version"; }
HUB_CASE_EXPORT const char* GetCatalogNrAdditonalInfo(int, int, int) { return HUB_CASE_TAG; }
// Depends on the tooth alone: tooth 3 gives 1.5, so arguments passed in the wrong order show in
// the result.
HUB_CASE_EXPORT float GetDistansToEdge(int, int tooth, int) { return 0.5f * tooth; }
HUB_CASE_EXPORT const char* GetCatalogNr(int, int, int) { return HUB_CASE_TAG; }
HUB_CASE_EXPORT int GetNumberOfAvalibleTorks(int, int) { return 2; }
HUB_CASE_EXPORT const char* GetNameOfTork(int, int, int) { return HUB_CASE_TAG; }
HUB_CASE_EXPORT bool IsBracketAvalible(int, int, int torque) { return torque == 0; }
HUB_CASE_EXPORT void OGLR(int, int, int) {}
// Echoes the library argument in X, which lets a caller see the number that was passed on. GetBP
// and GetJP answer through it too.
HUB_CASE_EXPORT void GetCP(int library, int, int, unsigned, float* x, float* y, float* z)
{
    *x = float(library);
    *y = 2;
    *z = 3;
}
HUB_CASE_EXPORT void GetBP(int library, int, int, unsigned, float* x, float* y, float* z) { GetCP(library, 0, 0, 0, x, y, z); }
HUB_CASE_EXPORT void GetJP(int library, int, int, unsigned, float* x, float* y, float* z) { GetCP(library, 0, 0, 0, x, y, z); }
// The integer counterpart of GetCP, also used by GetBF.
HUB_CASE_EXPORT void GetJF(int library, int, int, unsigned, int* a, int* b, int* c)
{
    *a = library;
    *b = 1;
    *c = 2;
}
HUB_CASE_EXPORT int GetNOCP(int, int, int) { return 9; }
HUB_CASE_EXPORT int GetNOJP(int, int, int) { return 8; }
HUB_CASE_EXPORT int GetNOJF(int, int, int) { return 12; }
HUB_CASE_EXPORT int GetNOBP(int, int, int) { return 4; }
HUB_CASE_EXPORT int GetNOBF(int, int, int) { return 4; }
HUB_CASE_EXPORT void GetBF(int library, int, int, unsigned, int* a, int* b, int* c) { GetJF(library, 0, 0, 0, a, b, c); }
HUB_CASE_EXPORT bool IsLingual2(int) { return true; }
// Torque 2 gives 9, so the result shows that the third argument arrived.
HUB_CASE_EXPORT float GetTorkValue(int, int, int torque) { return 7.0f + torque; }
#ifndef HUB_CASE_OMIT_LAST
// Left out when HUB_CASE_OMIT_LAST is defined, which gives a library whose other exports are
// present but where a lookup of this name fails.
HUB_CASE_EXPORT bool GetAcceptWire(int, int wire) { return wire == 1; }
#endif
