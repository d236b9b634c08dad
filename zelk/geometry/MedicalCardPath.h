#pragma once

#include <memory>
#include <string>

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryJob;

// The study layer registers these, since the study file, the card and the personal information
// live there: the study's file path, and the card PDF job for a scene with its parameters given
// (null when it cannot be made).
using StudyPathReader = std::wstring (*)(const Studies::Study* study);
using MedicalCardJobFactory = std::unique_ptr<GeometryJob> (*)(
    Geometry& scene, Studies::Study* study, const std::wstring& outputPath);
void SetMedicalCardServices(StudyPathReader pathReader, MedicalCardJobFactory factory);

// The card PDF beside the study file: its folder, its name without the extension, "_card.pdf".
// Empty for an empty study path.
std::wstring GetMedicalCardPath(const std::wstring& studyPath);

// Where the card PDF of the study goes: beside the study's file, as the registered study path reader
// gives it. Empty for a study that has no file yet, or when nothing is registered.
std::wstring GetMedicalCardPathOf(const Studies::Study* study);

} // namespace Zelk::Geometry
