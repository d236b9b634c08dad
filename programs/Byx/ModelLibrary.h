#pragma once

#include "programs/older/RunError.h"

#include <QString>

namespace Byx {

// The model library beside the program ("plexa.so"), loaded on first use by its absolute path with
// all three routines or not at all. Each call is false with error set (the library or a routine is
// missing) without calling anything; otherwise result receives the routine's result.
class ModelLibrary {
public:
    static bool PlxGetModelNames(const QString& modelFile, char* buffer, int size, int& result, Older::RunError& error);
    static bool PlxCreateObjects(const QString& modelFile, const QString& folder, int resolution, int modelIndex,
        int& result, Older::RunError& error);
    static bool PlxSaveCoordinates(const QString& modelFile, const QString& folder, int modelIndex, int& result,
        Older::RunError& error);

    // The file looked for in the program folder; changing it drops the loaded library (tests stand in
    // a missing one).
    static void SetFileName(const QString& fileName);
    static QString FileName();
};

} // namespace Byx
