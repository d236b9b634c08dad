// A wire-kind plug-in for the hub cases: a plug-in of another kind than the bracket hub's.
#define HUB_CASE_EXPORT extern "C" __attribute__((visibility("default")))

// The number is exported under another name than the bracket plug-in's GetLibraryNr.
// GetLibraryVersion exists in both kinds, so its presence alone does not tell them apart.
HUB_CASE_EXPORT int GetID() { return HUB_CASE_NUMBER; }
HUB_CASE_EXPORT const char* GetLibraryVersion() { return "case"; }
HUB_CASE_EXPORT int GetMaxillaWiresSize(int) { return 1; }
HUB_CASE_EXPORT int GetMandibleWiresSize(int) { return 1; }
HUB_CASE_EXPORT const char* GetMaxillaWireName(int, int) { return "case upper"; }
HUB_CASE_EXPORT const char* GetMandibleWireName(int, int) { return "case lower"; }
HUB_CASE_EXPORT int GetMandibleWireID(int, int) { return 1; }
HUB_CASE_EXPORT int GetMaxillaWireID(int, int) { return 1; }
HUB_CASE_EXPORT int GetMaxillaWirePointsSize(int, int) { return 1; }
HUB_CASE_EXPORT int GetMandibleWirePointsSize(int, int) { return 1; }
// The lower arch writes 1 and the upper arch 2 to all three outputs, so a call forwarded to the
// wrong arch is visible. The index is ignored, although the sizes above announce a single point.
HUB_CASE_EXPORT void GetMandibleWirePoints(int, int, int, float* x, float* y, float* z) { *x = *y = *z = 1; }
HUB_CASE_EXPORT void GetMaxillaWirePoints(int, int, int, float* x, float* y, float* z) { *x = *y = *z = 2; }
HUB_CASE_EXPORT bool GetMaxillaWireCanUseIPA(int, int) { return true; }
HUB_CASE_EXPORT bool GetMandibleWireCanUseIPA(int, int) { return true; }
