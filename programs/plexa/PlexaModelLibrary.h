#pragma once

#include <string>
#include <vector>

// The model library the arch-diagram program loads beside itself: it lists the models of a study
// file, renders a model's views into a case folder with the files that go with them, and writes an
// arch from the case folder's text files back into the study. Paths are the system's 8-bit names.
namespace Plexa::Models {

// The results of the library's routines.
enum Result : int {
    kOk = 0,
    kNoMemory = 1,
    kOpenGLFailed = 2,
    kModelNotLoaded = 3,
    kOlderFormat = 49,
    kFileNotFound = 50,
    kFileNotRead = 51,
    kFileNotUnpacked = 52,
    kUnknownFormat = 53,
    kUnsupportedVersion = 54,
    kUpperArchMissing = 55,
    kUpperArchBroken = 56,
    kWriteFailed = 57,
    kLowerArchMissing = 58,
    kLowerArchBroken = 59,
    kDeleteFailed = 60,
    kMoveFailed = 61,
    kCreateFailed = 62,
    kTeethMissing = 63,
    kTeethBroken = 64,
};

// The names of the study's models in file order; a result above 0 when the file cannot be used.
int ReadModelNames(const std::string& modelFile, std::vector<std::string>& names);

// The names zero-separated into buffer, never more than size bytes: a name that does not fit is cut
// at a character boundary and still ends with its zero, and the names after it are left out. The
// number of models, 0 for a file without any, or minus a result code for a file that cannot be read.
int GetModelNames(const char* modelFile, char* buffer, int size);

// Renders model modelIndex of the study at dpi pixels per inch (model units are millimetres) into
// folder: the occlusal, front, left and right pictures of each jaw, "parameters.ini" with each
// picture's frame, "MEASUREMENTS.txt" and "TEETH.txt" with the tooth widths and their end points.
int CreateObjects(const char* modelFile, const char* folder, int dpi, int modelIndex);

// Reads "upper.txt", "lower.txt" and "teeth.txt" of folder and writes them into model modelIndex of
// the study as its arch records; every other record of the file stays as it was, and the file is
// replaced in one rename or not at all.
int SaveCoordinates(const char* modelFile, const char* folder, int modelIndex);

} // namespace Plexa::Models
