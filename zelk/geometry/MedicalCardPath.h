#pragma once

#include <string>

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Geometry {

// Where the card PDF of the study goes: beside the study's file, as the registered study path reader
// gives it. Empty for a study that has no file yet, or when nothing is registered.
std::wstring GetMedicalCardPathOf(const Studies::Study* study);

} // namespace Zelk::Geometry
