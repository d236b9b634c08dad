#pragma once

#include "programs/plexa/PlexaTypes.h"

#include <array>
#include <string>
#include <vector>

namespace Plexa::Models {

struct ModelFile;

// The arch the arch-diagram program exports: both arch polylines and the tooth point pairs of the
// four sides (11..18, 21..28, 41..48, 31..38), in model coordinates.
struct ExportedArch {
    std::vector<CMyPoint> upper;
    std::vector<CMyPoint> lower;
    std::array<std::vector<CMyPoint>, 4> teeth;
};

// Reads "upper.txt", "lower.txt" and "teeth.txt" of folder (names without regard to case): kOk or
// the code of the first file missing or unreadable.
int ReadExportedArch(const std::string& folder, ExportedArch& arch);

// The study's bytes with the arch records of model section replaced (or added at the end of the
// section): every other record copied byte for byte.
std::string WithArch(const ModelFile& file, int section, const ExportedArch& arch);

} // namespace Plexa::Models
