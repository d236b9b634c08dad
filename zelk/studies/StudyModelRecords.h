#pragma once

#include "zelk/images/InternalImage.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/studies/RusianData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zelk::Studies {

// What the study file stores of a model that its scene has no list for yet: its macro programs.
// One record per model (Study::GetModelRecords).
struct StudyModelRecords {
    // Superseded by the scene's own lists, which the study file reads and writes; pictures put here
    // are still listed after the scene's (GetStudyPictures) but are not stored.
    std::vector<std::shared_ptr<Images::InternalImage>> pictures;
    std::map<std::uint8_t, Notes::RegionNote> regionNotes;
    Measurements::MacroPrograms macroPrograms;
    // The study's clinical card, kept by its first model only.
    std::unique_ptr<RusianData> clinicalCard;
};

} // namespace Zelk::Studies
