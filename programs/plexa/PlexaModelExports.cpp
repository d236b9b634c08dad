// The model library's three plain exports; everything else stays inside the library.
#include "programs/plexa/PlexaModelLibrary.h"

// C linkage keeps the names unmangled so that they can be looked up as written, and default
// visibility exports them even where the build hides symbols.
#define PLEXA_MODELS_EXPORT extern "C" __attribute__((visibility("default")))

// Arguments and return code pass through unchanged.
PLEXA_MODELS_EXPORT int PlxGetModelNames(char* modelFile, char* buffer, int size)
{
    return Plexa::Models::GetModelNames(modelFile, buffer, size);
}

PLEXA_MODELS_EXPORT int PlxCreateObjects(char* modelFile, char* folder, int resolution, int modelIndex)
{
    return Plexa::Models::CreateObjects(modelFile, folder, resolution, modelIndex);
}

PLEXA_MODELS_EXPORT int PlxSaveCoordinates(char* modelFile, char* folder, int modelIndex)
{
    return Plexa::Models::SaveCoordinates(modelFile, folder, modelIndex);
}
